// The auto-player's table talk and its way out through the result window.
#include "app/match_autoplay.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/startup/start_up.h"
#include "foundation/ui/names.h"
#include "match/engine/player.h"

namespace brimble {

namespace {

bool Up(const eng::Component* c) {
  return c && c->gameObject().activeInHierarchy();
}

// Outlives the match scene: it accepts what the menu's start-up asks to confirm (the picture
// download of a fresh guest), and once the start-up has finished, its picture, then the end.
class MenuWatcher : public eng::Component {
 public:
  std::function<void(const std::string& name)> capture;
  void Start() override { StartTask(Watch()); }

 private:
  void Confirm() {
    for (eng::ui::Button* b : engine().FindObjectsOfType<eng::ui::Button>())
      for (eng::ui::Text* t : b->gameObject().GetComponentsInChildren<eng::ui::Text>())
        if (t->text() == Names::Confirm() && b->interactable()) {
          b->onClick().Invoke();
          return;
        }
  }
  eng::Task Watch() {
    for (;;) {
      co_await eng::Seconds{0.5};
      bool finished = false;
      for (StartUp* s : engine().FindObjectsOfType<StartUp>(true))
        finished = finished || s->stage() == StartUp::Stage::Finished;
      if (!finished) {
        Confirm();
        continue;
      }
      co_await eng::Seconds{1.5};
      eng::Log::Info("auto-player is back at the menu");
      if (capture) capture("menu-after-match");
      co_await eng::NextFrame{};
      engine().Quit();
      co_return;
    }
  }
};

}  // namespace

bool MatchAutoPlayer::Talk(GameplayManager& d) {
  if (!d.giftingReady() || d.MatchEnded()) return false;
  const TableTalkParts& t = talk.talk;
  switch (talkStep_) {
    case 0: {
      // A gift at the first opponent's seat, through its gift button and the chooser.
      Player* target = table.seats[1];
      if (!target || target->IsDead() || !target->giftButton) {
        talkStep_ = 2;
        return false;
      }
      Click(target->giftButton.get());
      ++talkStep_;
      return true;
    }
    case 1: {
      if (!Up(t.chooser)) return false;
      if (!Shot("match-gift-chooser", 0.5)) return true;
      for (const auto& g : t.chooser->Gifts)
        if (GiftView* view = g.get(); view && view->type == GiftType::Soda)
          Click(view->button.get());
      ++talkStep_;
      return true;
    }
    case 2: {
      GiftAnimationController* flights =
          t.gifting ? t.gifting->giftAnimationController.get() : nullptr;
      bool flying = false;
      if (flights)
        for (const auto& g : flights->generatedGifts()) flying = flying || (g && g->IsPlaying);
      if (!flying) return false;
      if (!Shot("match-gift-flight", 0.4)) return false;
      ++talkStep_;
      return false;
    }
    case 3:
      // A text sticker from the panel (its buttons work from the frame after it opens).
      Click(t.stickerButton);
      ++talkStep_;
      return true;
    case 4:
      if (Up(t.stickerPanel))
        if (Sticker* s = t.stickerPanel->FindStickerView(1)) Click(s->button());
      ++talkStep_;
      return true;
    case 5:
      // A line typed into the free chat, tags and all, once the send lock is over.
      if (!t.chatButton || !t.chatButton->interactable()) return false;
      Click(t.chatButton);
      ++talkStep_;
      return true;
    case 6:
      if (ChatBox* box = t.freeChat; box && box->InputField && box->SubmitButton) {
        box->InputField->SetText("<b>سلام</b> به همه");
        Click(box->SubmitButton.get());
      }
      ++talkStep_;
      return true;
    case 7: {
      for (Player* seat : table.seats)
        if (auto* bubble = seat->gameObject().GetComponentInChildren<StickerDisplayer>(true);
            bubble && bubble->bubble && bubble->bubble->activeInHierarchy()) {
          if (Shot("match-speech-bubble", 0.6)) ++talkStep_;
          return false;
        }
      return false;
    }
    default:
      return false;
  }
}

bool MatchAutoPlayer::LeaveFromResult(GameplayManager& d) {
  GameResult* result = talk.end.result;
  if (!Up(result)) return false;
  if (!Shot("match-result", 1.5)) return true;
  if (!d.Leaving()) {
    Click(talk.end.backToMenu);
    if (quitAtMenu && d.Leaving()) {
      eng::GameObject* watcher = engine().CreateObject("MenuWatcher");
      engine().DontDestroyOnLoad(watcher);
      watcher->AddComponent<MenuWatcher>()->capture = capture;
    }
  }
  if (quitAfterLeaving && d.Leaving()) {
    eng::Log::Info("auto-player leaves the ended match");
    engine().Quit();
  }
  return true;
}

}  // namespace brimble
