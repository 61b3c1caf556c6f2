/*
 * Runs the favor panel in one of two views: the giving box when the local player must hand over a
 * card, the asking box when others are involved. Each ShowFavorPanel stops the running tasks,
 * resets the panel, fills in the seats and starts a task that opens the box and slides in a hand.
 * A given card starts a closing task, which ends in Hide. Hide undoes the lifting of hand and pile
 * and runs the pending callback through Finish, so closing early completes a given card too.
 */
#include "match/engine/favor_manager.h"

#include "engine/core/engine.h"
#include "engine/text/text_engine.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "match/engine/card_holder.h"
#include "match/engine/circular_time_displayer.h"
#include "match/engine/discard_pile.h"
#include "match/engine/hide_later.h"
#include "match/engine/hierarchy_position.h"
#include "match/engine/player.h"
#include "match/engine/player_cards_manager.h"

namespace brimble {

using eng::ui::RectTransform;
using eng::ui::Vec2;

namespace {

void Show(const eng::Handle<RectTransform>& node, bool on) {
  if (RectTransform* r = node.get()) r->gameObject().SetActive(on);
}

}  // namespace

// Set-up and reset.

void FavorManager::SetDependencies() {
  // A non-zero screenRatio_ marks the layout as measured. Measuring must happen once, before
  // RestoreDefaults flattens the boxes: a second pass would record their height as 0 and they
  // would never open again.
  if (screenRatio_ != 0) return;
  if (RectTransform* box = askingBox.get()) askingBoxOriginalSizeDelta_ = box->sizeDelta();
  if (RectTransform* box = givingBox.get()) givingBoxOriginalSizeDelta_ = box->sizeDelta();
  if (RectTransform* hand = askerHand.get()) askerOriginalPos_ = hand->anchoredPosition();
  if (RectTransform* hand = giverHand.get()) giverOriginalPos_ = hand->anchoredPosition();
  if (RectTransform* hand = playerAskerHand.get())
    playerAskerOriginalPos_ = hand->anchoredPosition();
  screenRatio_ =
      canvas ? UiExtensions::ScreenWidthDifferenceToReferenceResolution(*canvas, true) : 1;
  // Keeps the ratio usable as a scale, and keeps 0 free to mean "not measured yet".
  if (screenRatio_ <= 0) screenRatio_ = 1;
  if (RectTransform* box = askingBox.get()) box->SetLocalScale(screenRatio_ * 1.1f);
}

void FavorManager::RestoreDefaults() {
  // Has to come first, since everything below resets to the measured values.
  SetDependencies();
  if (eng::ui::Image* shade = background.get()) shade->SetColor({1, 1, 1, 0});
  showGlow_ = false;
  validToGive_ = false;
  if (RectTransform* text = playerAskedText.get()) {
    eng::ui::KillTweens(*text);
    text->SetLocalScale(0.0f);
    text->SetLocalRotationZ(0);
  }
  Show(playerAskerHandGlow, false);
  for (auto [box, size] : {std::pair{askingBox.get(), askingBoxOriginalSizeDelta_},
                           std::pair{givingBox.get(), givingBoxOriginalSizeDelta_}}) {
    if (!box) continue;
    eng::ui::KillTweens(*box);
    box->gameObject().SetActive(false);
    // Full width but no height, so that OpenBox unfolds the box downwards or upwards from a line.
    box->SetSizeDelta({size.x, 0});
  }
  if (RectTransform* hand = askerHand.get()) hand->SetAnchoredPosition(askerOriginalPos_);
  if (RectTransform* hand = giverHand.get()) hand->SetAnchoredPosition(giverOriginalPos_);
  if (RectTransform* hand = playerAskerHand.get())
    hand->SetAnchoredPosition(playerAskerOriginalPos_);
}

void FavorManager::ShowSeat(AvatarHolder* avatar, eng::ui::Text* name, const Player& seat) {
  if (avatar) avatar->SetAvatar(seat.Avatar(), seat.Crown(), seat.Id);
  // Names are typed by players: tags in them show as typed.
  if (name) name->SetText(eng::text::EscapeRichText(seat.DisplayName()));
}

// The boxes and the shade.

eng::Task FavorManager::OpenBox(bool userMustGive) {
  RectTransform* box = userMustGive ? givingBox.get() : askingBox.get();
  RectTransform* at =
      userMustGive ? remainingTimeGivingBoxPosition.get() : remainingTimeAskingBoxPosition.get();
  if (CircularTimeDisplayer* ring = timeDisplayer.get()) {
    if (at) ring->PlaceAt(*at);
    ring->ShowRemainingTime(true, userMustGive);
  }
  if (!box) co_return;
  // The measured size is scaled to the screen: 600 x 400 at a ratio of 1.5 opens to 900 x 600.
  Vec2 size =
      (userMustGive ? givingBoxOriginalSizeDelta_ : askingBoxOriginalSizeDelta_) * screenRatio_;
  eng::Tween motion =
      eng::ui::DoSizeDelta(*box, size, openingAnimation.Duration).SetEase(openingAnimation.Ease);
  co_await motion;
}

eng::Task FavorManager::CloseBox(bool gave) {
  if (CircularTimeDisplayer* ring = timeDisplayer.get()) ring->StopTime();
  RectTransform* box = gave ? givingBox.get() : askingBox.get();
  if (!box) co_return;
  eng::Tween motion =
      eng::ui::DoSizeDelta(*box, {0, 0}, closingAnimation.Duration).SetEase(closingAnimation.Ease);
  co_await motion;
}

void FavorManager::ShowShade(bool white) {
  eng::ui::Image* shade = background.get();
  if (!shade) return;
  // Only the colour changes here; the current alpha is kept so that the fade starts from what is
  // on screen instead of jumping.
  float alpha = shade->color().a;
  shade->SetColor(white ? eng::ui::Color{1, 1, 1, alpha} : eng::ui::Color{0, 0, 0, alpha});
  eng::ui::DoFade(*shade, colorFinalAlpha, fadeAnimation.Duration).SetEase(fadeAnimation.Ease);
}

eng::Task FavorManager::FadeShadeOut() {
  eng::ui::Image* shade = background.get();
  if (!shade) co_return;
  shade->SetColor({0, 0, 0, shade->color().a});
  eng::Tween motion =
      eng::ui::DoFade(*shade, 0, fadeAnimation.Duration).SetEase(fadeAnimation.Ease);
  co_await motion;
}

// Lifting the local hand and the discard pile above the shade, and putting them back.

void FavorManager::Lift() {
  // A second lift would store this panel as the home of hand and pile, and PutBack could then
  // never return them.
  if (lifted_) return;
  PlayerCardsManager* hand = playerCardsManager.get();
  DiscardPile* pile = discardPile.get();
  // The pile goes first and the hand second, each as last sibling, so the hand ends up drawn over
  // the pile.
  for (eng::Component* c :
       {static_cast<eng::Component*>(pile), static_cast<eng::Component*>(hand)}) {
    if (!c) continue;
    StoreHierarchyPosition(c->gameObject());
    RectTransform::Of(c->gameObject())->SetParent(&gameObject(), true);
    c->gameObject().SetAsLastSibling();
  }
  lifted_ = true;
}

void FavorManager::PutBack() {
  if (!lifted_) return;
  // Reverse order of Lift, which matters if both share a parent. With the pile at index 2 and the
  // hand at 5, the hand is stored as 4 because the pile has already left; putting the hand back at
  // 4 and then the pile at 2 pushes the hand to 5 again.
  for (eng::Component* c : {static_cast<eng::Component*>(playerCardsManager.get()),
                            static_cast<eng::Component*>(discardPile.get())}) {
    if (!c || !HasHierarchyPosition(c->gameObject())) continue;
    RestoreParent(c->gameObject());
    RestoreSiblingIndex(c->gameObject());
  }
  lifted_ = false;
}

// The giving view.

void FavorManager::ShowFavorPanel(Player& asker, Player& giver) {
  // When the giver's cards are the local hand, the local player is the one who must give, so the
  // giving view takes over.
  if (playerCardsManager && giver.GetCardsManager() == playerCardsManager.get()) {
    ShowFavorPanel(asker);
    return;
  }
  // An opening or closing task from an earlier favor would otherwise go on moving the boxes after
  // the reset.
  StopAllTasks();
  gameObject().SetActive(true);
  RestoreDefaults();
  ShowSeat(askerAvatarHolder.get(), askerName.get(), asker);
  ShowSeat(giverAvatarHolder.get(), giverName.get(), giver);
  if (RectTransform* box = askingBox.get()) box->gameObject().SetActive(true);
  StartTask(Onlooker());
}

void FavorManager::ShowFavorPanel(Player& asker) {
  StopAllTasks();
  gameObject().SetActive(true);
  RestoreDefaults();
  ShowSeat(playerAskedAvatarHolder.get(), playerAskedName.get(), asker);
  if (RectTransform* box = givingBox.get()) box->gameObject().SetActive(true);
  Lift();
  if (RectTransform* hand = playerAskerHand.get()) hand->SetLocalScale(screenRatio_ * 1.1f);
  StartTask(Request());
}

eng::Task FavorManager::Request() {
  // The wave of the asking hand loops without end, so one left from an earlier request is stopped
  // here.
  if (gesture_) gesture_.Kill();
  ShowShade(false);
  eng::Task box = OpenBox(true);
  co_await std::move(box);
  if (RectTransform* text = playerAskedText.get()) {
    // Not awaited: the text pops while the hand below slides in. The tilt runs 0, 5, 0, 5, 0
    // degrees in 0.4 s; the even number of yoyo loops is what leaves the text upright.
    eng::Sequence pop = engine().tweens().CreateSequence();
    pop.Append(
        eng::ui::DoScale(*text, 1.0f, textPopAnimation.Duration).SetEase(textPopAnimation.Ease));
    pop.Append(eng::ui::DoLocalRotate(*text, {0, 0, 5}, 0.1f)
                   .SetEase(eng::EaseType::InOutSine)
                   .SetLoops(4, eng::LoopType::Yoyo));
    pop.SetTarget(text).SetLink(text->AliveToken());
  }
  if (RectTransform* hand = playerAskerHand.get()) {
    eng::Tween motion = eng::ui::DoAnchorPos(*hand, {0, 0}, playerAskedHandAnimation.Duration)
                            .SetEase(playerAskedHandAnimation.Ease);
    co_await motion;
  }
  if (RectTransform* motion = playerAskedHandMotion.get())
    gesture_ = eng::ui::DoLocalRotate(*motion, {0, 0, -12}, 0.25f)
                   .SetEase(eng::EaseType::InOutSine)
                   .SetLoops(-1, eng::LoopType::Yoyo);
  // The glow is held back until the gesture has played for a while. A card can already be given
  // before that, because validToGive_ does not depend on showGlow_.
  co_await eng::Seconds{gestureSeconds};
  showGlow_ = true;
}

bool FavorManager::ShouldPlayerGiveCardForFavor() const {
  RectTransform* box = givingBox.get();
  // RestoreDefaults turns both boxes off and only the local giver's view turns this one on, so its
  // active state tells which view is open.
  return IsShown() && box && box->gameObject().activeSelf();
}

void FavorManager::DraggingCard(eng::ui::Vec3 position) {
  RectTransform* box = givingBox.get();
  // Worked out afresh on each drag report, so moving the card back out of the box withdraws the
  // offer and the glow.
  validToGive_ =
      ShouldPlayerGiveCardForFavor() && box && box->WorldRect().Contains({position.x, position.y});
  Show(playerAskerHandGlow, validToGive_ && showGlow_);
}

// The onlooker's view.

eng::Task FavorManager::Onlooker() {
  ShowShade(true);
  eng::Task box = OpenBox(false);
  co_await std::move(box);
  if (RectTransform* hand = askerHand.get()) {
    eng::Tween motion = eng::ui::DoAnchorPos(*hand, {0, 0}, askerHandAnimation.Duration)
                            .SetEase(askerHandAnimation.Ease);
    co_await motion;
  }
}

// Closing.

void FavorManager::PlayNPCCardGivenAnimation() {
  if (!IsShown()) return;
  // The opening may still be under way; it must not move the box while NpcGave closes it.
  StopAllTasks();
  StartTask(NpcGave());
}

eng::Task FavorManager::NpcGave() {
  if (RectTransform* hand = giverHand.get()) {
    eng::Tween motion = eng::ui::DoAnchorPos(*hand, {0, 0}, giverHandAnimation.Duration)
                            .SetEase(giverHandAnimation.Ease);
    co_await motion;
  }
  co_await eng::Seconds{closePopupDelay};
  // The shade fades alongside the closing box; only the box is awaited before Hide.
  StartTask(FadeShadeOut());
  eng::Task box = CloseBox(false);
  co_await std::move(box);
  Hide();
}

void FavorManager::FavorCardGivenSuccessfully(CardHolder& holder, std::function<void()> done) {
  // With no panel to close there is nothing to wait for, so the callback runs at once and nothing
  // is stored.
  if (!IsShown()) {
    if (done) done();
    return;
  }
  StopAllTasks();
  // Must run before given_ and givenDone_ are overwritten, or the earlier card's callback would be
  // lost.
  Finish();  // an earlier card's road ends first
  given_ = &holder;
  givenDone_ = std::move(done);
  StartTask(LocalGave(&holder));
}

eng::Task FavorManager::LocalGave(eng::Handle<CardHolder> holder) {
  if (CardHolder* view = holder.get()) {
    RectTransform& picture = view->CardPosition();
    // The picture leaves its view and joins the asking hand's parent, or this panel when there is
    // no such hand, so it shows with the hand while the box closes. Finish gives it back to its
    // view.
    eng::GameObject* stage =
        playerAskerHand ? playerAskerHand->gameObject().parent() : &gameObject();
    picture.SetParent(stage, true);
    picture.SetAsLastSibling();
  }
  StartTask(FadeShadeOut());
  eng::Task box = CloseBox(true);
  co_await std::move(box);
  Hide();
}

void FavorManager::Finish() {
  if (CardHolder* view = given_.get()) {
    RectTransform& picture = view->CardPosition();
    // The picture may never have left its view, or may be back already; then its place is not
    // touched.
    if (picture.gameObject().parent() != &view->gameObject())
      picture.SetParent(&view->gameObject(), true);
  }
  given_ = nullptr;
  // The callback is moved out and the member cleared before the call, so a callback that leads
  // back here finds nothing to run twice.
  if (std::function<void()> done = std::move(givenDone_)) {
    givenDone_ = nullptr;
    done();
  }
}

void FavorManager::Hide() {
  if (gesture_) gesture_.Kill();
  // A ring that sits outside this panel is left running, since it may be timing something else.
  if (CircularTimeDisplayer* ring = timeDisplayer.get();
      ring && ring->gameObject().IsChildOf(&gameObject()))
    ring->StopTime();
  // Hand and pile are children of this panel while lifted, so they must leave before it is
  // switched off or they would vanish with it.
  PutBack();
  showGlow_ = false;
  validToGive_ = false;
  if (IsShown()) gameObject().SetActive(false);
  // Last, so the callback finds the panel closed and the hand and pile back home. It runs even if
  // the panel was already hidden.
  Finish();
}

void FavorManager::HideAfter(float seconds) {
  StartHidingLater(*this, *this, seconds);
}

}  // namespace brimble
