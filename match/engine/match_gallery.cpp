#include "match/engine/match_gallery.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "match/engine/card_art.h"

namespace brimble {
namespace {

struct SeatSample {
  const char* name;
  int64_t id;
  int avatar;
  std::optional<int> crown;
  int cards;
};

// Fills the table once everything has started, and once the deal has settled lifts one card
// of the local hand and shows its description, as a tap does.
class GalleryDirector : public eng::Component {
 public:
  MatchTableParts parts;
  std::shared_ptr<CardTextures> textures;

  void Start() override {
    Deal();
    StartTask(Lift(3));
  }

 private:
  void Deal();
  eng::Task Lift(int index);
};

void GalleryDirector::Deal() {
  const SeatSample samples[4] = {
      {"آرش", 11, 3, std::nullopt, 0},
      {"سارا", 12, 7, 2, 5},
      {"<b>نیما</b>", 13, 10, std::nullopt, 4},
      {"مریم", 14, 5, std::nullopt, 6},
  };
  for (int k = 0; k < 4; ++k) {
    Player* seat = parts.seats[static_cast<size_t>(k)];
    const SeatSample& s = samples[k];
    seat->Id = s.id;
    seat->Seat = k + 1;
    seat->SetCrown(s.crown);
    seat->SetAvatar(s.avatar);
    seat->SetDisplayName(s.name);
    seat->ShowGiftButton(true);
    if (k != 0) seat->ChangeCards(s.cards);
  }
  // Seat 1 is on turn with two turns owed and a running timer; seat 2 lost its connection;
  // seat 3 left the match.
  Player* onTurn = parts.seats[1];
  onTurn->SetRemainingTurnCount(2);
  onTurn->TotalTime = 15.0f;
  onTurn->RemainingTime = 6.5f;
  onTurn->ShowPlayerTurn();
  onTurn->ShowRemainingTimeBar();
  parts.seats[2]->ShowConnectionState(false, false);
  parts.seats[3]->ShowConnectionState(true, false);

  // The discard pile first, so the local Copy shows what it would copy.
  parts.discardPile->ShowImage(CardType::TargetedAttack, std::nullopt);
  // The local hand, full, as the server's list would give it.
  const CardType hand[] = {
      CardType::Defuse, CardType::Attack, CardType::Favor,    CardType::SeeTheFuture,
      CardType::Skip,   CardType::Copy,   CardType::Shuffle,  CardType::TargetedAttack,
      CardType::Spy,    CardType::Swap,   CardType::BurnSame, CardType::Skip,
      CardType::Attack, CardType::Favor,  CardType::Defuse,   CardType::Shuffle};
  std::vector<Card> cards;
  int32_t id = 100;
  for (CardType type : hand) {
    Card card;
    card.Id = id++;
    card.Type = type;
    cards.push_back(card);
  }
  parts.hands[0]->ChangeCards(cards);

  parts.drawPile->SetRemainingCardCount(32);
  parts.remainingCards->SetText("32");
}

eng::Task GalleryDirector::Lift(int index) {
  co_await eng::Seconds{0.8};
  CardsManager* h = parts.hands[0];
  CardInfoBox* b = parts.cardInfoBox;
  if (index >= h->CardCount()) co_return;
  CardHolder* card = h->ActiveCardHolders()[static_cast<size_t>(index)];
  eng::ui::RectTransform& cp = card->CardPosition();
  card->Rect().SetAsLastSibling();
  eng::ui::DoRotateZ(cp, 0, 0.1f);
  eng::ui::DoAnchorPosY(cp, cp.anchoredPosition().y + 100, 0.1f);
  co_await eng::Seconds{0.15};
  b->ChangeCardInfo(card->Card().Type.value_or(CardType::None));
  b->ShowAbove(cp);
}

}  // namespace

MatchTableParts BuildMatchViewsGallery(eng::GameObject& canvas, const MatchTableStyle& style) {
  eng::ui::Canvas* c = eng::ui::Canvas::Of(canvas);
  MatchTableOptions options;
  options.cardTextures =
      std::make_shared<CardTextures>(MakeCardArtEntries(c ? c->textEngine() : nullptr),
                                     [] { return std::optional<AbTestGroup>(AbTestGroup::A); });
  options.cardColors = MakeCardArtColors();
  options.readArtGroup = [] { return std::optional<AbTestGroup>(AbTestGroup::A); };
  options.tableType = TableType::Pro;
  options.gameType = GameType::Ranked;
  MatchTableParts parts = BuildMatchTable(canvas, style, options);

  auto* director = parts.table->AddComponent<GalleryDirector>();
  director->parts = parts;
  director->textures = options.cardTextures;
  return parts;
}

}  // namespace brimble
