#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "account/tables/cards_info_displayer.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/currency.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/buttons/custom_button.h"
#include "match/engine/card_textures.h"
#include "shop/events/confirm_loss_reset_panel.h"
#include "shop/events/current_attempt_panel.h"
#include "shop/events/event_leaderboard.h"
#include "shop/events/event_models.h"
#include "shop/events/last_event_data_assigner.h"

namespace brimble {

// Fills the event page from one fetch: the running event (name, featured cards, prizes, the
// countdown to its end, the attempt and the standings) or the no-event panel, and the history
// button of the last finished event. An event that has ended shows as ended and asks for the
// next one once, however often the server still sends it.
class EventDataAssigner : public eng::Component {
 public:
  eng::Handle<EventLeaderboard> leaderboard;
  eng::Handle<CurrentAttemptPanel> currentAttemptPanel;
  eng::Handle<brimble::CardsInfoDisplayer> CardsInfoDisplayer;
  eng::Handle<CustomButton> cardsInfoButton;
  eng::Handle<CustomButton> historyButton;
  eng::Handle<CustomButton> emptyPageHistoryButton;
  eng::Handle<CustomButton> startButton;
  eng::Handle<eng::ui::Text> eventName;
  eng::Handle<eng::ui::Text> firstUserReward, secondUserReward, thirdUserReward;
  eng::Handle<eng::ui::Image> firstUserRewardIcon, secondUserRewardIcon, thirdUserRewardIcon;
  std::shared_ptr<eng::render::Sprite> gemSprite, coinSprite;
  eng::ui::Color gemColor{0.35f, 0.85f, 0.95f, 1};
  eng::ui::Color coinColor{0.98f, 0.78f, 0.2f, 1};
  eng::Handle<eng::ui::Text> remainingTimeDisplayer;
  eng::Handle<eng::GameObject> eventBody;
  eng::Handle<eng::GameObject> noEventExists;
  eng::Handle<eng::ui::Image> leftCard, rightCard;
  std::shared_ptr<CardTextures> cardTextures;
  eng::Handle<eng::ui::Image> continueCostIcon;
  eng::Handle<eng::ui::Text> continueCostAmount;
  eng::Handle<CustomButton> continueButton;
  eng::Handle<ConfirmLossResetPanel> confirmLossResetPanel;
  eng::Handle<LastEventDataAssigner> lastEventDataAssigner;
  eng::Handle<GameDataManager> dataManager;

  // Raised when the running event's countdown reaches zero.
  eng::ui::Event<> OnEventEnd;

  void AssignData(const EventModel& model);
  void ShowResetButton(const EventModel::CurrentEventData& data);
  void CostPaid(int32_t cost, AssetType type);
  std::pair<std::shared_ptr<eng::render::Sprite>, std::shared_ptr<eng::render::Sprite>>
  GetCardSprites(int32_t pictureId) const;

  void OnDisable() override;

 private:
  void FillCurrentEvent(const std::optional<EventModel::CurrentEventData>& current);
  void FillPrizes(const std::vector<EventModel::Reward>& rewards);
  void StartCountdown(const EventModel::CurrentEventData& current);
  void EventEnded(int32_t eventId);

  // The ended event for which the next one has been asked for.
  std::optional<int32_t> endReportedFor_;
};

}  // namespace brimble
