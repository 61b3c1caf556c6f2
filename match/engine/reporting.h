#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "match/engine/match_links.h"
#include "match/engine/player.h"
#include "platform/json/fields.h"

namespace brimble {

class Notice;

enum class UserReportType : int32_t { Disrespect = 0, InappropriateUsername = 1, Cheating = 2 };

struct ReportUserRequestModel {
  std::string Description;
  UserReportType Type = UserReportType::Disrespect;
  int64_t UserId = 0;
};
BRIMBLE_JSON(ReportUserRequestModel, Description, Type, UserId)

// The report-a-player popup that a seat's report button opens: one reason, an optional
// description, and the report posted to the server once.
class Reporting : public PopupBehaviour, public ReportPanelLink {
 public:
  // Scene data.
  std::string reportApi = "Games/ReportPlayer";
  eng::Handle<eng::ui::RectTransform> panelWindow;
  eng::Handle<AvatarHolder> reportingPlayerAvatar;
  eng::Handle<eng::ui::Text> reportingPlayerName;
  eng::Handle<eng::ui::Button> submitButton;
  eng::Handle<eng::ui::InputField> description;
  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorHandler;
  // The reason switches in order, each with its caption.
  std::vector<std::pair<eng::Handle<eng::ui::Toggle>, eng::Handle<eng::ui::Text>>> toggles;
  eng::Handle<eng::ui::ToggleGroup> toggleGroup;
  float toggleGroupSpacing = 20;
  eng::Handle<Notice> notice;  // unset: the error access point's
  // Posts the report; the app wires it to the REST client. Unset: nothing is sent.
  using Post = std::function<void(const ReportUserRequestModel& body,
                                  std::function<void(const std::string&, HttpErrorCode)> onFail,
                                  std::function<void(ResultCode, const std::string&)> onCode)>;
  Post post;

  void OpenReportPanel(Player& player, std::function<void()> onComplete) override;
  void Submit();
  // The player being reported; empty while closed.
  Player* reportingPlayer() const { return reportingPlayer_.get(); }
  // The reasons offered, by toggle index.
  const std::vector<std::pair<int, UserReportType>>& reportOptions() const {
    return reportOptions_;
  }

  void Awake() override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  std::optional<UserReportType> ChosenReason() const;
  void ResetChoice();
  ErrorSink* Errors() const;

  eng::Handle<Player> lastReportingPlayer_;
  eng::Handle<Player> reportingPlayer_;
  std::vector<std::pair<int, UserReportType>> reportOptions_;
  std::function<void()> onComplete_;
  bool sending_ = false;  // a report waits for its answer
};

}  // namespace brimble
