// Scene 0's start-up chain from a cold start, against the stand-in's default world over real
// sockets: one row per server behaviour, each on a fresh device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "account/profile/change_name.h"
#include "app_run.h"
#include "foundation/player/levelup_animation.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/ui/names.h"
#include "standin/hub.h"

namespace brimble::testing {
namespace {

using standin::Reply;
namespace routes = standin::routes;

// Servers a row points the app at besides the world: a base whose start-up data fails, with its
// own directory, and the outside site of the connectivity probe.
struct Aside {
  // The constructor gives this server its failing start-up route; the directory's answer is left
  // to DirectoryAnswers or DirectoryFails, so a row that points the app here has to choose one of
  // them.
  standin::Server broken;
  standin::Server probe;
  standin::Server gone;  // stopped: it keeps its port, where nobody listens
  std::string refused;   // that address

  // Both base URLs and the refused address exist once this has run, so a row's settings can copy
  // them into the config before the app is built.
  Aside() {
    broken.Route("GET", "api/v1/" + std::string(routes::kStartup), Reply::Status(500));
    probe.Route("GET", "/", Reply::Text("<html></html>", "text/html"));
    // EXPECT and not ASSERT: the fatal macros return from the enclosing function, which a
    // constructor does not allow.
    EXPECT_TRUE(broken.Start());
    EXPECT_TRUE(probe.Start());
    EXPECT_TRUE(gone.Start());
    // Starting first gives the server a port of its own; stopping it then leaves an address that
    // looks right and refuses connections, which is how a probe without a network is played.
    gone.Stop();
    refused = gone.url() + "/";
  }
  // The app starts on the broken base and asks its directory.
  void UseBrokenBase(AppConfig& config) {
    // The base is given with its closing slash, the form that rows later compare with
    // apiData().mainUrl.
    config.serverBase = broken.url() + "/";
    // The directory sits on the broken server itself, so the question the app puts to it shows up
    // in that server's request log.
    config.serverDirectoryUrl = broken.url("api/server/gettarnbrimbleserver");
  }
  void DirectoryAnswers(const std::string& currentServer) {
    // The server is already running when this is called, so the route must be in place before
    // run.Start() lets the app ask. The address is passed on exactly as given, with or without a
    // closing slash.
    broken.Route("GET", "api/server/gettarnbrimbleserver",
                 Reply::Json({{"CurrentServer", currentServer}}));
  }
  void DirectoryFails() {
    broken.Route("GET", "api/server/gettarnbrimbleserver", Reply::Status(500));
  }
};

// One row of the table. EndsWhereItShould calls settings while the app is being built, arrange
// once it exists but has not started, and check after Start. The first two may be left empty;
// check is called without a test for emptiness, so each row has to supply it.
struct ChainCase {
  const char* name;
  // This flag goes into the test's name and nothing else. Whether the device really holds tokens
  // is decided by arrange, through SignedIn.
  bool needsSignIn;  // the device has no tokens: the sign-in panel takes over
  std::function<void(Aside&, AppConfig&)> settings;
  std::function<void(Aside&, AppRun&)> arrange;
  std::function<void(Aside&, AppRun&)> check;
};

// Counts what the server received so far, so a check for zero needs the run to have had time to
// send. The log is searched with a leading slash, while the api routes are registered without one.
size_t Requests(AppRun& run, const char* method, const char* route) {
  return run.server.requests(method, "/api/v1/" + std::string(route)).size();
}

// Builds an expiry relative to the run's server time, for example 5 * 3600 = 18000 seconds ahead,
// converted to ticks. Keeping the Kind of the original makes the result the same sort of time as
// the one it was derived from.
platform::DateTime ServerTimeIn(AppRun& run, int64_t seconds) {
  platform::DateTime now = run.runtime->localTime().GetServerTime();
  return platform::DateTime(now.Ticks() + seconds * platform::kTicksPerSecond, now.Kind());
}

bool SceneLoaded(AppRun& run, int index) {
  for (eng::Scene* scene : run.engine.scenes().LoadedScenes())
    if (scene->index() == index) return true;
  return false;
}

// Overrides the world's own answer to the guest lookup. It belongs in arrange, because the lookup
// goes out once the run has started.
void AnswerLookup(AppRun& run, Reply reply) {
  run.server.Route("GET", "api/v1/" + std::string(routes::kGuestAccount), std::move(reply));
}

// No answer about the device's guest account: start-up stops with a way to try again, and
// neither guest login is sent.
void ExpectLookupRetried(Aside&, AppRun& run) {
  // A fatal failure in here leaves this function alone, but as it is the row's whole check, the
  // test ends with it.
  ASSERT_TRUE(run.RunUntil([&] { return !run.ShownError().empty(); }));
  // A second of frames and the finished transfers give a wrongly sent login time to reach the
  // server; without them the zero counts below could pass too early.
  run.RunFor(1);
  ASSERT_TRUE(run.RunTransfers());
  EXPECT_EQ(run.Stage(), StartUp::Stage::Stopped);
  ErrorHandler* errors = run.Find<ErrorHandler>();
  ASSERT_NE(errors, nullptr);
  EXPECT_TRUE(AppRun::Shows(errors->tryAgainButton));
  EXPECT_EQ(Requests(run, "POST", routes::kLoginAsNewGuest), 0u);
  EXPECT_EQ(Requests(run, "POST", routes::kLoginAsGuest), 0u);
  // The world begins without accounts in these rows, so zero also shows that no guest was created
  // by another way.
  EXPECT_EQ(run.state().AccountCount(), 0);
  // Trying again asks once more.
  AppRun::Click(errors->tryAgainButton);
  // The first lookup is already in the log, so two means the button sent another. What the second
  // answer leads to is not followed.
  ASSERT_TRUE(run.RunUntil([&] { return Requests(run, "GET", routes::kGuestAccount) >= 2; }));
}

// The table is built on the first call and lives until the program ends, so references into it
// stay valid and a row keeps its index. The rows' functions capture nothing from outside: they get
// the Aside and the AppRun of their own test as arguments, since the table outlives both.
const std::vector<ChainCase>& Cases() {
  static const std::vector<ChainCase> cases = {
      {"a fresh device registers a new guest and reloads into the menu",
       true,
       {},
       {},
       [](Aside&, AppRun& run) {
         // With no arrange there are neither tokens nor an account, so the single account counted
         // below must come from this run's registration.
         ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
         EXPECT_EQ(run.state().AccountCount(), 1);
         EXPECT_EQ(Requests(run, "POST", routes::kLoginAsNewGuest), 1u);
         EXPECT_FALSE(run.TopBarName().empty());
         EXPECT_FALSE(run.prefs().GetRefreshToken().empty());
       }},
      {"a known device signs in as its guest",
       true,
       {},
       [](Aside&, AppRun& run) {
         standin::WorldAccount guest;
         // The account carries the id this device already has in its prefs; that match is what
         // lets the server recognise the guest.
         guest.deviceId = run.prefs().GetDeviceId();
         guest.displayName = "Nima";
         run.state().AddAccount(guest);
       },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
         EXPECT_EQ(run.TopBarName(), "Nima");
         EXPECT_EQ(run.state().AccountCount(), 1);
         EXPECT_EQ(Requests(run, "POST", routes::kLoginAsNewGuest), 0u);
       }},
      {"a guest lookup answered with another code registers a new guest",
       true,
       {},
       [](Aside&, AppRun& run) { AnswerLookup(run, Reply::Envelope(7, "busy")); },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
         // An envelope with code 7 counts as an answer, so registration follows. The next two
         // rows, a 500 and a closed connection, count as no answer and must not register anyone.
         EXPECT_EQ(Requests(run, "POST", routes::kLoginAsNewGuest), 1u);
         EXPECT_EQ(Requests(run, "POST", routes::kLoginAsGuest), 0u);
         EXPECT_EQ(run.state().AccountCount(), 1);
       }},
      {"a guest lookup answered with a server error registers no new guest",
       true,
       {},
       [](Aside&, AppRun& run) { AnswerLookup(run, Reply::Status(500)); },
       ExpectLookupRetried},
      {"a guest lookup without an answer registers no new guest",
       true,
       {},
       [](Aside&, AppRun& run) { AnswerLookup(run, Reply::Closed()); },
       ExpectLookupRetried},
      {"an access token expiring in 5 hours is refreshed first",
       false,
       {},
       [](Aside&, AppRun& run) {
         run.SignedIn();
         // The stored expiry is replaced after signing in. Five hours is refreshed here and seven
         // hours in a later row is not, so the two rows enclose the limit.
         run.prefs().SetAccessTokenActiveDuration(ServerTimeIn(run, 5 * 3600));
       },
       [](Aside&, AppRun& run) {
         // The old token has to be read before the frames run, because the refresh overwrites it;
         // read later, it would be compared with itself.
         const std::string old = run.prefs().GetRefreshToken();
         ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
         EXPECT_EQ(Requests(run, "POST", routes::kRefreshTokens), 1u);
         EXPECT_NE(run.prefs().GetRefreshToken(), old);
         // The new access token must also open a session on the server, which a merely changed
         // string would not.
         EXPECT_TRUE(run.state().SessionOf(run.prefs().GetAccessToken()));
         EXPECT_EQ(run.TopBarName(), "Sara");
       }},
      {"a token issued to another build is dropped and refreshed",
       false,
       {},
       [](Aside&, AppRun& run) { run.SignedIn({}, "0.9.0"); },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
         EXPECT_EQ(Requests(run, "POST", routes::kRefreshTokens), 1u);
         std::optional<standin::WorldSession> now =
             run.state().SessionOf(run.prefs().GetAccessToken());
         // The optional is tested first, since reading the version of an empty one is undefined.
         ASSERT_TRUE(now);
         // The token was issued to 0.9.0, so finding 1.0.0 shows that the session in use is the
         // refreshed one.
         EXPECT_EQ(now->platformVersion, "1.0.0");
       }},
      {"a refresh answered without tokens keeps the stored ones and goes on",
       false,
       {},
       [](Aside&, AppRun& run) {
         run.SignedIn();
         // Sixty seconds is far below the five hours that already cause a refresh, so the doctored
         // answer below is sure to be asked for.
         run.prefs().SetAccessTokenActiveDuration(ServerTimeIn(run, 60));
         // Code 0 says success while both tokens are empty. Storing them as they come would wipe
         // the sign-in, which the check rules out by comparing both tokens with those read before
         // the run.
         run.server.Route(
             "POST", "api/v1/" + std::string(routes::kRefreshTokens),
             Reply::Envelope(0, "", {{"AccessToken", ""}, {"RefreshToken", ""}, {"Expire", 0}}));
       },
       [](Aside&, AppRun& run) {
         const std::string refresh = run.prefs().GetRefreshToken();
         const std::string access = run.prefs().GetAccessToken();
         ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
         EXPECT_EQ(Requests(run, "POST", routes::kRefreshTokens), 1u);
         EXPECT_EQ(run.prefs().GetRefreshToken(), refresh);
         EXPECT_EQ(run.prefs().GetAccessToken(), access);
       }},
      {"an access token expiring in 7 hours is used as it is",
       false,
       {},
       [](Aside&, AppRun& run) {
         run.SignedIn();
         run.prefs().SetAccessTokenActiveDuration(ServerTimeIn(run, 7 * 3600));
       },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
         EXPECT_EQ(Requests(run, "POST", routes::kRefreshTokens), 0u);
       }},
      {"a refused refresh shows the refusal and the restart signs the guest in again",
       true,
       {},
       [](Aside&, AppRun& run) {
         run.SignedIn();
         run.prefs().SetRefreshToken("forgotten-by-the-server");
         // The short expiry forces the refresh that carries the unknown token; with a long one the
         // stored access token would be used and the refusal would not come up.
         run.prefs().SetAccessTokenActiveDuration(ServerTimeIn(run, 60));
       },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil(
             [&] { return run.ShownError() == std::string(Names::InvalidRefreshToken()); }));
         EXPECT_TRUE(run.RestartOffered());
         // The refused token must be gone before the restart, or the next pass would send it again
         // and meet the same refusal.
         EXPECT_TRUE(run.prefs().GetRefreshToken().empty());
         run.Find<ErrorHandler>()->Restart();
         // A usable menu alone is not enough: the wait also asks for a stored refresh token, which
         // was just seen empty, so it proves a new sign-in.
         ASSERT_TRUE(run.RunUntil(
             [&] { return run.MenuUsable() && !run.prefs().GetRefreshToken().empty(); }));
         EXPECT_EQ(run.TopBarName(), "Sara");
         // Still one account: the restart found the guest's existing one and did not register a
         // second.
         EXPECT_EQ(run.state().AccountCount(), 1);
       }},
      {"failing start-up data asks the directory and reloads on its new base", false,
       [](Aside& aside, AppConfig& config) { aside.UseBrokenBase(config); },
       [](Aside& aside, AppRun& run) {
         // This is done in arrange because the world's server comes with the AppRun, which
         // settings does not receive. Its address is given without a closing slash, and the check
         // expects the app to have added one.
         aside.DirectoryAnswers(run.server.url());
         run.SignedIn();
       },
       [](Aside& aside, AppRun& run) {
         ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
         EXPECT_EQ(run.runtime->apiData().mainUrl, run.server.url() + "/");
         EXPECT_EQ(aside.broken.requests("GET", "/api/server/gettarnbrimbleserver").size(), 1u);
         EXPECT_EQ(run.TopBarName(), "Sara");
       }},
      {"a failing directory with the probe answering shows the server error",
       false,
       [](Aside& aside, AppConfig& config) {
         aside.UseBrokenBase(config);
         aside.DirectoryFails();
         // The probe decides which message appears: when the outside site answers, the network is
         // fine and the server is to blame. The next row changes just this address and gets the
         // connection error.
         config.connectivityProbeUrl = aside.probe.url() + "/";
       },
       {},
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(
             run.RunUntil([&] { return run.ShownError() == std::string(Names::ServerError()); }));
         EXPECT_TRUE(run.RestartOffered());
         EXPECT_EQ(run.Stage(), StartUp::Stage::Stopped);
       }},
      {"a failing directory with the probe failing shows the connection error",
       false,
       [](Aside& aside, AppConfig& config) {
         aside.UseBrokenBase(config);
         aside.DirectoryFails();
         config.connectivityProbeUrl = aside.refused;
       },
       {},
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil(
             [&] { return run.ShownError() == std::string(Names::ConnectionError()); }));
         EXPECT_TRUE(run.RestartOffered());
       }},
      {"a directory naming a plain-http server elsewhere is not followed",
       false,
       [](Aside& aside, AppConfig& config) {
         aside.UseBrokenBase(config);
         aside.DirectoryAnswers("http://game.example.org");
         config.connectivityProbeUrl = aside.probe.url() + "/";
       },
       {},
       [](Aside& aside, AppRun& run) {
         ASSERT_TRUE(
             run.RunUntil([&] { return run.ShownError() == std::string(Names::ServerError()); }));
         // The base is unchanged, so the named address was not taken over. The run ends as if the
         // directory had failed, with the answering probe leading to the server error.
         EXPECT_EQ(run.runtime->apiData().mainUrl, aside.broken.url() + "/");
       }},
      {"below the minimum version the update is forced",
       false,
       {},
       [](Aside&, AppRun& run) {
         // The arguments are the minimum and the target version. This build is 1.0.0, below the
         // minimum 1.0.1, so the update cannot be passed. With 1.0.0 and 1.1.0, as in the next
         // row, it meets the minimum and misses the target, so it can.
         run.state().SetVersions("1.0.1", "1.2.0");
         run.SignedIn();
       },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil([&] { return run.ShownNotice() != nullptr; }));
         Notice* notice = run.ShownNotice();
         EXPECT_TRUE(AppRun::Shows(notice->linkButton));
         EXPECT_FALSE(AppRun::Shows(notice->passButton));
         EXPECT_EQ(notice->link(), run.state().options().updateLink);
         // The chain gets a second and its transfers to go on by mistake before the missing game
         // data request is taken as proof that it stopped.
         run.RunFor(1);
         ASSERT_TRUE(run.RunTransfers());
         EXPECT_EQ(run.Stage(), StartUp::Stage::Stopped);
         EXPECT_EQ(Requests(run, "GET", routes::kGameData), 0u);
       }},
      {"below the target version the update is offered and passing goes on",
       false,
       {},
       [](Aside&, AppRun& run) {
         run.state().SetVersions("1.0.0", "1.1.0");
         run.SignedIn();
       },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil([&] {
           Notice* notice = run.ShownNotice();
           return notice && AppRun::Shows(notice->passButton);
         }));
         // Shows that the chain waits for the player: after half a second with nothing left in
         // transfer the menu is still not usable, and the click is what moves it on.
         run.RunFor(0.5);
         ASSERT_TRUE(run.RunTransfers());
         EXPECT_FALSE(run.MenuUsable());
         AppRun::Click(run.ShownNotice()->passButton);
         ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
       }},
      {"a version gate that does not read shows the unexpected error",
       false,
       {},
       [](Aside&, AppRun& run) {
         // The minimum is no version number, so it can be neither met nor missed; the chain has to
         // stop with an error and not treat it as passed.
         run.state().SetVersions("soon", "1.0.0");
         run.SignedIn();
       },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil(
             [&] { return run.ShownError() == std::string(Names::UnexpectedError()); }));
         EXPECT_TRUE(run.RestartOffered());
       }},
      {"start-up data without its model shows the unexpected error",
       false,
       {},
       [](Aside&, AppRun& run) {
         // The envelope reports success but brings no model, so checking the code alone would let
         // the chain run on without its data.
         run.server.Route("GET", "api/v1/" + std::string(routes::kStartup), Reply::Envelope(0));
         run.SignedIn();
       },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil(
             [&] { return run.ShownError() == std::string(Names::UnexpectedError()); }));
         EXPECT_TRUE(run.RestartOffered());
         EXPECT_EQ(Requests(run, "GET", routes::kGameData), 0u);
       }},
      {"a match still running loads scene 1 two seconds after the player data",
       false,
       {},
       [](Aside&, AppRun& run) {
         standin::WorldAccount playing;
         playing.hasActiveMatch = true;
         run.SignedIn(playing);
       },
       [](Aside&, AppRun& run) {
         // The name in the top bar marks the moment the player data was applied, from which the
         // two seconds are counted.
         ASSERT_TRUE(run.RunUntil([&] { return run.TopBarName() == "Sara"; }));
         const double appliedAt = run.engine.clock().time();
         ASSERT_TRUE(run.RunUntil([&] { return SceneLoaded(run, 1); }));
         // The small allowance absorbs rounding in the floating-point clock; without it a wait of
         // exactly two seconds could fail.
         EXPECT_GE(run.engine.clock().time() - appliedAt, 2.0 - 1e-6);
         EXPECT_FALSE(run.MenuUsable());
       }},
      {"a waiting level-up reward opens its panel at the end and its claim pays it",
       false,
       {},
       [](Aside&, AppRun& run) {
         standin::WorldAccount account;
         account.coins = 500;
         account.levelUpCoinReward = 100;
         run.SignedIn(account);
       },
       [](Aside&, AppRun& run) {
         // The panel may not exist yet or may be inactive, so both are tested on each try.
         ASSERT_TRUE(run.RunUntil([&] {
           LevelupAnimation* panel = run.Find<LevelupAnimation>();
           return panel && panel->gameObject().activeSelf();
         }));
         EXPECT_GE(run.Find<LoadBar>()->LoadedPercent, 100);
         run.Find<LevelupAnimation>()->Claimed();
         ASSERT_TRUE(run.RunUntil([&] {
           GameDataManager* data = run.Find<GameDataManager>();
           // 500 coins plus the reward of 100 make 600. The account on the server is compared as
           // well, so the claim is shown to be paid there and not just displayed.
           return data->coinsText->text() == "600";
         }));
         EXPECT_FALSE(run.Find<LevelupAnimation>()->gameObject().activeSelf());
         EXPECT_EQ(run.state().Account(run.prefs().GetPlayerId())->coins, 600);
       }},
      {"a main hub that refuses the connection stops the chain at 80",
       false,
       {},
       [](Aside&, AppRun& run) {
         run.server.hub("hubs/main")->SetHandshake(standin::HandshakeMode::Refuse);
         run.SignedIn();
       },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil(
             [&] { return run.ShownError() == std::string(Names::SignalConnectError()); }));
         EXPECT_TRUE(run.RestartOffered());
         run.RunFor(1);
         ASSERT_TRUE(run.RunTransfers());
         // The bar goes 50, 60, 70, 80, 90, 100 in a good run, so staying at 80 after the extra
         // second means that nothing past the hub was begun.
         EXPECT_EQ(run.Find<LoadBar>()->LoadedPercent, 80);
         EXPECT_FALSE(run.MenuUsable());
       }},
      {"a second pass in the same run skips the start-up data and hides the screen's art",
       false,
       {},
       [](Aside&, AppRun& run) { run.SignedIn(); },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
         ChangeScene(0);
         // Stops while the second pass is still running, because the hidden art has to be looked
         // at before the screen gives way to the menu.
         ASSERT_TRUE(run.RunUntil([&] {
           StartUp* s = run.Find<StartUp>();
           return s && s->stage() == StartUp::Stage::Running;
         }));
         StartUp* again = run.Find<StartUp>();
         // The children are hidden one by one while the background itself stays active, so the
         // screen still covers what lies beneath it.
         for (const auto& child : again->background->gameObject().children())
           EXPECT_FALSE(child->activeSelf());
         EXPECT_TRUE(again->background->gameObject().activeSelf());
         ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
         // One request for the start-up data over two passes, against two for the game data: the
         // first is kept for the run, the second is fetched on each pass.
         EXPECT_EQ(Requests(run, "GET", routes::kStartup), 1u);
         EXPECT_EQ(Requests(run, "GET", routes::kGameData), 2u);
       }},
      {"a player without a name goes to the tutorial and the rename popup",
       false,
       {},
       [](Aside&, AppRun& run) {
         const int64_t id = run.SignedIn();
         // The name is cleared in the server's account, so the app learns of the missing name from
         // the player data it loads.
         run.state().Update(id, [](standin::WorldAccount& a) { a.displayName.clear(); });
       },
       [](Aside&, AppRun& run) {
         ASSERT_TRUE(run.RunUntil([&] { return SceneLoaded(run, 2); }));
         ChangeName* rename = run.Find<ChangeName>();
         ASSERT_NE(rename, nullptr);
         EXPECT_TRUE(rename->gameObject().activeSelf());
         EXPECT_TRUE(rename->firstTime());
       }},
  };
  return cases;
}

// One test per case, so that each runs on its own and a slow one holds up no other.
class StartUpChainCase : public ::testing::TestWithParam<size_t> {};

TEST_P(StartUpChainCase, EndsWhereItShould) {
  const ChainCase& c = Cases()[GetParam()];
  SCOPED_TRACE(c.name);
  // Declared before the run, so that its addresses are ready when settings reads them and its
  // servers are destroyed after the app that talks to them.
  Aside aside;
  AppRun run([&](AppConfig& config) {
    // Calling an empty std::function throws, so rows that leave settings or arrange out are
    // skipped here and below.
    if (c.settings) c.settings(aside, config);
  });
  ASSERT_TRUE(run.runtime);
  if (c.arrange) c.arrange(aside, run);
  run.Start();
  // The check comes last because a fatal assertion inside it returns from the check and not from
  // this test; anything placed after it would still run.
  c.check(aside, run);
}

// "WithTokens_afreshdevice..." style names from the case's own words.
std::string CaseName(const ::testing::TestParamInfo<size_t>& info) {
  // GoogleTest wants names that are unique and made of letters, digits and underscores. The first
  // row becomes WithoutTokens_afreshdeviceregistersanewguestandreloadsintothemenu_0, where the
  // index keeps two rows with the same words apart.
  const ChainCase& c = Cases()[info.param];
  std::string name = c.needsSignIn ? "WithoutTokens_" : "WithTokens_";
  // Spaces and hyphens are dropped. The cast is needed because isalnum is undefined for a negative
  // char.
  for (const char* p = c.name; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name + "_" + std::to_string(info.param);
}

// The range runs from 0 up to but not including the size, so a new row gets its test without a
// change here. A row put in the middle shifts the number at the end of each later test's name.
INSTANTIATE_TEST_SUITE_P(EachServerBehaviour, StartUpChainCase,
                         ::testing::Range<size_t>(0, Cases().size()), CaseName);

TEST(StartUpChainTest, TheBarPassesEachStageInOrder) {
  // The capture has to exist before the run, or bar moves logged early would be missing from the
  // list.
  eng::LogCapture log;
  AppRun run;
  run.SignedIn();
  run.Start();
  ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
  std::vector<std::string> moves;
  // The fixed prefix is cut off, leaving just the target, such as "50". Comparing the whole list
  // catches a skipped, repeated or misplaced stage, which the final value of 100 would not show.
  for (const auto& line : log.lines())
    if (line.text.starts_with(LoadBar::kMovingBarTo))
      moves.push_back(line.text.substr(LoadBar::kMovingBarTo.size()));
  EXPECT_EQ(moves, (std::vector<std::string>{"50", "60", "70", "80", "90", "100"}));
  LoadBar* bar = run.Find<LoadBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->slider->value(), 100);
  EXPECT_EQ(bar->text->text(), "100%");
  EXPECT_FALSE(run.Find<StartUp>()->gameObject().activeSelf());
  // The main hub was reached with the player's access token.
  std::vector<standin::HubConnectionInfo> hubs = run.server.hub("hubs/main")->connections();
  ASSERT_EQ(hubs.size(), 1u);
  EXPECT_TRUE(hubs[0].handshaken);
  bool bearer = false;
  // The token travels in the headers of the negotiate request, so one header value equal to
  // "Bearer " plus the stored token is enough.
  for (const auto& h : hubs[0].negotiateHeaders)
    bearer = bearer || h.value == "Bearer " + run.prefs().GetAccessToken();
  EXPECT_TRUE(bearer);
}

TEST(StartUpLinks, AnUpdateAddressThatIsNotHttpsIsRefusedWithAMessage) {
  standin::WorldOptions world;
  // The build is 1.0.0, so a minimum of 1.0.1 brings up the update notice, whose link button is
  // needed for the click below.
  world.minVersion = "1.0.1";
  world.targetVersion = "1.2.0";
  world.updateLink = "http://example.com/brimble/update";
  // The versions and the link are part of the world the run is built with, so there is nothing
  // left to arrange before Start.
  AppRun run({}, world);
  run.SignedIn();
  run.Start();
  ASSERT_TRUE(run.RunUntil([&] { return run.ShownNotice() != nullptr; }));
  AppRun::Click(run.ShownNotice()->linkButton);
  // The address is checked on the click and not when the notice opens: the notice appears as usual
  // and the message follows the button.
  ASSERT_TRUE(run.RunUntil([&] { return run.ShownError() == std::string(Names::LinkNotSafe()); }));
}

}  // namespace
}  // namespace brimble::testing
