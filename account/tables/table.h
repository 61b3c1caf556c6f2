#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "account/tables/cards_info_displayer.h"
#include "account/tables/table_model.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text.h"
#include "foundation/player/game_data_manager.h"

namespace brimble {

// One table card of the carousel: fee, prizes, multiplier, players online, the level the table
// asks for and the button that opens its deck. A card the player's level does not reach is
// darkened and its controls do nothing.
class Table : public eng::Component {
 public:
  static constexpr float kLockedDarkening = 0.4f;

  GameTableType tableType = GameTableType::beginner;
  eng::Handle<eng::GameObject> maskablesParent;
  eng::Handle<eng::ui::Text> entry, prize, button, firstPrize, secondPrize, requiredLevelText,
      onlineUserCount;
  eng::Handle<eng::ui::Button> infoButton;
  eng::Handle<CardsInfoDisplayer> displayer;
  std::vector<eng::Handle<eng::ui::Button>> buttons;
  eng::Handle<eng::GameObject> multiplePrizes;
  eng::Handle<eng::GameObject> requiredLevel;
  eng::Handle<GameDataManager> dataManager;
  eng::Handle<eng::GameObject> entryAndPrizes;
  eng::ui::Color textDarkenedColor{0.2f, 0.2f, 0.2f, 1};
  eng::Handle<eng::GameObject> onlineUsers;
  std::vector<eng::Handle<eng::ui::Text>> multiplierDisplayers;

  int32_t Entry = 0;
  bool ContainsData = false;
  std::function<void()> OnClick;  // set by the page

  GameTableType TableType() const { return tableType; }

  void AddData(const TableModel& model);
  void BecomeSelectable();
  void BecomeUnselectable();
  // The alpha of the fee and prize labels, all in the fee label's colour.
  void ChangeTextColor(float alpha);
  void Disappear();
  // The deck of the latest data.
  const DeckMap& Deck() const { return deck_; }

  void Awake() override;
  void OnDisable() override;

 private:
  void ChangeTableColor(float amount);
  void SetButtonsInteractable(bool interactable);

  DeckMap deck_;
};

}  // namespace brimble
