// The server base the REST client chooses at start, and the debug console's state with it.
#include "net_fixture.h"

namespace brimble::testing {
namespace {

struct RecordingConsole : DebugConsole {
  bool active = false;
  bool popup = false;
  bool logWindow = false;
  void SetActive(bool a) override { active = a; }
  void SetFloatingPopup(bool on) override { popup = on; }
  void SetLogWindowShown(bool shown) override { logWindow = shown; }
};

class BuildState : public NetFixture {};

TEST_F(BuildState, DeveloperOverrideChoosesBaseAndConsole) {
  RecordingConsole console;
  handler->debugConsole = &console;
  handler->developerAccount = "dev@studio.test";
  const std::string base = api.mainIp;
  struct Case {
    const char* name;
    std::string testIp;
    std::string email;
    std::string mainUrl;
    bool popup;
    bool logWindow;
  };
  const Case cases[] = {
      {"no override", "", "", base, false, false},
      {"override equal to the base", base, "", base, false, false},
      {"another server", "https://10.0.0.5/", "", "https://10.0.0.5/", true, false},
      // Tokens never go to a developer server in the clear, except on this device.
      {"another server without https", "http://10.0.0.5/", "", base, false, false},
      {"a local server", "http://localhost:5000/", "", "http://localhost:5000/", true, false},
      // Typing the developer account's address into the sign-in panel unlocks nothing.
      {"developer account typed", "", "dev@studio.test", base, false, false},
      {"developer account typed on another server", "https://10.0.0.5/", "dev@studio.test",
       "https://10.0.0.5/", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console = RecordingConsole{};
    prefs.SetTestIp(c.testIp);
    prefs.SaveEmail(c.email);
    handler->SetBuildState();
    EXPECT_EQ(api.mainUrl, c.mainUrl);
    EXPECT_TRUE(console.active);
    EXPECT_EQ(console.popup, c.popup);
    EXPECT_EQ(console.logWindow, c.logWindow);
  }
}

TEST_F(BuildState, DirectoryBaseReplacesTheDefaultOnce) {
  const std::string base = api.mainIp;
  EXPECT_FALSE(handler->SetNewApi(base));
  EXPECT_TRUE(handler->SetNewApi("https://other.example/"));
  EXPECT_EQ(api.mainUrl, "https://other.example/");
  EXPECT_FALSE(handler->SetNewApi("https://other.example/"));

  prefs.SetTestIp("https://10.0.0.5/");  // a developer override still wins
  handler->SetBuildState();
  EXPECT_EQ(api.mainUrl, "https://10.0.0.5/");
}

}  // namespace
}  // namespace brimble::testing
