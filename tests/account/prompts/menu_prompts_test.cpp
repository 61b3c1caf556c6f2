/*
 * Checks three menu prompts, the notification reminder, the voice switch and the terms popup, with
 * a fake device and a simulated server behind them. The fixture builds the popups, joins them to
 * one another and sends their errors to a list that tests can read. A test presses a button
 * through its click event, runs frames or pending calls so that the effects arrive, then compares
 * what is on screen with what was stored, requested or posted. Device, prefs and error list last
 * for a whole test, so loops over cases clear what an earlier case left.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/menu_world_fixture.h"
#include "account/prompts/prompts_views.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/player/game_data_models.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "foundation/ui/popups/popup_button.h"
#include "foundation/ui/popups/popup_parts.h"
#include "foundation/ui/popups/popup_views.h"

namespace brimble::testing {
namespace {

namespace routes = standin::prompts_routes;
using Handler = NotificationRequestHandler;

// A settings popup with the voice switch and the reminder, its notification question and the
// terms popup, as the menu lays them out, against the prompts world.
class MenuPromptsTest : public MenuWorldFixture {
 protected:
  void SetUp() override {
    MenuWorldFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* asks = eng::ui::CreateUiObject(Canvas(), "NotificationRequestHandler");
    notifications = asks->AddComponent<Handler>();
    notifications->device = &device;
    // The handler is reached through a callable that returns the fixture's recorder, so an error
    // lands in errors.shown instead of opening a popup.
    notifications->errorHandler = [this] { return &errors; };
    settingsRoot = popup_parts::ModalRoot(Canvas(), "Settings", style);
    settingsRoot->AddComponent<PopupBehaviour>();
    settings = AddPromptSettings(*popup_parts::Box(*settingsRoot, {860, 560}, style), style,
                                 *notifications);
    terms = BuildTermsPopup(Canvas(), style);
    terms.rules->errorHandler = [this] { return &errors; };
    data = Canvas().AddComponent<GameDataManager>();
    terms.rules->gameDataManager = data;
    // The two sides point at each other: data shows this panel when its rules are not accepted,
    // and the panel writes an acceptance back into data.
    data->rulesPanel = &terms.rules->gameObject();
    question = BuildConfirmationPopup(*settingsRoot, style);
    notifications->confirmationPopup = question;
  }

  // Null counts as not shown. The whole chain of parents must be active too, so the question,
  // which is built under the settings root, also counts as hidden while the settings are closed.
  static bool Shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }
  void OpenSettings() {
    settingsRoot->SetActive(true);
    Frame();
  }
  // Runs a full second rather than one frame, so that anything still moving ends before the next
  // opening.
  void CloseSettings() {
    settingsRoot->SetActive(false);
    Run(1);
  }
  // The knob's place is read from its horizontal anchor: 1 is the right end, voice on, and 0 the
  // left end, voice off.
  float KnobAt() const { return settings.voice->slider->anchorMin().x; }

  Handler* notifications = nullptr;
  eng::GameObject* settingsRoot = nullptr;
  PromptSettingsParts settings;
  TermsParts terms;
  GameDataManager* data = nullptr;
  ConfirmationPopup* question = nullptr;
};

// The cases sit on both sides of the limit: level 32 does not ask and 33 does, unless the
// permission is already held. An empty level stands for a device that is not Android.
TEST_F(MenuPromptsTest, TheReminderAsksOnlyWhereTheSystemWantsAPermissionNotYetGiven) {
  struct Case {
    const char* name;
    std::optional<int> sdk;
    bool granted;
    bool asks;
  };
  const Case cases[] = {
      {"Android 12", 32, false, false},         {"not Android", std::nullopt, false, false},
      {"Android 13, granted", 33, true, false}, {"Android 13", 33, false, true},
      {"Android 14", 34, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.sdkLevel = c.sdk;
    // The device is shared by all cases. Without this, the permission given in the "Android 13,
    // granted" case would still be held in the next one, which expects to be asked.
    device.grantedPermissions.clear();
    if (c.granted) device.grantedPermissions.emplace(Handler::kPermission);
    device.requestedPermissions.clear();
    OpenSettings();
    settings.reminder->onClick().Invoke();
    Frame();
    EXPECT_EQ(Shown(&question->gameObject()), c.asks);
    EXPECT_TRUE(device.requestedPermissions.empty());  // nothing before the player confirms
    if (c.asks) {
      EXPECT_EQ(question->confirmationTextHolder->text(),
                std::string(Names::DailyRewardNotificationPrompt()));
      EXPECT_EQ(question->buttonTextHolder->text(), std::string(Names::Confirm()));
      EXPECT_EQ(question->confirmButton->gameObject().GetComponent<eng::ui::Image>()->sprite(),
                question->greenButtonSprite);
      // The question is put away without pressing confirm, so no permission is requested and the
      // next case starts with it hidden.
      question->gameObject().SetActive(false);
      Run(1);
    }
    // Showing the question is not enough to count as prompted; the flag is stored once the player
    // confirms, as the next test checks.
    EXPECT_FALSE(prefs.WasPromptedForNotificationRequest());
    CloseSettings();
  }
}

// The system's answer is not handed to the handler directly. It waits from the confirmation until
// the app has the focus again, and only then looks at whether the permission was given.
TEST_F(MenuPromptsTest, BackFromTheSystemsDialogARefusalShowsTheHintOnceAndAGrantNothing) {
  device.sdkLevel = 33;
  OpenSettings();
  // The second pass begins with the prompted flag already stored by the first, so it also shows
  // that the flag does not keep PromptNotificationRequest from asking again.
  for (bool grant : {true, false}) {
    SCOPED_TRACE(grant ? "granted" : "refused");
    errors.shown.clear();
    device.grantedPermissions.clear();
    device.requestedPermissions.clear();
    device.grantOnRequest = grant;
    // Losing and regaining focus before anything was asked shows nothing.
    notifications->OnApplicationFocus(false);
    notifications->OnApplicationFocus(true);
    notifications->PromptNotificationRequest();
    Frame();
    ClickEvent(*question->confirmButton).Invoke();
    Run(1);
    // Asserted rather than expected, because the next line reads the first element.
    ASSERT_EQ(device.requestedPermissions.size(), 1u);
    EXPECT_EQ(device.requestedPermissions[0], Handler::kPermission);
    EXPECT_TRUE(prefs.WasPromptedForNotificationRequest());
    EXPECT_TRUE(notifications->waitingForUser);
    EXPECT_FALSE(Shown(&question->gameObject()));

    notifications->OnApplicationFocus(false);  // the dialog takes the focus
    // Losing the focus must not end the wait: the system's dialog causes that loss itself, before
    // the player has answered.
    EXPECT_TRUE(notifications->waitingForUser);
    notifications->OnApplicationFocus(true);
    // A second loss and return of focus after the wait has ended. If the wait were not cleared by
    // the first return, a refusal would add its hint twice and the count below would be 2.
    notifications->OnApplicationFocus(false);
    notifications->OnApplicationFocus(true);
    EXPECT_FALSE(notifications->waitingForUser);
    if (grant) {
      EXPECT_TRUE(errors.shown.empty());
    } else {
      ASSERT_EQ(errors.shown.size(), 1u);
      EXPECT_EQ(errors.shown[0].message,
                std::string(Names::NotificationPermissionRequestWasDenied()));
      EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
    }
  }
}

TEST_F(MenuPromptsTest, TheVoiceSwitchStoresItsStateAndShowsTheStoredOneWhenOpened) {
  // A fresh install has nothing stored: voice on.
  OpenSettings();
  ToggleVoice& voice = *settings.voice;
  EXPECT_TRUE(voice.voiceIsActive);
  EXPECT_EQ(voice.stateText->text(), std::string(Names::Active()));
  EXPECT_EQ(voice.stateText->color(), (eng::ui::Color{0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(KnobAt(), 1);
  // A pivot a tenth of the width beyond the knob's own edge keeps the knob that far inside the end
  // of its track, given an anchored position of zero. The left end mirrors it with -0.1.
  EXPECT_FLOAT_EQ(voice.slider->pivot().x, 1.1f);

  settings.voice->toggleButton->onClick().Invoke();
  // The stored number runs against its key's name: 1 means the voice is off, and IsVoiceActive
  // turns it round. Keep that sense, or settings already stored would flip.
  EXPECT_EQ(store.GetInt("VoiceIsActive"), 1);
  EXPECT_FALSE(prefs.IsVoiceActive());
  // No frame has run since the tap, so the text and its colour must change within the click
  // itself; only the knob and the icon take time.
  EXPECT_EQ(voice.stateText->text(), std::string(Names::InActive()));
  EXPECT_EQ(voice.stateText->color(), (eng::ui::Color{0.5f, 0.5f, 0.5f, 1}));
  // The knob slides to the left end over 0.4 s; the icon greys in half that.
  Run(0.2, 0.02);
  // Halfway through the 0.4 s slide. The wide bounds only ask that the knob has left one end and
  // not reached the other, whatever the easing.
  EXPECT_GT(KnobAt(), 0.05f);
  EXPECT_LT(KnobAt(), 0.95f);
  EXPECT_EQ(voice.greyMicEffect->color(), (eng::ui::Color{0.5f, 0.5f, 0.5f, 1}));
  // Brings the total to 0.5 s, past the end of the slide, so the end values can be compared
  // exactly.
  Run(0.3, 0.02);
  EXPECT_FLOAT_EQ(KnobAt(), 0);
  EXPECT_FLOAT_EQ(voice.slider->anchorMax().x, 0);
  EXPECT_FLOAT_EQ(voice.slider->pivot().x, -0.1f);
  CloseSettings();

  // Turned back on elsewhere: the settings show it at once, without a slide.
  prefs.SetVoiceState(true);
  OpenSettings();
  EXPECT_TRUE(voice.voiceIsActive);
  // One frame has passed since the opening, so standing exactly at the end rules out a slide that
  // is still under way.
  EXPECT_FLOAT_EQ(KnobAt(), 1);
  EXPECT_EQ(voice.greyMicEffect->color(), eng::ui::Color::White());
  CloseSettings();
  prefs.SetVoiceState(false);
  OpenSettings();
  EXPECT_FLOAT_EQ(KnobAt(), 0);
  EXPECT_EQ(voice.stateText->text(), std::string(Names::InActive()));
}

TEST_F(MenuPromptsTest, TheTermsShowWhileNotAcceptedAndAnAcceptanceIsKept) {
  // The server's account and the held data are both set to not accepted: the held flag makes
  // UpdateRules show the panel, and the server's flag lets the check below prove that the request
  // changed it.
  state->Update(accountId, [](standin::WorldAccount& a) { a.rulesAccepted = false; });
  data->GameData.AccountDetails.IsRulesAccepted = false;
  data->UpdateRules();
  Frame();
  ASSERT_TRUE(Shown(&terms.rules->gameObject()));
  terms.accept->onClick().Invoke();
  ASSERT_TRUE(RunCalls());
  Run(1);
  EXPECT_EQ(Count("POST", routes::kAcceptRules), 1u);
  // The call has nothing to tell but the acceptance itself, so its body is a JSON null and not an
  // empty string.
  EXPECT_EQ(Requests("POST", routes::kAcceptRules)[0].body, "null");
  EXPECT_TRUE(errors.shown.empty());
  EXPECT_FALSE(Shown(&terms.rules->gameObject()));
  EXPECT_TRUE(state->Account(accountId)->rulesAccepted);
  EXPECT_TRUE(data->GameData.AccountDetails.IsRulesAccepted);
  // The copy kept in the prefs must change along with the one in memory, or the two would disagree
  // about the acceptance.
  EXPECT_TRUE(prefs.GetStoredGameData<GameDataResponseModel>()->AccountDetails.IsRulesAccepted);
  // The held data now say accepted: a later application shows nothing.
  data->UpdateRules();
  Frame();
  EXPECT_FALSE(Shown(&terms.rules->gameObject()));
}

TEST_F(MenuPromptsTest, ARefusedAcceptanceOffersARestartAndAFailedOneTriesAgain) {
  data->GameData.AccountDetails.IsRulesAccepted = false;
  // A non-zero code is an answer that refuses: its message is shown as it came, with a restart.
  // The dropped reply further down is no answer at all and offers another try instead.
  Answer("POST", routes::kAcceptRules, standin::Reply::Envelope(7, "قوانین تغییر کرده است"));
  data->UpdateRules();
  Frame();
  terms.accept->onClick().Invoke();
  ASSERT_TRUE(RunCalls());
  Run(1);
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, "قوانین تغییر کرده است");
  EXPECT_EQ(errors.shown[0].type, ErrorType::Restart);
  EXPECT_TRUE(Shown(&terms.rules->gameObject()));
  EXPECT_FALSE(data->GameData.AccountDetails.IsRulesAccepted);

  errors.shown.clear();
  Answer("POST", routes::kAcceptRules, standin::Reply::Dropped());
  terms.accept->onClick().Invoke();
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::ConnectionError);
  EXPECT_TRUE(Shown(&terms.rules->gameObject()));
  // Registering the world again replaces the dropped reply with its working route. Clearing the
  // requests then makes the count below cover the retry alone.
  prompts->Register(server, prompts);
  server.ClearRequests();
  // The retry repeats the request by itself, without another tap on accept.
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  Run(1);
  EXPECT_EQ(Count("POST", routes::kAcceptRules), 1u);
  EXPECT_FALSE(Shown(&terms.rules->gameObject()));
  EXPECT_TRUE(state->Account(accountId)->rulesAccepted);
}

}  // namespace
}  // namespace brimble::testing
