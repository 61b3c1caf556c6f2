#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/match_talk.h"
#include "engine/core/component.h"
#include "foundation/ui/popups/confirm_purchase_popup.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/match_panels_builder.h"
#include "match/engine/match_table_builder.h"

namespace brimble {

// Plays the local seat by itself, for unattended runs (BRIMBLE_MATCH_AUTOPLAY=1), through the
// match's own panels: it defuses or accepts the explosion, hides a defused bomb back on top,
// gives a card for a favor, picks an observed card, aims targeted cards through the targeting
// panel, buys special draws, plays and draws by turns, throws a gift, sends a sticker and a
// chat line, and leaves through the result window's way back to the menu once the match has
// ended. Its choices follow from what it holds, not from chance. Each panel is
// captured once, when it has shown for `settleSeconds` and its opening has played (`capture`).
class MatchAutoPlayer : public eng::Component {
 public:
  eng::Handle<GameplayManager> driver;
  MatchTableParts table;
  MatchPanelsParts panels;
  MatchTalkParts talk;
  eng::Handle<ConfirmPurchasePopup> purchase;
  eng::Handle<eng::GameObject> notEnoughCurrency;
  std::function<void(const std::string& name)> capture;
  double thinkSeconds = 0.6;
  double settleSeconds = 1.0;
  // After leaving the ended match, quit the app instead of going on to the menu.
  bool quitAfterLeaving = false;
  // After leaving the ended match, go on to the menu, capture it once usable, then quit.
  bool quitAtMenu = false;

  void Start() override;

 private:
  eng::Task Run();
  eng::Task Aim(int32_t cardId, eng::Handle<CardHolder> view);
  bool Answer(GameplayManager& d);
  // Throws a gift, sends a sticker and a chat line once gifting is up (match_autoplay_talk.cpp).
  bool Talk(GameplayManager& d);
  // Once the result window shows: its picture, then the way back to the menu.
  bool LeaveFromResult(GameplayManager& d);
  void TakeTurn(GameplayManager& d);
  // False until `name` has been captured: it waits to settle, is captured, and is acted on at
  // the next think.
  bool Shot(const std::string& name, std::optional<double> settle = std::nullopt);
  static void Click(eng::ui::Button* button);

  struct Sighting {
    double first = 0, last = 0;
  };
  std::set<std::string> shot_;
  std::set<CardType> played_;
  std::map<std::string, Sighting> seen_;
  int turnMoves_ = 0;
  bool aiming_ = false;
  int talkStep_ = 0;
};

}  // namespace brimble
