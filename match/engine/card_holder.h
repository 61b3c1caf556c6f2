#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "match/engine/match_models.h"

namespace brimble {

// One card view of a hand, made with the scene and reused for the whole match. The holder
// node (this object) sits at a fixed place in the hand and fans by turning about its pivot; its
// card position (the node with the picture) moves, scales and flips in animations and may be
// lifted elsewhere for a while. `copiedIcon` shows a copied card's picture over a copy face.
class CardHolder : public eng::Component {
 public:
  using Vec2 = eng::ui::Vec2;
  using Vec3 = eng::ui::Vec3;
  using Texture = std::shared_ptr<eng::render::Texture>;
  using Action = std::function<void()>;

  // Scene wiring.
  eng::Handle<eng::ui::RawImage> cardIcon;
  eng::Handle<eng::ui::RawImage> copiedIcon;

  // False while a drawn card is still in flight; the local fan skips such a card.
  bool AllowRotation = true;
  std::optional<Vec2> originalPosition;
  Vec2 cardPositionOriginalAnchoredPosition;
  eng::Tween activeRotation;
  Vec2 cardIconOriginalAnchoredPosition;
  Vec2 copiedIconOriginalAnchoredPosition;

  void Awake() override;
  void OnDisable() override;

  virtual eng::ui::RectTransform& cardParent();
  virtual const brimble::Card& Card() const { return card_; }
  virtual void SetCard(const brimble::Card& card) { card_ = card; }
  virtual eng::ui::RectTransform& CardPosition();
  // The played card's flight to the discard pile, turning over to `cardTexture` on the way.
  virtual void DoCardPlayedAnimation(Vec3 endingRotation, Vec3 discardPilePosition,
                                     float endingScale, float duration, Texture cardTexture,
                                     eng::Ease ease, Action callBack);
  virtual void DoDrawScale(float startingScale, float duration, eng::Ease ease, Action callback);
  virtual void DoDrawRotate(Vec3 startingRotation, float duration, eng::Ease ease, Action callback);
  // Back into the slot: at once for 0, otherwise over `duration`.
  virtual void ReturnToOriginalPosition(float duration);
  virtual void ReturnToOriginalPosition(float duration, int siblingIndex, eng::Ease ease,
                                        Action callBack);
  // The fan's turn of the holder node to `angle`, kept in activeRotation: the last turn run
  // again, a new one, or none when the node is there already and nothing else moves it.
  void TurnTo(float angle, float duration, eng::Ease ease);
  // The tornado's scatter: random turns of the card and of the holder node.
  virtual eng::Sequence SetRandomRotation(float duration);

  // Turns the card edge-on showing `cardTexture`; FlipBack turns it face-on again.
  void Flip(float endingZ, float duration, Texture cardTexture, Action callBack);
  void FlipBack(float endingZ, float duration, Texture cardTexture, Action callBack);
  void FlipAndFlipBack(float endingZ, float duration, Texture startingTexture,
                       Texture endingTexture, Action callback);
  // A move of the card position to a world position; none (and no callback) for 0 seconds.
  eng::Tween GoToPosition(Vec3 position, float duration, eng::Ease ease, Action callBack);
  void ReturnIcons();
  void ReturnIcon(float duration);

  void SetCardTexture(Texture texture);
  Texture CardTexture() const;
  eng::ui::RawImage* CopiedIcon() const { return copiedIcon.get(); }
  // The holder node's rectangle.
  eng::ui::RectTransform& Rect();
  // Stops every tween on the holder node and on the card position.
  void KillTweens();
  // Records the slot (at creation, or at the first use before it).
  void RecordSlot();

 protected:
  // The largest random holder-node angle of SetRandomRotation (exclusive): 40 here.
  virtual int RandomRotationRange() const { return 40; }

 private:
  // A new return supersedes the last one: its tweens would otherwise run on beside the new
  // ones (every snapshot lays the hands out again) and pile up by the thousand.
  void StopReturn();
  // In its slot with nothing moving it: a return would start tweens that show nothing (every
  // snapshot lays the hands out again). Puts values that are off by rounding exactly home.
  bool SettleAtRest();
  // Runs the return under way again towards the slot; false when there is none to run again.
  bool RestartReturn(float duration, const eng::Ease& ease);
  // Whether every tween on `rect` is one of this view's own returns and turns, which know what
  // they move.
  bool OnlyOwnTweensOn(eng::ui::RectTransform& rect) const;
  int OwnTweensOn(const eng::ui::RectTransform& rect) const;

  brimble::Card card_;
  std::array<eng::Tween, 4> returning_;
  bool returnHasCallback_ = false;
  bool slotRecorded_ = false;
  eng::ui::RectTransform* rect_ = nullptr;
  eng::Handle<eng::ui::RectTransform> rectHandle_;
};

}  // namespace brimble
