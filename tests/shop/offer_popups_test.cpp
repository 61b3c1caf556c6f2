// The offer that comes up after a catalogue build, by the history of shown offers on the device,
// on a stepped server clock.
#include <gtest/gtest.h>

#include <string>

#include "buy_fixture.h"
#include "foundation/state/prefs_records.h"
#include "standin/world/shop_world_stock.h"
#include "standin/world/world_clock.h"

namespace brimble::testing {
namespace {

using Json = nlohmann::ordered_json;
using standin::shop_stock::Date;
using standin::shop_stock::kTicksPerDay;
using standin::shop_stock::kTicksPerHour;

constexpr double kDay = 24 * 3600;

class OfferPopupsTest : public BuyFixture {
 protected:
  void SetUp() override {
    BuyFixture::SetUp();
    SetLevel(3);
  }
  void SetLevel(int32_t level) {
    state->Update(accountId, [level](standin::WorldAccount& a) { a.level = level; });
  }
  static int64_t Now() { return standin::UtcNow().Ticks(); }
  // Only the starter pack that runs a day ago until three days ahead.
  void OneStarterPack() {
    world->EditStock([](Json& stock) { stock["StarterPacks"].erase(1); });
  }
  // The special offers as given: id, start and end from now in days; all show 901's pictures.
  void SpecialOffers(std::vector<std::tuple<int, double, double>> offers) {
    world->EditStock([&](Json& stock) {
      Json list = Json::array();
      for (auto [id, start, end] : offers) {
        Json offer = stock["SpecialOffers"][0];
        offer["Id"] = id;
        offer["PictureUrl"] = server.url(world->CardPicturePath(901));
        offer["PopupPictureUrl"] = server.url(world->PopupPicturePath(901));
        offer["StartDate"] = Date(Now() + static_cast<int64_t>(start * kTicksPerDay));
        offer["EndDate"] = Date(Now() + static_cast<int64_t>(end * kTicksPerDay));
        list.push_back(offer);
      }
      stock["SpecialOffers"] = list;
    });
  }
  // The special offer whose details popup came up (0: none), once its picture is there.
  int ShownOffer() {
    Run(1.5);
    SpecialOfferDetailsPopup* popup = parts.specialOfferDetails;
    if (!popup->gameObject().activeSelf()) return 0;
    popup->ClosePopup();
    const auto& shown = sink.Calls("game", "design");
    const std::string prefix = "Shop:SpecialOffer:Popup Opened:";
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      const std::string name = it->value("name", "");
      if (name.rfind(prefix, 0) == 0) return std::stoi(name.substr(prefix.size()));
    }
    return -1;
  }
  bool PacksShown() {
    const bool shown = parts.starterPacksPopup->activeSelf();
    parts.starterPacksPopup->SetActive(false);
    return shown;
  }
  std::vector<ShownOfferModel> History() const {
    return prefs.GetShownOfferHistory<ShownOfferModel>().value_or(std::vector<ShownOfferModel>{});
  }
  // "kind id first expire" for each stored entry: P starter pack, S special offer.
  std::vector<std::string> Entries() const {
    std::vector<std::string> out;
    for (const auto& e : History())
      out.push_back(std::string(e.ShopType == ShopType::StarterPack ? "P" : "S") +
                    std::to_string(e.Id) + (e.SeenFirstTime ? " first" : "") +
                    (e.SeenAboutToExpire ? " expire" : ""));
    return out;
  }
};

TEST_F(OfferPopupsTest, AtLevelOneNothingComesUpAndNothingIsKept) {
  SetLevel(1);
  Open();
  EXPECT_FALSE(PacksShown());
  EXPECT_EQ(ShownOffer(), 0);
  EXPECT_TRUE(store.GetString("Offers").empty());
  EXPECT_FALSE(prefs.HasSeenStarterPack());
}

TEST_F(OfferPopupsTest, TheStarterPacksComeFirstAndOnlyOnce) {
  OneStarterPack();
  Open();
  EXPECT_TRUE(PacksShown());
  EXPECT_TRUE(prefs.HasSeenStarterPack());
  EXPECT_EQ(ShownOffer(), 0);  // one popup an evaluation
  EXPECT_TRUE(store.GetString("Offers").empty());
  page->ShowPopupIfPossible();
  EXPECT_FALSE(PacksShown());
  EXPECT_EQ(ShownOffer(), 901);
}

TEST_F(OfferPopupsTest, EachNewSpecialOfferIsAnnouncedOnceInCatalogueOrder) {
  prefs.SeenStarterPack();
  Open();
  // The second starter pack ended an hour ago: about to expire, announced once more, and
  // before any special offer.
  EXPECT_TRUE(PacksShown());
  EXPECT_EQ(ShownOffer(), 0);
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"P801 first", "P802 first expire", "S901", "S902"}));
  page->ShowPopupIfPossible();
  EXPECT_EQ(ShownOffer(), 901);
  page->ShowPopupIfPossible();
  EXPECT_EQ(ShownOffer(), 902);
  page->ShowPopupIfPossible();
  EXPECT_EQ(ShownOffer(), 0);
  EXPECT_FALSE(PacksShown());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"P801 first", "P802 first expire", "S901 first",
                                                 "S902 first"}));
}

TEST_F(OfferPopupsTest, AnOfferIsAnnouncedAgainInTheLastFifthOfItsLife) {
  prefs.SeenStarterPack();
  world->EditStock([](Json& stock) { stock["StarterPacks"] = Json::array(); });
  SpecialOffers({{901, -10, 3}});  // a life of 13 days: a fifth is 2.6
  Open();
  EXPECT_EQ(ShownOffer(), 901);
  page->ShowPopupIfPossible();
  EXPECT_EQ(ShownOffer(), 0);
  SetServerOffset(0.5 * kDay);  // 2.5 days left
  page->ShowPopupIfPossible();
  EXPECT_EQ(ShownOffer(), 901);
  EXPECT_EQ(Entries(), std::vector<std::string>{"S901 first expire"});
  page->ShowPopupIfPossible();
  EXPECT_EQ(ShownOffer(), 0);
}

TEST_F(OfferPopupsTest, AStarterPackIsAnnouncedAgainNearItsEnd) {
  prefs.SeenStarterPack();
  OneStarterPack();
  world->EditStock([](Json& stock) { stock["SpecialOffers"] = Json::array(); });
  Open();
  EXPECT_FALSE(PacksShown());
  SetServerOffset(2.5 * kDay);  // half a day left of four
  page->ShowPopupIfPossible();
  EXPECT_TRUE(PacksShown());
  EXPECT_EQ(Entries(), std::vector<std::string>{"P801 first expire"});
}

TEST_F(OfferPopupsTest, AnOfferIsKnownByItsKindIdAndPeriod) {
  prefs.SeenStarterPack();
  OneStarterPack();
  SpecialOffers({{801, -1, 4}, {903, -1, 4}});
  // Seen already: 903 of an earlier run (another period), and nothing under 801 but the pack.
  ShownOfferModel pack{801, ShopType::StarterPack, true, false, {}, {}, {}};
  ShownOfferModel earlier{903, ShopType::SpecialOffer, true, true, {}, {}, {}};
  earlier.StartDate = platform::DateTime(Now() - 30 * kTicksPerDay, platform::DateTimeKind::Utc);
  earlier.EndDate = platform::DateTime(Now() - 20 * kTicksPerDay, platform::DateTimeKind::Utc);
  prefs.StoreShownOfferData(std::vector<ShownOfferModel>{pack, earlier});
  Open();
  // The offer sharing the pack's id is an offer of its own, announced as new.
  EXPECT_EQ(ShownOffer(), 801);
  page->ShowPopupIfPossible();
  // And the offer sold again under its old id is new too.
  EXPECT_EQ(ShownOffer(), 903);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"P801 first", "S903 first expire", "S801 first",
                                                 "S903 first"}));
}

TEST_F(OfferPopupsTest, AnUnreadableHistoryIsAnEmptyOne) {
  prefs.SeenStarterPack();
  store.SetString("Offers", "{not a list");
  Open();
  EXPECT_TRUE(PacksShown());
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"P801 first", "P802 first expire", "S901", "S902"}));
}

TEST_F(OfferPopupsTest, ASilentPopupWaitsForItsPictureOneTryASecond) {
  prefs.SeenStarterPack();
  world->EditStock([](Json& stock) { stock["StarterPacks"] = Json::array(); });
  Build();
  {
    eng::Engine::ConstructionScope building(engine);
    data = eng::ui::CreateUiObject(*canvas, "data")->AddComponent<GameDataManager>();
    data->GameData.AccountDetails.Level = 3;
    page->gameDataManager = data;
  }
  Frame();
  page->Initialize({});
  ASSERT_TRUE(RunCalls());  // the catalogue; its pictures are still on their way
  Frame();
  EXPECT_FALSE(parts.specialOfferDetails->gameObject().activeSelf());
  RunPictures();
  Run(1.1);
  EXPECT_TRUE(parts.specialOfferDetails->gameObject().activeSelf());
}

}  // namespace
}  // namespace brimble::testing
