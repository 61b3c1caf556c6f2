// The desktop rewarded videos against the stand-in's ad network over loopback: initialising,
// filling, showing with its countdown, and every callback in a later frame on the main thread.
#include "platform/ads/desktop_ads.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/engine.h"
#include "platform/ads/ads_settings.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/world/shop_world_ads.h"

namespace platform::ads {
namespace {

using Mode = standin::AdNetworkWorld::Mode;

const std::string kKey(70, 'q');
const std::string kZone = "0123456789abcdef01234567";

class DesktopAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 3 is the video's length in seconds, which the countdown starts from, and the name is
    // what a successful initialisation reports.
    network = standin::RegisterAdNetworkWorld(server, {"adnetwork/", 3, "Test Network"});
    ASSERT_TRUE(server.Start());
    engine.scenes().Register(0, [](eng::Scene&) {});
    engine.scenes().LoadScene(0);
    engine.Step(1.0 / 60);
    ads = std::make_unique<DesktopRewardedAds>(
        engine, http, DesktopRewardedAds::Options{server.url("adnetwork/"), "skip", "close"});
  }

  // Each round needs both halves: polling takes in the network's replies, and the engine step
  // gives the service a frame in which to run its callbacks.
  bool Pump(const std::function<bool()>& done) {
    return standin::WaitUntil(done, 10, [this] {
      http.WaitForActivity(1);
      http.Poll();
      engine.Step(1.0 / 60);
    });
  }
  // Initialises with `key`; the network's name, or the failure's reason after "!".
  std::string Init(const std::string& key) {
    std::optional<std::string> got;
    ads->Initialize(
        key, [&](const std::string& name) { got = name; },
        [&](const std::string& why) { got = "!" + why; });
    // Callbacks belong to a later frame. One run inside Initialize would already have filled `got`
    // here.
    EXPECT_FALSE(got) << "a callback ran inside the call";
    EXPECT_TRUE(Pump([&] { return got.has_value(); }));
    // If nothing arrives the result is empty, which matches neither the network's name nor a
    // reason after "!".
    return got.value_or("");
  }
  // Requests an ad: its response id, or the error.
  std::variant<AdResponse, AdError> Request() {
    std::optional<std::variant<AdResponse, AdError>> got;
    ads->RequestRewarded(
        kZone, [&](const AdResponse& r) { got = r; }, [&](const AdError& e) { got = e; });
    EXPECT_FALSE(got) << "a callback ran inside the call";
    EXPECT_TRUE(Pump([&] { return got.has_value(); }));
    // Without an answer this gives a default AdError, so a caller expecting a filled ad still
    // fails.
    return got.value_or(AdError{});
  }
  // Shows `id`, recording what it reports as "opened", "rewarded", "closed", "error".
  void Show(const std::string& id) {
    // Reports are appended in order of arrival and not cleared here, so a test showing several ads
    // clears them itself or compares the whole sequence.
    ads->Show(id, {[this](const AdResponse&) { reports.push_back("opened"); },
                   [this](const AdResponse&) { reports.push_back("rewarded"); },
                   [this](const AdResponse&) { reports.push_back("closed"); },
                   [this](const AdError& e) {
                     reports.push_back("error");
                     lastError = e;
                   }});
  }
  void Steps(double seconds) {
    // Time passes in many short frames rather than one leap, so the countdown runs as it would on
    // screen.
    for (double t = 0; t < seconds; t += 0.1) engine.Step(0.1);
  }

  standin::Server server;
  std::shared_ptr<standin::AdNetworkWorld> network;
  platform::HttpClient http;
  eng::Engine engine;
  // Declared after the engine and the HTTP client it is built with, so it is destroyed before
  // them.
  std::unique_ptr<DesktopRewardedAds> ads;
  std::vector<std::string> reports;
  AdError lastError;
};

TEST_F(DesktopAdsTest, InitialisingNeedsAKeyTheNetworkKnows) {
  struct Case {
    const char* name;
    std::string key;
    bool ok;
  };
  for (const Case& c : {Case{"a good key", kKey, true}, Case{"a short key", "abc", false},
                        Case{"no key", "", false}}) {
    SCOPED_TRACE(c.name);
    // A new service for each case keeps the first case's successful initialisation from carrying
    // over to the bad keys.
    ads = std::make_unique<DesktopRewardedAds>(
        engine, http, DesktopRewardedAds::Options{server.url("adnetwork/"), "skip", "close"});
    const std::string got = Init(c.key);
    EXPECT_EQ(got == "Test Network", c.ok) << got;
    EXPECT_EQ(ads->initialized(), c.ok);
  }
  // The key travels in its header, never in the address.
  const auto inits = server.requests("GET", "/adnetwork/v1/init");
  ASSERT_FALSE(inits.empty());
  // The good key is the first case, so its request is the first one recorded.
  EXPECT_EQ(inits[0].header(standin::AdNetworkWorld::kKeyHeader), kKey);
  for (const auto& r : server.requests()) EXPECT_EQ(r.path.find(kKey), std::string::npos);
}

TEST_F(DesktopAdsTest, ARequestFillsFindsNoAdOrFails) {
  struct Case {
    const char* name;
    bool initialise;
    Mode mode;
    std::optional<AdErrorKind> error;  // none: filled
    std::string message;
  };
  const Case cases[] = {
      {"before initialising", false, Mode::Fill, AdErrorKind::NotInitialized, ""},
      {"fill", true, Mode::Fill, std::nullopt, ""},
      {"no fill", true, Mode::NoFill, AdErrorKind::NoFill, standin::AdNetworkWorld::kNoFillMessage},
      {"network down", true, Mode::Failure, AdErrorKind::Failed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case needs a service that was not initialised, so none is reused between cases.
    ads = std::make_unique<DesktopRewardedAds>(
        engine, http, DesktopRewardedAds::Options{server.url("adnetwork/"), "skip", "close"});
    if (c.initialise) {
      ASSERT_EQ(Init(kKey), "Test Network");
    }
    // The mode changes only after initialising, so "network down" fails the ad request and not the
    // initialisation before it.
    network->SetMode(c.mode);
    auto got = Request();
    if (!c.error) {
      ASSERT_TRUE(std::holds_alternative<AdResponse>(got));
      EXPECT_FALSE(std::get<AdResponse>(got).responseId.empty());
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<AdError>(got));
    EXPECT_EQ(std::get<AdError>(got).kind, *c.error);
    // An empty message in the table means the wording is not checked, only the kind of error.
    if (!c.message.empty()) {
      EXPECT_EQ(std::get<AdError>(got).message, c.message);
    }
  }
}

TEST_F(DesktopAdsTest, TheConsentFlagGoesWithEachRequest) {
  ASSERT_EQ(Init(kKey), "Test Network");
  // Turning consent on and then off shows that a later choice replaces the earlier one without
  // initialising again.
  for (bool consent : {true, false}) {
    ads->SetConsent(consent);
    ASSERT_TRUE(std::holds_alternative<AdResponse>(Request()));
    EXPECT_EQ(network->lastConsent(), consent);
  }
}

TEST_F(DesktopAdsTest, AWholeVideoRewardsAndAClosedOneDoesNot) {
  struct Case {
    const char* name;
    double watched;  // seconds before the close button
    std::vector<std::string> reports;
  };
  // The video lasts 3 s: 3.5 s reaches its end and earns the reward, while 1.0 s leaves about 2 s
  // unwatched, so only the opening and closing are reported.
  const Case cases[] = {
      {"watched to its end", 3.5, {"opened", "rewarded", "closed"}},
      {"closed early", 1.0, {"opened", "closed"}},
  };
  ASSERT_EQ(Init(kKey), "Test Network");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    auto filled = Request();
    ASSERT_TRUE(std::holds_alternative<AdResponse>(filled));
    Show(std::get<AdResponse>(filled).responseId);
    ASSERT_TRUE(ads->overlay());
    // The overlay is up as soon as Show returns, but even "opened" waits for a later frame.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(ads->overlay()->countdown->text(), "3");
    EXPECT_EQ(ads->overlay()->closeText->text(), "skip");
    Steps(c.watched);
    if (c.watched > 3) {
      EXPECT_EQ(ads->overlay()->closeText->text(), "close");
    }
    ads->overlay()->closeButton->onClick().Invoke();
    // The closing is reported in a later frame too, so frames must pass before the reports and the
    // overlay's removal are checked.
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_EQ(reports, c.reports);
    EXPECT_FALSE(ads->overlay());
  }
}

TEST_F(DesktopAdsTest, AnAdIsShownOnceAndOnlyByItsId) {
  ASSERT_EQ(Init(kKey), "Test Network");
  auto filled = Request();
  ASSERT_TRUE(std::holds_alternative<AdResponse>(filled));
  const std::string id = std::get<AdResponse>(filled).responseId;
  // An unknown id ends in an error report and puts up no overlay.
  Show("not-an-ad");
  engine.Step(1.0 / 60);
  EXPECT_EQ(reports, std::vector<std::string>{"error"});
  EXPECT_EQ(lastError.kind, AdErrorKind::UnknownAd);
  EXPECT_FALSE(ads->overlay());
  reports.clear();
  Show(id);
  // These frames let "opened" arrive before the closing. At 0.2 s of 3 no reward is due.
  Steps(0.2);
  ads->overlay()->Close();
  engine.Step(1.0 / 60);
  // The id was good the first time, but showing it used it up, so the same call now ends in an
  // error.
  Show(id);
  engine.Step(1.0 / 60);
  EXPECT_EQ(reports, (std::vector<std::string>{"opened", "closed", "error"}));
}

TEST_F(DesktopAdsTest, NothingArrivesOnceTheServiceIsGone) {
  ASSERT_EQ(Init(kKey), "Test Network");
  bool called = false;
  ads->RequestRewarded(
      kZone, [&](const AdResponse&) { called = true; }, [&](const AdError&) { called = true; });
  // The service goes while its request is still under way, so the reply arrives with no one to
  // report to.
  ads.reset();
  // Waiting until no request is in flight gives the reply its chance to arrive; the further half
  // second would run anything left for a later frame.
  Pump([&] { return http.inFlight() == 0; });
  Steps(0.5);
  EXPECT_FALSE(called);
}

TEST(AdsSettingsTest, TheKeyZoneServerAndConsentComeFromTheSettings) {
  struct Case {
    const char* name;
    std::string json;
    std::string key, zone, server;
    bool consent;
  };
  const std::string zone = kZone;
  // Values that cannot be used fall back to empty text or false. The text "yes" is not a JSON
  // boolean, so it does not count as consent.
  const Case cases[] = {
      {"all set",
       R"({"ads":{"appKey":")" + kKey + R"(","zoneId":")" + zone +
           R"(","server":"https://ads.example/","consent":true}})",
       kKey, zone, "https://ads.example/", true},
      {"malformed values are left out",
       R"({"ads":{"appKey":"short","zoneId":"XYZ","server":"ftp://x/","consent":"yes"}})", "", "",
       "", false},
      {"no ads object", R"({})", "", "", "", false},
      {"not JSON", "{", "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Broken JSON such as "{" must still return settings, all at their defaults, rather than
    // throw.
    AdsSettings settings = ParseAdsSettings(c.json);
    EXPECT_EQ(settings.AppKey, c.key);
    EXPECT_EQ(settings.ZoneId, c.zone);
    EXPECT_EQ(settings.Server, c.server);
    EXPECT_EQ(settings.Consent, c.consent);
  }
}

}  // namespace
}  // namespace platform::ads
