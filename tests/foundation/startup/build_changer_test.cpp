// The developer server switch: the hold gesture, the address field and its checks, the gate of
// builds made for development, and the version label.
#include "foundation/startup/build_changer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/text.h"
#include "foundation/net/server_address.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/version_displayer.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/buttons/button_fixture.h"
#include "foundation/ui/errors/error_handler.h"

namespace brimble {
namespace {

using eng::ui::Vec2;

constexpr const char* kDefault = "https://game.example.org/";
constexpr const char* kTest = "https://test.example.org/";
const Vec2 kTargets[3] = {{0, 600}, {0, 0}, {0, -600}};
const Vec2 kElsewhere{400, 300};

// An error popup that keeps what it was asked to show.
class RecordingErrors : public ErrorHandler {
 public:
  using ErrorHandler::ShowErrorMessage;
  void ShowErrorMessage(std::string_view message, ErrorType type, std::function<void()>,
                        std::function<void()>) override {
    shown.push_back({std::string(message), type});
  }
  struct Shown {
    std::string message;
    ErrorType type;
  };
  std::vector<Shown> shown;
};

class BuildChangerTest : public testing::ButtonFixture {
 protected:
  BuildChangerTest() {
    engine.scenes().Register(0, [this](eng::Scene&) { ++restarts; });
    eng::GameObject* root = Node(nullptr, "StartUp", {0, 0}, {1080, 2520});
    eng::ui::Graphic* targets[3];
    for (int i = 0; i < 3; ++i)
      targets[i] = Node(root, "Target" + std::to_string(i), kTargets[i], {300, 200})
                       ->AddComponent<eng::ui::Image>();
    panel = Node(root, "IpInput", {0, 0}, {900, 500});
    eng::GameObject* fieldNode = Node(panel, "Field", {0, 100}, {800, 100});
    fieldNode->AddComponent<eng::ui::Image>();
    field = fieldNode->AddComponent<eng::ui::InputField>();
    field->SetTextComponent(
        Node(fieldNode, "Text", {0, 0}, {800, 100})->AddComponent<eng::ui::Text>());
    submit = MakeButton(panel, "Submit", {0, -150});
    errors = Node(nullptr, "Errors", {0, 0}, {10, 10})->AddComponent<RecordingErrors>();

    changer = root->AddComponent<BuildChanger>();
    changer->firstObjectToHit = targets[0];
    changer->secondObjectToHit = targets[1];
    changer->thirdObjectToHit = targets[2];
    changer->ipInput = panel;
    changer->input = field;
    changer->submitButton = submit;
    changer->errorHandler = errors;
    changer->defaultServer = kDefault;
    changer->testServer = kTest;
    changer->enabled = true;
    Frames(1);
  }

  // Holds a finger on `at` for `seconds`, then lifts it; a frame passes after the lift.
  void Hold(Vec2 at, double seconds) {
    Press(at);
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    Frames(frames);
    Release(at);
    Frames(1);
  }
  void HoldSixTimes() {
    for (int i = 0; i < 6; ++i) Hold(kTargets[i % 3], 0.3);
    Frames(1);  // the field opens on the frame after the sixth hold
  }
  void Submit(const std::string& text) {
    field->SetText(text);
    Press({0, -150});
    Release({0, -150});
    Frames(2);
  }

  eng::MemoryKeyValueStore store;
  LocalTime localTime;
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, nullptr}};
  eng::GameObject* panel = nullptr;
  eng::ui::InputField* field = nullptr;
  CustomButton* submit = nullptr;
  RecordingErrors* errors = nullptr;
  BuildChanger* changer = nullptr;
  int restarts = 0;
};

TEST_F(BuildChangerTest, SixLongHoldsOnTheTargetsInTurnOpenTheField) {
  EXPECT_FALSE(panel->activeSelf());
  for (int i = 0; i < 5; ++i) {
    Hold(kTargets[i % 3], 0.3);
    EXPECT_EQ(changer->state, i + 1);
  }
  EXPECT_FALSE(panel->activeSelf());
  Hold(kTargets[2], 0.3);
  EXPECT_EQ(changer->state, 6);
  Frames(1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(changer->state, 0);
}

TEST_F(BuildChangerTest, AShortHoldOrATouchElsewhereStartsTheCountAgain) {
  struct Case {
    const char* name;
    Vec2 at;
    double seconds;
  };
  const Case cases[] = {
      {"a hold of 0.2 s on the expected target", kTargets[2], 0.2},
      {"a touch outside the expected target", kElsewhere, 0.3},
      // The first target would begin a new count of one.
      {"a hold on the second target", kTargets[1], 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    changer->state = 0;
    for (int i = 0; i < 5; ++i) Hold(kTargets[i % 3], 0.3);
    ASSERT_EQ(changer->state, 5);
    Hold(c.at, c.seconds);
    EXPECT_EQ(changer->state, 0);
    EXPECT_FALSE(panel->activeSelf());
  }
}

TEST_F(BuildChangerTest, TheFieldOpensWithTheDefaultServerOrTheTestServerOverIt) {
  struct Case {
    const char* stored;
    const char* offered;
  };
  const Case cases[] = {
      {"", kDefault}, {"https://other.example.org/", kDefault}, {kDefault, kTest}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    prefs.SetTestIp(c.stored);
    panel->SetActive(false);
    HoldSixTimes();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(field->text(), c.offered);
  }
}

TEST_F(BuildChangerTest, ARefusedAddressSaysWhyAndKeepsTheFieldOpen) {
  HoldSixTimes();
  struct Case {
    const char* address;
    std::string message;
  };
  const Case cases[] = {
      {"game.example.org", "Please enter a valid URL"},
      {"ftp://game.example.org/", "Please enter a valid URL"},
      {"http://game.example.org/", BuildChanger::RefusalMessage(ServerAddressRefusal::PlainHttp)},
      {"https:///api/", BuildChanger::RefusalMessage(ServerAddressRefusal::NoHost)},
      {"https://game.example.org:99999/",
       BuildChanger::RefusalMessage(ServerAddressRefusal::BadPort)},
      {"https://me:secret@game.example.org/",
       BuildChanger::RefusalMessage(ServerAddressRefusal::UserInfo)},
      // Merely containing "http" is not an address.
      {"see http docs", "Please enter a valid URL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    errors->shown.clear();
    Submit(c.address);
    ASSERT_EQ(errors->shown.size(), 1u);
    EXPECT_EQ(errors->shown[0].message, c.message);
    EXPECT_EQ(errors->shown[0].type, ErrorType::Close);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(prefs.GetTestIp(), "");
  }
  Frames(2);
  EXPECT_EQ(restarts, 0);
}

TEST_F(BuildChangerTest, AnAcceptedAddressIsStoredAsABaseAndRestartsAtSceneZero) {
  struct Case {
    const char* address;
    const char* stored;
  };
  const Case cases[] = {
      {"https://10.0.0.5:8443/", "https://10.0.0.5:8443/"},
      {"https://dev.example.org", "https://dev.example.org/"},  // routes are appended to it
      {"http://127.0.0.1:5000/", "http://127.0.0.1:5000/"},
      {"http://[::1]:5000", "http://[::1]:5000/"},
  };
  int expectedRestarts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    HoldSixTimes();
    Submit(c.address);
    EXPECT_TRUE(errors->shown.empty());
    EXPECT_EQ(prefs.GetTestIp(), c.stored);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(restarts, ++expectedRestarts);
  }
}

TEST_F(BuildChangerTest, OutsideADevelopmentBuildTheGestureDoesNothing) {
  changer->enabled = false;
  HoldSixTimes();
  Frames(2);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(changer->state, 0);
  // Even an address typed somehow is not taken.
  changer->ChangeIpState();
  field->SetText("https://dev.example.org/");
  changer->ChangeIpState();
  EXPECT_EQ(prefs.GetTestIp(), "");
  Frames(2);
  EXPECT_EQ(restarts, 0);
}

TEST(VersionDisplayerTest, TheFirstLabelShowsTheVersionAndTheSecondTheCommit) {
  eng::Engine engine;
  eng::GameObject* root = engine.CreateObject("Version");
  eng::ui::Text* version = root->CreateChild("Version")->AddComponent<eng::ui::Text>();
  eng::ui::Text* commit = root->CreateChild("Commit")->AddComponent<eng::ui::Text>();
  auto* displayer = root->AddComponent<VersionDisplayer>();
  displayer->version = "1.4.2";
  displayer->commit = "0123abcd4567";
  engine.Step(1.0 / 60);
  EXPECT_EQ(version->text(), "v 1.4.2");
  EXPECT_EQ(commit->text(), "0123abcd4567");
}

}  // namespace
}  // namespace brimble
