/*
 * Moves, flips, scales and turns one card view and brings it back to a slot that is recorded once.
 * Two rectangles are at work: the holder node from Rect and the picture from CardPosition, which
 * are one and the same when no icon is wired. Both returns aim for the recorded slot. Their four
 * tweens, like the fan's turn in activeRotation, are kept so that a repeated layout can run them
 * again or find nothing to do; that shortcut is taken only while no other tween works on the
 * rectangle concerned.
 */
#include "match/engine/card_holder.h"

#include <cmath>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/tween/value_tweener.h"
#include "engine/ui/ui_tweens.h"

namespace brimble {

using eng::ui::RectTransform;

namespace {

// Closer than this is the same place: what tweens leave behind differs from their end values
// by rounding only.
constexpr float kSame = 1e-3f;

bool Near(float a, float b) {
  return std::fabs(a - b) <= kSame;
}
bool Near(eng::ui::Vec2 a, eng::ui::Vec2 b) {
  return Near(a.x, b.x) && Near(a.y, b.y);
}
bool Near(eng::ui::Vec3 a, eng::ui::Vec3 b) {
  return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}
// Angles in degrees, a whole turn apart counting as the same.
bool SameAngles(eng::ui::Vec3 a, eng::ui::Vec3 b) {
  eng::Vec3 d = eng::ShortestAngleDelta(eng::Vec3{a.x, a.y, a.z}, eng::Vec3{b.x, b.y, b.z});
  return Near(d.x, 0) && Near(d.y, 0) && Near(d.z, 0);
}

}  // namespace

void CardHolder::Awake() {
  RecordSlot();
}

// The first call decides the slot; later calls must not replace it with a position taken in
// mid-flight. The icon offsets are recorded only when both icons are wired, the same condition
// under which ReturnIcons uses them.
void CardHolder::RecordSlot() {
  if (slotRecorded_) return;
  slotRecorded_ = true;
  originalPosition = Rect().anchoredPosition();
  cardPositionOriginalAnchoredPosition = CardPosition().anchoredPosition();
  if (cardIcon && copiedIcon) {
    cardIconOriginalAnchoredPosition = cardIcon->rectTransform().anchoredPosition();
    copiedIconOriginalAnchoredPosition = copiedIcon->rectTransform().anchoredPosition();
  }
}

void CardHolder::OnDisable() {
  KillTweens();
}

RectTransform& CardHolder::Rect() {
  if (!rectHandle_) {
    rect_ = RectTransform::Of(gameObject());
    rectHandle_ = rect_;
  }
  return *rect_;
}

RectTransform& CardHolder::cardParent() {
  return Rect();
}

RectTransform& CardHolder::CardPosition() {
  if (eng::ui::RawImage* icon = cardIcon.get()) return icon->rectTransform();
  return Rect();
}

void CardHolder::KillTweens() {
  eng::ui::KillTweens(Rect());
  RectTransform& cp = CardPosition();
  if (&cp != &Rect()) eng::ui::KillTweens(cp);
}

void CardHolder::SetCardTexture(Texture texture) {
  if (eng::ui::RawImage* icon = cardIcon.get()) icon->SetTexture(std::move(texture));
}

CardHolder::Texture CardHolder::CardTexture() const {
  eng::ui::RawImage* icon = cardIcon.get();
  return icon ? icon->texture() : nullptr;
}

// First half of a turn: y reaches 90, where the picture is edge-on, together with half of endingZ,
// and FlipBack covers the rest. For endingZ 30 the z angle is 15 at the edge and 30 at the end.
void CardHolder::Flip(float endingZ, float duration, Texture cardTexture, Action callBack) {
  SetCardTexture(std::move(cardTexture));
  eng::ui::DoLocalRotate(CardPosition(), {0, 90, endingZ * 0.5f}, duration)
      .SetEase(eng::EaseType::InCubic)
      .OnComplete([callBack = std::move(callBack)] {
        if (callBack) callBack();
      });
}

void CardHolder::FlipBack(float endingZ, float duration, Texture cardTexture, Action callBack) {
  SetCardTexture(std::move(cardTexture));
  eng::ui::DoLocalRotate(CardPosition(), {0, 0, endingZ}, duration)
      .SetEase(eng::EaseType::OutCubic)
      .OnComplete([callBack = std::move(callBack)] {
        if (callBack) callBack();
      });
}

// `duration` counts for each half, so 0.2 makes a turn of 0.4 seconds.
void CardHolder::FlipAndFlipBack(float endingZ, float duration, Texture startingTexture,
                                 Texture endingTexture, Action callback) {
  Flip(endingZ, duration, std::move(startingTexture),
       eng::BindAlive(this, &CardHolder::FlipBack, endingZ, duration, std::move(endingTexture),
                      std::move(callback)));
}

eng::Tween CardHolder::GoToPosition(Vec3 position, float duration, eng::Ease ease,
                                    Action callBack) {
  RectTransform& cp = CardPosition();
  if (duration <= 0) {
    cp.SetPosition(position);
    return {};
  }
  eng::Tween t = eng::ui::DoMove(cp, position, duration);
  t.SetEase(ease);
  if (callBack) t.OnComplete(std::move(callBack));
  return t;
}

void CardHolder::DoCardPlayedAnimation(Vec3 endingRotation, Vec3 discardPilePosition,
                                       float endingScale, float duration, Texture cardTexture,
                                       eng::Ease ease, Action callBack) {
  // Read before the card is raised to the front, because landing has to put it back at this index.
  int siblingIndex = Rect().siblingIndex();
  Rect().SetAsLastSibling();
  auto land = eng::BindAlive(this, [siblingIndex, ease, callBack](CardHolder* h) {
    h->ReturnToOriginalPosition(0, siblingIndex, ease, {});
    if (callBack) callBack();
  });
  if (duration <= 0) {
    // Nothing to animate: the card lands at once (a zero-second move would never end).
    SetCardTexture(std::move(cardTexture));
    land();
    return;
  }
  // Only the move over the full duration carries `land`. For 0.6 seconds the holder is straight at
  // 0.075, the scale and the edge-on point are reached at 0.2, the new face is square at 0.4 and
  // the card lands at 0.6. The first half keeps the texture already on the card.
  Flip(endingRotation.z, duration / 3, CardTexture(),
       eng::BindAlive(this, &CardHolder::FlipBack, endingRotation.z, duration / 3,
                      std::move(cardTexture), Action{}));
  eng::ui::DoLocalRotate(Rect(), {0, 0, 0}, duration * 0.125f).SetEase(ease);
  eng::ui::DoScale(CardPosition(), endingScale, duration / 3).SetEase(ease);
  GoToPosition(discardPilePosition, duration, ease, land);
}

void CardHolder::DoDrawScale(float startingScale, float duration, eng::Ease ease, Action callback) {
  RectTransform& cp = CardPosition();
  cp.SetLocalScale(startingScale);
  eng::Tween t = eng::ui::DoScale(cp, 1.0f, duration);
  t.SetEase(ease);
  if (callback) t.OnComplete(std::move(callback));
}

void CardHolder::DoDrawRotate(Vec3 startingRotation, float duration, eng::Ease ease,
                              Action callback) {
  RectTransform& cp = CardPosition();
  cp.SetLocalEulerAngles(startingRotation);
  eng::Tween t = eng::ui::DoLocalRotate(cp, {0, 0, 0}, duration);
  t.SetEase(ease);
  if (callback) t.OnComplete(std::move(callback));
}

void CardHolder::StopReturn() {
  for (eng::Tween& t : returning_) {
    if (t) t.Kill();
    t = {};
  }
}

void CardHolder::ReturnToOriginalPosition(float duration) {
  StopReturn();
  RecordSlot();
  if (originalPosition) Rect().SetAnchoredPosition(*originalPosition);
  RectTransform& cp = CardPosition();
  RectTransform& parent = cardParent();
  // The recorded anchored position is relative to the holder node, so a picture lifted elsewhere
  // must go back under it first. When both are one rectangle, this would make the node its own
  // parent.
  if (&cp != &parent && cp.gameObject().parent() != &parent.gameObject())
    cp.SetParent(&parent.gameObject(), true);
  if (duration <= 0) {
    Rect().SetLocalScale(1.0f);
    cp.SetLocalScale(1.0f);
    cp.SetEulerAngles({0, 0, 0});
    cp.SetAnchoredPosition(cardPositionOriginalAnchoredPosition);
    return;
  }
  returnHasCallback_ = false;
  // RestartReturn addresses these by index: holder scale, picture scale, picture turn, picture
  // move. The order must stay the same here, there and in the other overload.
  returning_ = {eng::ui::DoScale(Rect(), 1.0f, duration), eng::ui::DoScale(cp, 1.0f, duration),
                eng::ui::DoLocalRotate(cp, {0, 0, 0}, duration),
                eng::ui::DoAnchorPos(cp, cardPositionOriginalAnchoredPosition, duration)};
}

// During a return with the fan still turning this gives 2 for the holder node, its scale and its
// turn, and 3 for the picture. If both are one rectangle it gives 5.
int CardHolder::OwnTweensOn(const RectTransform& rect) const {
  int count = activeRotation.IsActive() && activeRotation.target() == &rect ? 1 : 0;
  for (const eng::Tween& t : returning_)
    if (t.IsActive() && t.target() == &rect) ++count;
  return count;
}

// Flip and draw tweens are not kept in members, so one of them on `rect` makes the manager's count
// the larger and the answer false. With no tweens, 0 equals 0.
bool CardHolder::OnlyOwnTweensOn(RectTransform& rect) const {
  return engine().tweens().Count(&rect) == OwnTweensOn(rect);
}

// Leaves out two values: the holder's position, which the caller has just set, and its angle,
// which belongs to TurnTo.
bool CardHolder::SettleAtRest() {
  RectTransform& holder = Rect();
  RectTransform& cp = CardPosition();
  const Vec3 one{1, 1, 1};
  if (!OnlyOwnTweensOn(holder) || !OnlyOwnTweensOn(cp) || !Near(holder.localScale(), one) ||
      !Near(cp.localScale(), one) || !SameAngles(cp.localEulerAngles(), {0, 0, 0}) ||
      !Near(cp.anchoredPosition(), cardPositionOriginalAnchoredPosition))
    return false;
  holder.SetLocalScale(1.0f);
  cp.SetLocalScale(1.0f);
  cp.SetLocalEulerAngles({0, 0, 0});
  cp.SetAnchoredPosition(cardPositionOriginalAnchoredPosition);
  return true;
}

// A return with a callback is not reused, as the callback belongs to that run. If one restart
// fails after others succeeded, all four are stopped, so the caller can start a new set. The
// scales get no `ease`, just as in a fresh return.
bool CardHolder::RestartReturn(float duration, const eng::Ease& ease) {
  if (returnHasCallback_ || !OnlyOwnTweensOn(Rect()) || !OnlyOwnTweensOn(CardPosition()))
    return false;
  for (const eng::Tween& t : returning_)
    if (!t.IsActive()) return false;
  eng::TweenManager& tweens = engine().tweens();
  const Vec2 home = cardPositionOriginalAnchoredPosition;
  if (tweens.Restart<eng::Vec3>(returning_[0], {1, 1, 1}, duration) &&
      tweens.Restart<eng::Vec3>(returning_[1], {1, 1, 1}, duration) &&
      tweens.Restart<eng::Vec3>(returning_[2], {0, 0, 0}, duration) &&
      tweens.Restart<eng::Vec2>(returning_[3], {home.x, home.y}, duration)) {
    returning_[2].SetEase(ease);
    returning_[3].SetEase(ease);
    return true;
  }
  StopReturn();
  return false;
}

void CardHolder::TurnTo(float angle, float duration, eng::Ease ease) {
  RectTransform& holder = Rect();
  const Vec3 end{0, 0, angle};
  eng::TweenManager& tweens = engine().tweens();
  if (duration > 0 && activeRotation.IsActive() && OnlyOwnTweensOn(holder) &&
      tweens.Restart<eng::Vec3>(activeRotation, {end.x, end.y, end.z}, duration)) {
    activeRotation.SetEase(ease);
    return;
  }
  if (activeRotation) activeRotation.Kill();
  activeRotation = {};
  // Tested after the old turn is killed, which would otherwise move the node away from `end`
  // again. A reading of 350 against an end of -10 differs by a whole turn, so nothing is started.
  if (duration > 0 && OnlyOwnTweensOn(holder) && SameAngles(holder.localEulerAngles(), end)) {
    holder.SetLocalEulerAngles(end);
    return;
  }
  activeRotation = eng::ui::DoLocalRotate(holder, end, duration).SetEase(ease);
}

void CardHolder::ReturnToOriginalPosition(float duration, int siblingIndex, eng::Ease ease,
                                          Action callBack) {
  RecordSlot();
  if (originalPosition) Rect().SetAnchoredPosition(*originalPosition);
  RectTransform& cp = CardPosition();
  RectTransform& parent = cardParent();
  if (&cp != &parent && cp.gameObject().parent() != &parent.gameObject())
    cp.SetParent(&parent.gameObject(), true);
  Rect().SetSiblingIndex(siblingIndex);
  float d = duration > 0 ? duration : 0;
  // Without a callback to keep, a return already under way runs again from here, and a view
  // at rest in its slot needs none.
  if (d > 0 && !callBack && RestartReturn(d, ease)) return;
  // Has to follow RestartReturn, which needs the live tweens, and precede SettleAtRest, whose
  // values they would overwrite.
  StopReturn();
  if (d > 0 && !callBack && SettleAtRest()) return;
  eng::Tween scaleHolder = eng::ui::DoScale(Rect(), 1.0f, d);
  eng::Tween scaleCard = eng::ui::DoScale(cp, 1.0f, d);
  eng::Tween turn = eng::ui::DoLocalRotate(cp, {0, 0, 0}, d).SetEase(ease);
  eng::Tween move = eng::ui::DoAnchorPos(cp, cardPositionOriginalAnchoredPosition, d).SetEase(ease);
  returnHasCallback_ = callBack != nullptr;
  if (callBack) move.OnComplete(std::move(callBack));
  if (d == 0) {
    // Zero-second tweens don't end by themselves, so they are completed by hand. `move` comes
    // last, so callBack finds the other values already home.
    for (eng::Tween* t : {&scaleHolder, &scaleCard, &turn, &move}) t->Complete();
    return;
  }
  returning_ = {scaleHolder, scaleCard, turn, move};
}

// With a range of 40 the holder gets a whole angle from -40 to 39 and the picture one from 0 to
// 359, both turning together. The sequence takes the holder as its target, the key by which
// OnlyOwnTweensOn counts.
eng::Sequence CardHolder::SetRandomRotation(float duration) {
  eng::Random& random = engine().random();
  float cardAngle = static_cast<float>(random.Range(0, 360));
  int range = RandomRotationRange();
  float holderAngle = static_cast<float>(random.Range(-range, range));
  eng::Sequence s = engine().tweens().CreateSequence();
  s.Append(eng::ui::DoLocalRotate(CardPosition(), {0, 0, cardAngle}, duration,
                                  eng::RotateMode::FastBeyond360));
  s.Join(eng::ui::DoLocalRotate(Rect(), {0, 0, holderAngle}, duration));
  s.SetTarget(&Rect());
  return s;
}

void CardHolder::ReturnIcons() {
  eng::ui::RawImage* icon = cardIcon.get();
  eng::ui::RawImage* copied = copiedIcon.get();
  if (!icon || !copied) return;
  RectTransform& cp = CardPosition();
  // In this class CardPosition is the icon itself, which can't be its own parent; the branch
  // serves a subclass that returns another node.
  if (&icon->rectTransform() != &cp) {
    icon->rectTransform().SetParent(&cp.gameObject(), false);
    icon->rectTransform().SetAnchoredPosition(cardIconOriginalAnchoredPosition);
  }
  copied->rectTransform().SetParent(&cp.gameObject(), false);
  copied->rectTransform().SetAnchoredPosition(copiedIconOriginalAnchoredPosition);
  copied->rectTransform().SetAsFirstSibling();
}

void CardHolder::ReturnIcon(float duration) {
  // This tween isn't kept, so until it ends a layout sees a foreign tween on the picture and
  // starts a full return.
  eng::ui::DoAnchorPos(CardPosition(), cardPositionOriginalAnchoredPosition, duration);
}

}  // namespace brimble
