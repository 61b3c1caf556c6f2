/*
 * Deals a side-view stack of cards, lets the player drag a bomb through it and reports the slot it
 * ends in. OpenPlaceBombPanel resets the panel, fills cardsAfterBomb_ and starts Deal, whose last
 * card to land calls FlyBombIn; when the bomb lands, dontUpdate_ drops and dragging begins. A drag
 * moves just the bomb's image, and Update then lets Rearrange pass cards between cardsAfterBomb_
 * and cardsBeforeBomb_, whose size gives the place. Both lists point into the pool cards_ and keep
 * the card nearest the bomb in front. DeckFoldAnimation or Hide sets dontUpdate_ again and closes
 * the panel.
 */
#include "match/engine/place_bomb_panel.h"

#include <string>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "match/engine/circular_time_displayer.h"
#include "match/engine/draw_pile.h"
#include "match/engine/hide_later.h"

namespace brimble {

using eng::ui::Image;
using eng::ui::RectTransform;
using eng::ui::Vec2;
using eng::ui::Vec3;

namespace {

const Vec3 kFlyingAngles{60, 0, 45};

RectTransform& RectOf(const eng::Component& c) {
  return *RectTransform::Of(c.gameObject());
}

}  // namespace

void PlaceBombPanel::Awake() {
  if (eng::ui::Button* button = submitButton.get()) {
    button->onClick().AddListener(eng::BindAlive(this, &PlaceBombPanel::SubmitBomb));
  }
}

// The two looks of a stack image: flying in (a card back, tilted and small) and lying in the
// stack (seen from the side).
void PlaceBombPanel::FlyingLook(Image& image) {
  RectTransform& r = RectOf(image);
  // The offset and the doubled height are relative changes that SideLook takes back, so the two
  // looks have to alternate: applied twice in a row, this one turns a height of 50 into 200.
  r.SetAnchoredPosition(r.anchoredPosition() +
                        Vec2{cardSpriteSwitchXOffset, cardSpriteSwitchYOffset});
  image.SetSprite(cardBack);
  r.SetLocalEulerAngles(kFlyingAngles);
  r.SetLocalScale(0.35f);
  r.SetSizeDelta({r.sizeDelta().x, r.sizeDelta().y * 2});
}

void PlaceBombPanel::SideLook(Image& image) {
  RectTransform& r = RectOf(image);
  r.SetAnchoredPosition(r.anchoredPosition() -
                        Vec2{cardSpriteSwitchXOffset, cardSpriteSwitchYOffset});
  image.SetSprite(sideViewCardBackWithoutShadow);
  r.SetLocalEulerAngles({0, 0, 0});
  r.SetLocalScale(0.7f);
  r.SetSizeDelta({r.sizeDelta().x, r.sizeDelta().y / 2});
}

void PlaceBombPanel::ShowBombChildren(bool on) {
  if (Image* b = bomb.get())
    for (const auto& child : b->gameObject().children()) child->SetActive(on);
}

// Opening.

void PlaceBombPanel::SetDefaults() {
  // Ends a Deal still waiting, or a CloseLater from the previous fold that would switch the
  // reopened panel off.
  StopAllTasks();
  Image* b = bomb.get();
  // A zero size marks the bomb's layout as not yet recorded. It is taken at the first opening,
  // before a flight or drag has moved the bomb, and put back below.
  if (b && bombOriginalSizeDelta_ == Vec2{0, 0}) {
    RectTransform& r = RectOf(*b);
    bombOriginalPosition_ = r.position();
    bombOriginalRotation_ = r.eulerAngles();
    bombOriginalSizeDelta_ = r.sizeDelta();
  }
  ShowBombChildren(false);
  if (eng::ui::Button* button = submitButton.get()) button->gameObject().SetActive(false);
  gameObject().SetActive(true);
  if (b) {
    RectTransform& r = RectOf(*b);
    // Running tweens go first, or they would keep pulling the bomb away from the values restored
    // below.
    eng::ui::KillTweens(r);
    b->gameObject().SetActive(false);
    r.SetEulerAngles(bombOriginalRotation_);
    r.SetPosition(bombOriginalPosition_);
    r.SetSizeDelta(bombOriginalSizeDelta_);
    // Rearrange lowers the bomb's sibling index as it passes cards, so an opening has to start
    // again from the last place.
    r.SetAsLastSibling();
  }
  // A deal or fold cut short leaves no flight behind that would land later.
  for (Image* card : cards_) eng::ui::KillTweens(RectOf(*card));
  cardsBeforeBomb_.clear();
  cardsAfterBomb_.clear();
  image_ = gameObject().GetComponent<Image>();
  if (Image* shade = image_.get()) shade->SetColor({0, 0, 0, 0.6f});
}

void PlaceBombPanel::OpenPlaceBombPanel(int32_t remainingCardCount, RectTransform& handBomb,
                                        std::optional<Countdown> window) {
  SetDefaults();
  int n = std::max(remainingCardCount, 0);
  // With no cards there is nothing to choose: GetBombPlace gives 0 + 1 = 1, which is sent at once,
  // and neither the ring nor a deal starts.
  if (n == 0) {
    if (MatchChoiceLink* driver = gameplayManager.get()) driver->PlaceBomb(GetBombPlace());
    gameObject().SetActive(false);
    return;
  }
  if (CircularTimeDisplayer* ring = timeDisplayer.get()) {
    if (RectTransform* at = timeDisplayerPosition.get()) ring->PlaceAt(*at);
    if (window) ring->AssignAvailableTime(*window);
    ring->ShowRemainingTime(true, true);
  }
  RectTransform* deck = deckOfCards.get();
  // The pool grows to the largest stack asked for and is reused. After a stack of 8, one of 5
  // makes no new cards and the other 3 stay hidden.
  while (deck && cardTemplate && static_cast<int>(cards_.size()) < n) {
    Image* card = cardTemplate(deck->gameObject());
    if (!card) break;
    RectOf(*card).SetLocalScale(Vec3{0.7f, 0.7f, 0});
    // Later cards go behind earlier ones, so sibling order runs against cards_ and the top card of
    // the stack has the highest index.
    card->gameObject().SetAsFirstSibling();
    cards_.push_back(card);
  }
  // Without a deck or template, or when the template yields null, the pool may be short; the range
  // copied below must not run past its end.
  n = std::min(n, static_cast<int>(cards_.size()));
  for (Image* card : cards_) card->gameObject().SetActive(false);
  cardsAfterBomb_.assign(cards_.begin(), cards_.begin() + n);
  StartTask(Deal(n, eng::Handle<RectTransform>(&handBomb)));
}

// Sends one card per frame from the pile towards its slot. It indexes cardsAfterBomb_ across
// frames, which holds because dontUpdate_ keeps Rearrange off the list and SetDefaults stops this
// task before clearing it.
eng::Task PlaceBombPanel::Deal(int n, eng::Handle<RectTransform> handBomb) {
  co_await eng::Seconds{1.0};
  if (eng::ui::Button* button = submitButton.get()) button->gameObject().SetActive(false);
  dontUpdate_ = true;
  DrawPile* pile = drawPile.get();
  RectTransform* origin = pile ? pile->TopCard() : nullptr;
  // With neither a top nor a last card to start from, the cards fly from wherever they stand.
  if (!origin && pile) origin = pile->GetLastCard();
  // Integer halving roughly centres the stack: five cards 36 apart give top = 72 and slots 72, 36,
  // 0, -36, -72, while four give 72, 36, 0, -36.
  float top = cardDistanceFromEachOther * static_cast<float>(n / 2);
  for (int i = 0; i < n; ++i) {
    Image* card = cardsAfterBomb_[static_cast<size_t>(i)];
    RectTransform& r = RectOf(*card);
    // The cardBack sprite marks a card still in the flying look from an earlier fold; applying the
    // look again would double its height once more.
    if (card->sprite() != cardBack) FlyingLook(*card);
    if (origin) {
      r.SetPosition(origin->position());
      r.SetLocalScale(origin->localScale().x * 0.5f);
    }
    r.SetEulerAngles({0, 0, 0});
    eng::ui::DoScale(r, 0.35f, animationDuration).SetEase(animationEase);
    eng::ui::DoAnchorPosX(r, cardXPosition, animationDuration).SetEase(animationEase);
    eng::ui::DoAnchorPosY(r, top - cardDistanceFromEachOther * static_cast<float>(i),
                          animationDuration)
        .SetEase(animationEase);
    eng::Handle<Image> handle(card);
    // Cards start a frame apart with equal durations, so the landing of the last one means that
    // the stack is complete and the bomb may follow.
    bool last = i == n - 1;
    eng::ui::DoLocalRotate(r, kFlyingAngles, animationDuration)
        .SetEase(animationEase)
        .OnComplete(eng::BindAlive(this, [handle, last, handBomb, n](PlaceBombPanel* panel) {
          Image* c = handle.get();
          if (!c) return;
          panel->SideLook(*c);
          if (last) panel->FlyBombIn(handBomb, n);
        }));
    card->gameObject().SetActive(true);
    co_await eng::NextFrame{};
  }
}

void PlaceBombPanel::FlyBombIn(eng::Handle<RectTransform> handBomb, int n) {
  Image* b = bomb.get();
  if (!b) return;
  b->gameObject().SetActive(true);
  RectTransform& r = RectOf(*b);
  RectTransform* from = handBomb.get();
  if (from) from->gameObject().SetActive(false);
  // FlyingLook also sets a sprite and a scale, so the bomb's own values must come after it. The
  // doubled height stays until SideLook halves it on landing.
  FlyingLook(*b);
  b->SetSprite(originalBomb);
  r.SetLocalScale(0.5f);
  if (from) r.SetPosition(from->position());
  r.SetLocalEulerAngles({0, 0, 0});
  float half = animationDuration * 0.5f;
  // The bomb lands above the top card: with five cards and the default distances, y is 36 * 3 - 10
  // = 98, against 72 for that card.
  Vec2 landing{cardXPosition + 120, cardDistanceFromEachOther * static_cast<float>(n / 2 + 1) -
                                        bombDistanceToBottomCard};
  eng::ui::DoScale(r, 0.35f, half).SetEase(animationEase);
  eng::ui::DoLocalRotate(r, kFlyingAngles, half).SetEase(animationEase);
  eng::ui::DoAnchorPos(r, landing, half)
      .SetEase(animationEase)
      .OnComplete(eng::BindAlive(this, [](PlaceBombPanel* panel) {
        Image* bombImage = panel->bomb.get();
        if (!bombImage) return;
        // From here drags and Rearrange take effect. The scrolling sprite has to be set after
        // SideLook, which puts a card back on the image.
        panel->dontUpdate_ = false;
        panel->SideLook(*bombImage);
        bombImage->SetSprite(panel->scrollingBomb);
        panel->ShowBombChildren(true);
        if (eng::ui::Button* button = panel->submitButton.get())
          button->gameObject().SetActive(true);
      }));
}

// Dragging.

void PlaceBombPanel::OnBeginDrag(eng::ui::PointerEventData& e) {
  offBoundaryDrag_ = 0;
  Image* b = bomb.get();
  eng::GameObject* pressed = e.pointerPressRaycast.gameObject.get();
  // A press on one of the bomb's children counts as a press on the bomb.
  draggingBomb_ =
      b && pressed && (pressed == &b->gameObject() || pressed->IsChildOf(&b->gameObject()));
}

void PlaceBombPanel::OnDrag(eng::ui::PointerEventData& e) {
  if (draggingBomb_) DragBomb(e.delta.y);
}

void PlaceBombPanel::OnEndDrag(eng::ui::PointerEventData&) {
  draggingBomb_ = false;
}

void PlaceBombPanel::DragBomb(float dy) {
  if (dontUpdate_ || !bomb) return;
  if (WithinBounds()) {
    Move(dy);
    return;
  }
  // Past a boundary the movement is summed, not shown, until the sum points back into the stack.
  // Above the top card, +30 and then -20 leave 10 and no move; a further -15 makes -5, and the
  // bomb moves by that.
  offBoundaryDrag_ += dy;
  if ((offBoundaryDrag_ < 0 && cardsBeforeBomb_.empty()) ||
      (offBoundaryDrag_ > 0 && cardsAfterBomb_.empty())) {
    Move(offBoundaryDrag_);
    offBoundaryDrag_ = 0;
  }
}

void PlaceBombPanel::Move(float dy) {
  // The ratio is measured at the first move and kept; without a canvas one pixel counts as one
  // unit.
  if (!pixelToCanvasRatio_)
    pixelToCanvasRatio_ = canvas ? UiExtensions::ScreenPixelToCanvasRatio(*canvas) : 1.0f;
  RectTransform& r = RectOf(*bomb);
  r.SetAnchoredPosition(r.anchoredPosition() + Vec2{0, *pixelToCanvasRatio_ * dy});
}

// With cards on both sides the bomb moves freely; at an end it may go one boundary past the
// nearest card. With the top card at 72 and bombTopBoundary at 40, y may reach 112. With no cards
// at all the answer is false, and the second half of DragBomb does the moving.
bool PlaceBombPanel::WithinBounds() const {
  if (cardsBeforeBomb_.empty() && cardsAfterBomb_.empty()) return false;
  if (!cardsBeforeBomb_.empty() && !cardsAfterBomb_.empty()) return true;
  float y = RectOf(*bomb).anchoredPosition().y;
  if (!cardsBeforeBomb_.empty())
    return !(y + bombBottomBoundary < RectOf(*cardsBeforeBomb_.front()).anchoredPosition().y);
  return !(y - bombTopBoundary > RectOf(*cardsAfterBomb_.front()).anchoredPosition().y);
}

// Every frame the cards the bomb has passed change sides, as many as it passed.
void PlaceBombPanel::Update() {
  if (dontUpdate_ || !bomb || !gameObject().activeInHierarchy()) return;
  Rearrange();
  if (eng::ui::Text* t = placeNumber.get()) t->SetText(std::to_string(GetBombPlace()));
}

void PlaceBombPanel::Rearrange() {
  RectTransform& b = RectOf(*bomb);
  // A passed card jumps by this much, which makes the threshold the same both ways. With distances
  // 30 and 10, a card at 72 changes sides once y is below 62 and moves to 92; it returns once y is
  // above 92 - 30 = 62, so a resting bomb does not make it flicker.
  float shift = bombDistanceToTopCard - bombDistanceToBottomCard;
  for (int pass = 0;; ++pass) {
    // One card changes sides per pass. Giving up here leaves both lists consistent, and the next
    // Update goes on from them.
    if (pass == kMaxPasses) {
      eng::Log::Error("Loop didn't end. this is serious");
      return;
    }
    float y = b.anchoredPosition().y;
    bool up = !cardsBeforeBomb_.empty() &&
              RectOf(*cardsBeforeBomb_.front()).anchoredPosition().y - bombDistanceToTopCard < y;
    bool down =
        !cardsAfterBomb_.empty() &&
        y < RectOf(*cardsAfterBomb_.front()).anchoredPosition().y - bombDistanceToBottomCard;
    if (up && down) {
      eng::Log::Error("bomb cant move up and down at the same time");
      return;
    }
    if (!up && !down) return;
    if (up) {
      b.SetSiblingIndex(b.siblingIndex() + 1);
      Image* card = cardsBeforeBomb_.front();
      cardsBeforeBomb_.erase(cardsBeforeBomb_.begin());
      cardsAfterBomb_.insert(cardsAfterBomb_.begin(), card);
      RectTransform& c = RectOf(*card);
      c.SetAnchoredPosition(c.anchoredPosition() - Vec2{0, shift});
      card->SetSprite(sideViewCardBackWithoutShadow);
      // The card directly above the bomb carries the shadow sprite, so that role passes to the new
      // front.
      if (!cardsBeforeBomb_.empty()) cardsBeforeBomb_.front()->SetSprite(sideViewCardBack);
    } else {
      b.SetSiblingIndex(std::max(b.siblingIndex() - 1, 0));
      Image* card = cardsAfterBomb_.front();
      cardsAfterBomb_.erase(cardsAfterBomb_.begin());
      cardsBeforeBomb_.insert(cardsBeforeBomb_.begin(), card);
      RectTransform& c = RectOf(*card);
      c.SetAnchoredPosition(c.anchoredPosition() + Vec2{0, shift});
      card->SetSprite(sideViewCardBack);
      // The bomb's former neighbour is now second and gives up the shadow.
      if (cardsBeforeBomb_.size() >= 2)
        cardsBeforeBomb_[1]->SetSprite(sideViewCardBackWithoutShadow);
    }
    if (eng::ui::Text* t = placeNumber.get()) t->SetText(std::to_string(GetBombPlace()));
  }
}

// Sending and closing.

void PlaceBombPanel::SubmitBomb() {
  // Sending does not close the panel. Two cards above the bomb send place 3.
  if (MatchChoiceLink* driver = gameplayManager.get()) driver->PlaceBomb(GetBombPlace());
}

void PlaceBombPanel::DeckFoldAnimation() {
  if (!IsShown()) return;
  if (CircularTimeDisplayer* ring = timeDisplayer.get()) ring->StopTime();
  if (Image* shade = image_.get()) eng::ui::DoFade(*shade, 0, 1);
  Image* b = bomb.get();
  if (b)
    for (auto* g : b->gameObject().GetComponentsInChildren<eng::ui::Graphic>(true))
      if (g != b) eng::ui::DoFade(*g, 0, 0.2f);
  // Update must stand still while the cards fly, or Rearrange would take their moving positions
  // for the bomb passing them.
  dontUpdate_ = true;
  for (Image* card : cardsAfterBomb_) Fold(*card);
  if (b) Fold(*b);
  for (Image* card : cardsBeforeBomb_) Fold(*card);
  StartTask(CloseLater());
}

void PlaceBombPanel::Fold(Image& image) {
  // Takes back the halved height of SideLook before the flight, and leaves the cardBack sprite
  // that the next Deal looks for.
  FlyingLook(image);
  RectTransform& r = RectOf(image);
  DrawPile* pile = drawPile.get();
  RectTransform* top = pile ? pile->TopCard() : nullptr;
  if (!top && pile) top = pile->GetLastCard();
  eng::ui::DoScale(r, 0.35f, animationDuration).SetEase(animationEase);
  if (top) eng::ui::DoMove(r, top->position(), animationDuration).SetEase(animationEase);
  eng::ui::DoLocalRotate(r, {0, 0, 0}, animationDuration).SetEase(animationEase);
}

eng::Task PlaceBombPanel::CloseLater() {
  // One second outlasts the flight at the default 0.35 and matches the fade of the shade.
  co_await eng::Seconds{1.0};
  // The fold faded the bomb's children to zero alpha; they get it back here so that the next
  // opening can show them.
  if (Image* b = bomb.get())
    for (auto* g : b->gameObject().GetComponentsInChildren<eng::ui::Graphic>(true))
      if (g != b) g->SetColor(g->color().WithAlpha(1));
  gameObject().SetActive(false);
}

void PlaceBombPanel::Hide() {
  if (!IsShown()) return;
  // A ring outside this panel's tree keeps running, since hiding the panel does not hide it.
  if (CircularTimeDisplayer* ring = timeDisplayer.get();
      ring && ring->gameObject().IsChildOf(&gameObject()))
    ring->StopTime();
  dontUpdate_ = true;
  gameObject().SetActive(false);
}

void PlaceBombPanel::HideAfter(float seconds) {
  StartHidingLater(*this, *this, seconds);
}

}  // namespace brimble
