/*
 * Runs one seat at the table: it turns calls about turns, cards, time, voice, gifts and chat into
 * changes of the seat's widgets, and passes card work on to its CardsManager. Widgets are reached
 * through handles that are tested before use, so an absent one is skipped. Flags such as isDead_,
 * muted_ and voiceMuted_ gate later calls. The time bar runs as a single task that reads TotalTime
 * and RemainingTime each frame. Pointer events and Update share the options menu: a tap on the
 * avatar toggles it, a touch elsewhere closes it.
 */
#include "match/engine/player.h"

#include <algorithm>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/text/text_engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/player/result_code_name.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"
#include "match/engine/cards_manager.h"
#include "match/engine/hierarchy_position.h"
#include "match/engine/player_cards_manager.h"

namespace brimble {

using eng::ui::Color;

namespace {

const Color kBarGreen = Color::From32({0, 255, 0, 255});
const Color kBarYellow = Color::From32({255, 235, 4, 255});
const Color kBarRed = Color::From32({255, 0, 0, 255});

void Show(const eng::Handle<eng::GameObject>& node, bool on) {
  if (eng::GameObject* o = node.get()) o->SetActive(on);
}

}  // namespace

void Player::Start() {
  // DoHighlight fades towards this colour, so it has to be taken while the glow still has its
  // scene value.
  if (eng::ui::Image* g = greenGlow.get()) glowColor_ = g->color();
  SetAvatarFrame(startGameType);
  // Killed puts the seat back to this scale.
  OriginalScale = Rect().localScale().x;
  if (eng::ui::Button* gift = giftButton.get()) {
    // The gift button starts at zero scale, from which ShowGiftButton grows it.
    eng::ui::RectTransform::Of(gift->gameObject())->SetLocalScale(0.0f);
    gift->onClick().AddListener([this] { OpenGiftingOptions.Invoke(*this); });
  }
  if (eng::ui::Button* b = muteVoiceButton.get())
    b->onClick().AddListener([this] { ToggleMuteVoice(); });
  if (eng::ui::Button* b = muteButton.get()) b->onClick().AddListener([this] { ToggleMute(); });
  if (eng::ui::Button* b = addFriendButton.get())
    b->onClick().AddListener([this] { SendFriendRequest(); });
  eng::ui::Button* report = reportButton.get();
  if (report && reportPanel) {
    eng::Handle<eng::ui::Button> button(report);
    report->onClick().AddListener([this, button] {
      // The report button is switched off when the panel calls back, and is held by handle because
      // it may be gone by then.
      if (ReportPanelLink* panel = reportPanel.get())
        panel->OpenReportPanel(*this, [button] {
          if (eng::ui::Button* b = button.get()) b->SetInteractable(false);
        });
    });
  } else if (report) {
    // Without a report popup in the scene there is nothing to open.
    report->gameObject().SetActive(false);
  }
}

void Player::Update() {
  // Grey stands for a muted voice as well as for silence.
  if (eng::ui::GreyEffect* grey = micGreyEffect.get()) grey->SetEnabled(voiceMuted_ || !IsSpeaking);
  if (!playerOptionsEnabled_) return;
  eng::ui::EventSystem* events = eng::ui::EventSystem::Find(engine());
  // A touch on the avatar is left to OnPointerUp; closing the menu here as well would make the
  // release open it again.
  if (events && events->IsScreenTouched() && !TouchIsOnAvatar()) ToggleOptions();
}

void Player::SetAvatar(int id) {
  AvatarHolder* a = avatarHolder.get();
  // The widget opens this seat's profile when tapped.
  if (a) a->StoreUserId(Id);
  // The user id is stored before this return, since a different player can have the same avatar.
  if (id == avatar_) return;
  if (a) a->SetAvatar(id, crown_);
  avatar_ = id;
}

void Player::SetDisplayName(const std::string& name) {
  displayName_ = name;
  // Names are typed by players: tags in them show as typed.
  if (eng::ui::Text* t = displayNameHolder.get()) t->SetText(eng::text::EscapeRichText(name));
}

void Player::SetCrown(std::optional<int> crown) {
  if (crown != crown_)
    if (AvatarHolder* a = avatarHolder.get()) a->SetCrown(crown);
  // Kept even without a holder, because SetAvatar passes it along with a new avatar.
  crown_ = crown;
}

// Zero hides the icon and two or more shows it; one updates the number but leaves the icon as it
// was.
void Player::SetRemainingTurnCount(int count) {
  remainingTurnCount_ = count;
  if (count == 0) Show(RemainingTurnIcon, false);
  if (eng::ui::Text* t = remainingTurnDisplayer.get()) t->SetText(std::to_string(count));
  if (count > 1) ShowRemainingTurn(count);
}

// Leaves remainingTurnCount_ alone, so a number shown this way does not count when CardPlayed
// decides whether to hide the icon.
void Player::ShowRemainingTurn(int count) {
  if (eng::ui::Text* t = remainingTurnDisplayer.get()) t->SetText(std::to_string(count));
  Show(RemainingTurnIcon, true);
}

void Player::HideRemainingTurn() {
  Show(RemainingTurnIcon, false);
}

void Player::ShowPlayerTurn() {
  if (eng::ui::Image* g = greenGlow.get()) g->gameObject().SetActive(true);
}

void Player::ShowNotPlayerTurn() {
  if (eng::ui::Image* g = greenGlow.get()) g->gameObject().SetActive(false);
}

void Player::DoHighlight() {
  eng::ui::Image* g = greenGlow.get();
  if (!g) return;
  // From transparent to the glow's own colour, which the next turn's glow keeps.
  g->SetColor(glowColor_.WithAlpha(0));
  eng::ui::DoColor(*g, glowColor_, 0.8f);
}

void Player::ShowRemainingTimeBar() {
  Show(remainingTimeHolder, true);
  // Two running tasks would both subtract the frame time and empty the bar at double speed.
  StopTask(timeBarTask_);
  timeBarTask_ = StartTask(RunTimeBar());
}

// Counts RemainingTime down until it drops below zero. The frame that crosses zero, ending at
// -0.01 for example, is still drawn, and ShowBar clamps it to an empty bar.
eng::Task Player::RunTimeBar() {
  while (TotalTime && RemainingTime && *TotalTime >= 0 && *RemainingTime >= 0) {
    *RemainingTime -= time().deltaTime();
    ShowBar(*RemainingTime, *TotalTime);
    co_await eng::NextFrame{};
  }
}

void Player::ShowBar(float remaining, float total) {
  // A zero total counts as an empty bar, which avoids the division.
  float f = total != 0 ? remaining / total : 0;
  if (f <= 1) {
    Color c = kBarGreen;
    // The limits are strict: 10 of 40 is 0.25 and still yellow, 9 of 40 is 0.225 and red. Above 1
    // the colour is left as it was.
    if (f < 0.5f) c = kBarYellow;
    if (f < 0.25f) {
      c = kBarRed;
      // The bar is redrawn each frame, so the sound is started just when it is not already
      // playing, and for visual seat 0 alone.
      MatchAudioLink* a = audio.get();
      if (VisualSeat == 0 && a && !a->IsPlaying(MatchSound::CountDown))
        a->Play(MatchSound::CountDown, true);
    }
    if (eng::ui::Image* bar = timeBar.get()) bar->SetColor(c);
  }
  eng::ui::RectTransform* bar = remainingTimeBar.get();
  eng::ui::RectTransform* filler = remainingTimeFiller.get();
  if (bar && filler)
    bar->SetSizeWithCurrentAnchors(eng::ui::Axis::Horizontal,
                                   std::max(0.0f, f) * filler->rect().width);
}

void Player::StopCountDown() {
  if (MatchAudioLink* a = audio.get()) a->Stop(MatchSound::CountDown);
}

// Keeps TotalTime and RemainingTime, so ShowRemainingTimeBar can pick the countdown up again;
// HideRemainingTimeBar zeroes both.
void Player::StopRemainingTimeBar() {
  StopTask(timeBarTask_);
  Show(remainingTimeHolder, false);
  StopCountDown();
}

void Player::HideRemainingTimeBar() {
  TotalTime = 0.0f;
  RemainingTime = 0.0f;
  Show(remainingTimeHolder, false);
  // Zeroed times alone would not end RunTimeBar, whose test accepts zero, so the task is stopped
  // as well.
  StopTask(timeBarTask_);
  StopCountDown();
}

void Player::ChangeCards(int cardCount) {
  if (CardsManager* hand = cardsManager.get()) hand->ChangeCards(cardCount, true);
}

void Player::ChangeCards(const std::vector<Card>& cards) {
  if (CardsManager* hand = cardsManager.get()) hand->ChangeCards(cards);
}

void Player::CardDrawn(const Card& card) {
  StopRemainingTimeBar();
  if (CardsManager* hand = cardsManager.get()) hand->CardDrawn(card);
}

void Player::DrawnFromBottom(const Card& card) {
  StopRemainingTimeBar();
  if (CardsManager* hand = cardsManager.get()) hand->CardDrawnFromBottom(card);
}

void Player::BombDrawn(const Card& card, float remainingTime) {
  StopRemainingTimeBar();
  // The hand gets the bomb before the deadline is set, because without a presentation
  // SetBombDeadline may start defusing at once.
  if (CardsManager* hand = cardsManager.get()) hand->CardDrawn(card);
  SetBombDeadline(remainingTime);
}

// A hand that is already Defusing is left alone. For a hand that is not a PlayerCardsManager the
// cast gives null and nothing starts.
void Player::SetBombDeadline(float remainingTime) {
  if (BombPresentationLink* bomb = bombBurnAnimation.get()) {
    bomb->AddSkipDuration(remainingTime);
    return;
  }
  // No presentation to wait for: the local player may defuse now.
  if (auto* local = dynamic_cast<PlayerCardsManager*>(cardsManager.get()))
    if (!local->Defusing) local->StartDefusing();
}

void Player::CardPlayed(const Card& card, Player* target) {
  StopRemainingTimeBar();
  if (CardsManager* hand = cardsManager.get()) hand->CardPlayed(card, target);
  // ShowRemainingTurn may have brought the icon up while the stored count is 0.
  if (remainingTurnCount_ == 0) HideRemainingTurn();
}

void Player::Killed() {
  // Repeated calls get this far too: the burned mark and the scale are set again, while the steps
  // after the isDead_ test happen once.
  Show(Burned, true);
  Rect().SetLocalScale(OriginalScale);
  if (isDead_) return;
  // A saved place in the hierarchy is restored first; the seat then moves on to deadNpcs if there
  // is one, and otherwise stays in the restored parent.
  if (VisualSeat != 0 && HasHierarchyPosition(gameObject())) {
    RestoreParent(gameObject());
    RestoreSiblingIndex(gameObject());
  }
  // The local seat goes there too: first among the table's children it would lie under the
  // felt.
  if (eng::GameObject* dead = deadNpcs.get()) Rect().SetParent(dead, true);
  if (eng::ui::RawImage* burned = burnedAvatar.get()) {
    if (MatchDriverLink* driver = gameplayManager.get())
      burned->SetTexture(driver->GetBurnedAvatar());
  }
  // First place among the siblings draws a dead seat beneath the others under the same parent.
  gameObject().SetAsFirstSibling();
  if (eng::ui::Text* t = remainingTurnDisplayer.get()) t->SetText("");
  // From here on CanBeTargetted ignores the seat.
  isDead_ = true;
  if (CardsManager* hand = cardsManager.get()) hand->Killed();
  if (AvatarHolder* a = avatarHolder.get()) a->gameObject().SetActive(false);
}

void Player::HideBomb() {
  if (BombPresentationLink* bomb = bombBurnAnimation.get()) {
    bomb->Hide();
  } else if (CardsManager* hand = cardsManager.get()) {
    hand->RevealHeldBomb();
  }
}

void Player::ShowConnectionState(bool hasLeftGame, bool isConnected) {
  // Having left outranks the connection: the disconnected icon is hidden whatever isConnected
  // says.
  if (hasLeftGame) {
    Show(leftIcon, true);
    Show(disconnectedIcon, false);
    return;
  }
  Show(disconnectedIcon, !isConnected);
}

void Player::SetAvatarFrame(GameType gameType) {
  eng::ui::Image* frame = avatarFrame.get();
  if (!frame) return;
  if (gameType == GameType::TeamRanked) {
    // Team mates sit opposite each other: visual seats 0 and 2 get the blue frame, other seats the
    // red one.
    bool ours = VisualSeat == 0 || VisualSeat == 2;
    frame->SetSprite(ours ? blueFrame : redFrame);
  } else {
    frame->SetSprite(normalFrame);
  }
}

void Player::ShowGiftButton(bool instant) {
  eng::ui::Button* gift = giftButton.get();
  if (!gift) return;
  gift->gameObject().SetActive(true);
  if (instant) {
    eng::ui::RectTransform::Of(gift->gameObject())->SetLocalScale(1.0f);
    return;
  }
  eng::ui::DoScale(*eng::ui::RectTransform::Of(gift->gameObject()), 1.0f, 0.8f)
      .SetEase(eng::EaseType::OutBack);
}

void Player::DisallowGifting() {
  if (eng::ui::Button* gift = giftButton.get()) gift->gameObject().SetActive(false);
}

void Player::GiftAdded(std::shared_ptr<eng::render::Sprite> sprite) {
  eng::ui::Button* gift = giftButton.get();
  if (!gift) return;
  // A gift that arrives during an earlier one's animation takes over, so that two sequences do not
  // fight over the scale.
  if (giftSequence_) giftSequence_.Kill();
  // The button shows no tint while its picture changes. The final callback puts ColorTint back; if
  // a sequence is killed before that, its successor does it.
  gift->SetTransition(eng::ui::Selectable::Transition::None);
  eng::Handle<eng::ui::Button> button(gift);
  eng::ui::RectTransform& rect = *eng::ui::RectTransform::Of(gift->gameObject());
  giftSequence_ = engine().tweens().CreateSequence();
  giftSequence_.Append(eng::ui::DoScale(rect, 0.0f, 0.8f).SetEase(eng::EaseType::InBack));
  // The picture and its size are swapped at scale zero, where the change cannot be seen.
  giftSequence_.AppendCallback([button, sprite = std::move(sprite)] {
    eng::ui::Button* b = button.get();
    if (!b) return;
    if (auto* image = b->gameObject().GetComponent<eng::ui::Image>()) {
      image->SetSprite(sprite);
      image->SetNativeSize();
    }
  });
  giftSequence_.Append(eng::ui::DoScale(rect, 1.0f, 0.8f).SetEase(eng::EaseType::OutBack));
  giftSequence_.AppendCallback([button] {
    if (eng::ui::Button* b = button.get())
      b->SetTransition(eng::ui::Selectable::Transition::ColorTint);
  });
  giftSequence_.SetTarget(&rect).SetLink(rect.AliveToken());
}

void Player::CanBeTargetted(Action onClick) {
  if (isDead_) return;
  eng::ui::Button* icon = targetIcon.get();
  if (!icon) return;
  icon->gameObject().SetActive(true);
  // Old listeners go first, otherwise one tap would also run the actions of earlier targetings.
  icon->onClick().RemoveAllListeners();
  icon->onClick().AddListener(std::move(onClick));
}

void Player::CantBeTargetted() {
  if (eng::ui::Button* icon = targetIcon.get()) icon->gameObject().SetActive(false);
}

void Player::DuplicateAndAddToHand(CardHolder& holder) {
  CardsManager* hand = cardsManager.get();
  if (!hand) return;
  CardHolder* copy = hand->CopyCardDetails(holder);
  // A copy for which CheckForBomb answers true is not added to the hand here.
  if (copy && !hand->CheckForBomb(*copy)) hand->AddToHandAnimation(copy, 0);
}

void Player::VoiceAmplitudeUpdated(float amplitude) {
  eng::ui::RectTransform* v = voiceAmplitudeVisualizer.get();
  if (!v) return;
  // Muted means zero, below the minAmplitudeScale that an unmuted but silent voice gets.
  if (voiceMuted_) {
    v->SetLocalScale({0, 0, v->localScale().z});
    return;
  }
  // Maps 0.005 to 0.1 onto 0 to 1 and clamps what lies outside. An amplitude of 0.0525 gives t =
  // 0.5, and with a minAmplitudeScale of 0.4 the scale becomes 0.4 + 0.6 * 0.5 = 0.7.
  float t = std::clamp((amplitude - 0.005f) / 0.095f, 0.0f, 1.0f);
  float s = minAmplitudeScale + (1 - minAmplitudeScale) * t;
  v->SetLocalScale({s, s, v->localScale().z});
}

void Player::ToggleMuteVoice() {
  if (VisualSeat == 0) return;
  voiceMuted_ = !voiceMuted_;
  OnMuteStateChanged.Invoke(VoiceId, voiceMuted_);
  Show(voiceIsMuted, voiceMuted_);
  // Comes after the flag has flipped, so muting shrinks the visualizer to zero and unmuting brings
  // it back to minAmplitudeScale without waiting for the next amplitude.
  VoiceAmplitudeUpdated(0);
}

void Player::ToggleMute() {
  if (VisualSeat == 0) return;
  // Independent of voiceMuted_: this flag holds back stickers and messages, not the voice.
  muted_ = !muted_;
  Show(isMutedIcon, muted_);
  // The label names what the next press will do, not the current state.
  if (eng::ui::Text* t = muteButtonText.get())
    t->SetText(std::string(muted_ ? Names::UnMute() : Names::Mute()));
}

void Player::SendFriendRequest() {
  SeatFriendsLink* friends = friendRepo.get();
  if (!friends) return;
  // The button is switched off when the reply comes, whether it reports success or an error.
  // Without a notice to show it, success goes to the log.
  friends->RequestFriendship(
      Id, eng::BindAlive(this, [](Player* seat, ResultCode code) {
        if (code != ResultCode::Ok) {
          RaiseError(ErrorDisplayer::CurrentErrorSink(),
                     std::string(Names::HttpUnknownError()) + ResultCodeName(code),
                     ErrorType::Close);
        } else if (Notice* notice = ErrorDisplayer::InstanceOrNull()
                                        ? ErrorDisplayer::InstanceOrNull()->Notice()
                                        : nullptr) {
          notice->Announcement(Names::RequestSent(), {});
        } else {
          eng::Log::Info(std::string(Names::RequestSent()));
        }
        if (eng::ui::Button* b = seat->addFriendButton.get()) b->SetInteractable(false);
      }));
}

eng::ui::Vec3 Player::BubblePosition() const {
  if (eng::ui::RectTransform* at = stickerStartPos.get()) return at->position();
  return Rect().position();
}

void Player::StickerPlayed(int id) {
  if (muted_) return;
  StickerPanelLink* panel = stickerPanel.get();
  std::optional<StickerInfo> sticker = panel ? panel->FindSticker(id) : std::nullopt;
  SpeechBubbleLink* bubble = stickerDisplayer.get();
  if (!sticker || !bubble) {
    eng::Log::Info("sticker " + std::to_string(id) + " on seat " + std::to_string(VisualSeat));
    return;
  }
  // Ids above kMaxStickerId play as animations for the sticker's own duration; the others appear
  // as text for a fixed time.
  if (id > kMaxStickerId) {
    bubble->PlayStickerAnimation(id, BubblePosition(), sticker->duration);
  } else {
    bubble->PlayStickerText(sticker->text, BubblePosition(), kStickerTextSeconds);
  }
}

void Player::MessageSent(const std::string& message) {
  // Beginner tables hold back messages but not stickers, for which StickerPlayed tests muted_
  // alone.
  if (muted_ || tableType == TableType::Beginner) return;
  if (SpeechBubbleLink* bubble = stickerDisplayer.get())
    bubble->PlayMessageAnimation(message, BubblePosition(), kMessageSeconds);
}

void Player::SetVacant(bool vacant) {
  vacant_ = vacant;
  gameObject().SetActive(!vacant);
  // The hand has its own object, which is switched along with the seat.
  if (CardsManager* hand = cardsManager.get()) hand->gameObject().SetActive(!vacant);
}

bool Player::HasOptionsMenu() const {
  return toggleOptionsObject && tableType != TableType::Bot;
}

// Compares the topmost object under the touch with the avatar and its children, so something lying
// over the avatar keeps the touch from counting.
bool Player::TouchIsOnAvatar() const {
  AvatarHolder* a = avatarHolder.get();
  eng::ui::EventSystem* events = eng::ui::EventSystem::Find(engine());
  if (!a || !events) return false;
  eng::GameObject* hit = events->RaycastTop(events->GetTouchPosition());
  eng::GameObject& node = a->gameObject();
  return hit && (hit == &node || hit->IsChildOf(&node));
}

void Player::OnPointerDown(eng::ui::PointerEventData&) {
  if (!HasOptionsMenu()) return;
  thisIsTouched_ = TouchIsOnAvatar();
  // Arms the toggle for the release, where OnPointerUp carries it out and disarms it.
  if (thisIsTouched_) toggleOnRelease_ = true;
}

eng::Task Player::ClearTouchNextFrame() {
  // The flag outlives the release by a frame, so code that runs later in the same frame still sees
  // the touch.
  co_await eng::NextFrame{};
  thisIsTouched_ = false;
}

void Player::OnPointerUp(eng::ui::PointerEventData&) {
  if (!HasOptionsMenu()) return;
  StartTask(ClearTouchNextFrame());
  if (toggleOnRelease_) {
    ToggleOptions();
    toggleOnRelease_ = false;
  }
}

void Player::ToggleOptions() {
  eng::GameObject* menu = toggleOptionsObject.get();
  if (!menu) return;
  // A closing animation cut off here no longer reaches its callback, which would switch off the
  // menu being reopened.
  if (menuSequence_) menuSequence_.Kill();
  eng::ui::RectTransform& rect = *eng::ui::RectTransform::Of(*menu);
  eng::Handle<eng::GameObject> node(menu);
  menuSequence_ = engine().tweens().CreateSequence();
  if (!playerOptionsEnabled_) {
    menu->SetActive(true);
    rect.SetLocalScale(0.0f);
    menuSequence_.Append(eng::ui::DoScale(rect, 1.0f, 0.4f).SetEase(eng::EaseType::OutBack));
  } else {
    rect.SetLocalScale(1.0f);
    menuSequence_.Append(eng::ui::DoScale(rect, 0.0f, 0.4f).SetEase(eng::EaseType::InBack));
    // The menu stays active until it has shrunk away; the handle covers a menu that is gone by
    // then.
    menuSequence_.AppendCallback([node] {
      if (eng::GameObject* m = node.get()) m->SetActive(false);
    });
  }
  menuSequence_.SetTarget(&rect).SetLink(rect.AliveToken());
  // Flips at once, not at the end of the animation, so a tap in mid-animation reverses the
  // direction, and Update stops testing touches as soon as closing begins.
  playerOptionsEnabled_ = !playerOptionsEnabled_;
}

}  // namespace brimble
