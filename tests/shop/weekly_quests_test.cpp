// The weekly quest page against the stand-in's quests: filling, claims that pay only on the
// server's Ok and never twice, the badge on leaving, the countdown to the next Persian week and
// the first-time hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buy_fixture.h"
#include "engine/ui/slider.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "shop/weekly/weekly_page_layout.h"
#include "standin/world/shop_world_weekly.h"

namespace brimble::testing {
namespace {

using Quest = standin::WeeklyQuestWorld::Quest;
using Status = standin::WeeklyQuestWorld::Status;
namespace weekly_routes = standin::weekly_routes;
// The chest is kept as one more quest under its own id, so tests advance it and read its status
// through the same calls as any other quest.
constexpr int32_t kChest = standin::WeeklyQuestWorld::kChestId;

class WeeklyQuestsTest : public BuyFixture {
 protected:
  // The base goes first, as the canvas, the engine and the server come from it. The page gets its
  // routes, data, error sink and badge inside the construction scope, so all of them are in place
  // before the first frame runs.
  void SetUp() override {
    BuyFixture::SetUp();
    canvas = Canvas();
    {
      eng::Engine::ConstructionScope building(engine);
      AddPlayerData();
      coin = eng::render::Sprite::Create(Picture());
      gem = eng::render::Sprite::Create(Picture());
      parts = BuildWeeklyQuestPage(*canvas, PopupStyle{}, coin, gem);
      page = parts.manager;
      page->getWeeklyQuestsApi = weekly_routes::kGetWeeklyQuests;
      page->claimWeeklyQuestsApi = weekly_routes::kClaimWeeklyQuest;
      page->gameDataManager = data;
      page->ErrorHandler = [this]() -> ErrorSink* { return &errors; };
      WeeklyButtonParts button = BuildWeeklyQuestButton(*canvas, {0, 0}, PopupStyle{});
      // The badge sits on the button that leads to the page and not on the page itself, so the
      // page has to be handed both of its parts.
      page->notification = button.badge;
      page->notificationCount = button.badgeCount;
      badge = button.badge;
      badgeCount = button.badgeCount;
    }
    Frame();
    // Loads the player's balances first, so that a claim has a known amount to add to.
    data->StartTask(data->RequestGameData());
    ASSERT_TRUE(RunCalls());
    // Keeps the first-time hint away from the other tests, where it would move the timer and the
    // chest out of their places. The hint's own test takes this back.
    prefs.WeeklyTaskHintSeen();
  }

  // Activating the page starts its fetch, RunCalls brings the reply in, and the frame after it
  // lets the rows settle. A test that wants to act while the fetch is under way must activate the
  // page itself.
  void OpenPage() {
    page->gameObject().SetActive(true);
    ASSERT_TRUE(RunCalls());
    Frame();
  }
  // Deactivating is all that leaving takes: the page then cancels a running fetch, hides its rows
  // and updates the badge.
  void ClosePage() { page->gameObject().SetActive(false); }

  // The shown row of a quest, by its title.
  WeeklyQuest* Row(const std::string& title) const {
    // Rows are kept for reuse, so the list can hold hidden ones that still carry a title from an
    // earlier week. The check for an active row must stay, and the result is null when no shown
    // row matches.
    for (const auto& row : page->quests)
      if (row && row->gameObject().activeSelf() && row->title->text() == title) return row.get();
    return nullptr;
  }
  // The titles of the shown rows in list order.
  std::vector<std::string> Order() const {
    // Walks the holder's children and not page->quests, because the order of the children is the
    // order the player sees.
    std::vector<std::string> out;
    for (const auto& child : page->weeklyQuestHolder->gameObject().children())
      if (auto* row = child->GetComponent<WeeklyQuest>(); row && child->activeSelf())
        out.push_back(row->title->text());
    return out;
  }
  // The title must belong to a shown row, since Row's null is not checked here.
  void Claim(const std::string& title) { Row(title)->button->onClick().Invoke(); }

  // The server time as a local date and time: the device clock moved against it.
  void SetServerTime(int year, int month, int day, int hour, int minute, int second) {
    // The conversion yields nothing for a date that does not exist, hence the ASSERT before the
    // value is used.
    const auto at = platform::DateTime::FromCivil({year, month, day, hour, minute, second},
                                                  platform::DateTimeKind::Local);
    ASSERT_TRUE(at);
    // Wanted time minus device time, in ticks. With the device at 10:00 and 23:00 wanted on the
    // same day, the difference is thirteen hours.
    localTime.SetLocalTimeDifference(at->Ticks() - localTime.GetLocalNow().Ticks());
  }

  std::shared_ptr<eng::render::Sprite> coin, gem;
  WeeklyPageParts parts;
  // Borrowed pointers, set in SetUp. The objects belong to the tree under the canvas, and the
  // fixture does not delete them.
  WeeklyQuestManager* page = nullptr;
  eng::GameObject* badge = nullptr;
  eng::ui::Text* badgeCount = nullptr;
};

TEST_F(WeeklyQuestsTest, TheRowsAndTheChestShowTheWeekAsTheServerHasIt) {
  // A quest lists its id, title, target, progress, coins, gems and status. The last argument, 40,
  // is the chest's target.
  weekly->SetQuests(accountId,
                    {
                        {11, "کم", 100, 3, 50, std::nullopt, Status::InProgress},
                        {12, "بیشتر", 100, 6, std::nullopt, 4, Status::InProgress},
                        {13, "تمام", 2, 2, 70, 8, Status::Claimable},
                        {14, "گرفته", 1, 1, 10, std::nullopt, Status::Claimed},
                        {15, "هیچ", 5, 0, 10, std::nullopt, Status::InProgress},
                    },
                    40);
  weekly->Advance(accountId, kChest, 2);
  OpenPage();

  // Claimable rows first, claimed ones last, the rest in the server's order.
  EXPECT_EQ(Order(), (std::vector<std::string>{"تمام", "کم", "بیشتر", "هیچ", "گرفته"}));
  // The bar does not always show the true progress. 3 of 100 is drawn as 5 so that it can be seen,
  // 6 of 100 stays 6, and no progress at all hides the fill instead of drawing a sliver.
  struct BarCase {
    const char* title;
    const char* text;  // target first
    float shown;
    bool fill;
  };
  for (const BarCase& c : {BarCase{"کم", "100/3", 5, true}, BarCase{"بیشتر", "100/6", 6, true},
                           BarCase{"هیچ", "5/0", 0, false}, BarCase{"تمام", "2/2", 2, true}}) {
    SCOPED_TRACE(c.title);
    WeeklyQuest* row = Row(c.title);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->progressDisplayer->text(), c.text);
    EXPECT_EQ(row->Slider->value(), c.shown);
    EXPECT_EQ(row->Slider->fillRect()->gameObject().activeSelf(), c.fill);
  }
  // A quest with both rewards lists the coins first, each with its picture.
  WeeklyQuest* both = Row("تمام");
  // The order matters, because rewards[0] and rewards[1] below are read as coin and gem.
  EXPECT_EQ(both->rewardMap(), (QuestRewards{{RewardType::Coin, 70}, {RewardType::Gem, 8}}));
  EXPECT_EQ(both->rewards[0]->image->sprite(), coin);
  EXPECT_EQ(both->rewards[0]->amount->text(), "70");
  EXPECT_EQ(both->rewards[1]->image->sprite(), gem);
  EXPECT_TRUE(both->claimableStateObject->activeSelf());
  EXPECT_FALSE(both->progressStateObject->activeSelf());
  // A claimed quest's rewards are dark.
  Reward* dark = Row("گرفته")->rewards[0].get();
  EXPECT_TRUE(dark->IsDark);
  EXPECT_EQ(dark->image->color(), Reward::DarkImageColor);
  // The amount keeps its own colour scaled by the darkening factor, while the picture takes a
  // fixed dark colour. The product is a float, so it is compared with a tolerance.
  EXPECT_FLOAT_EQ(dark->amount->color().g, Reward::CoinAmountColor.g * Reward::kDarkening);

  // The chest: 40/2 shows a tenth of its bar.
  EXPECT_EQ(parts.chest->progressText->text(), "40/2");
  // 2 of 40 is a twentieth and is raised to a tenth: 40 / 10 = 4. The text above still gives the
  // true 2.
  EXPECT_EQ(parts.chest->progressBar->value(), 4);
  EXPECT_EQ(parts.chest->ClaimState, ClaimState::InProgress);
}

TEST_F(WeeklyQuestsTest, AClaimPaysCoinsThenGemsAndMovesTheChestToItsTarget) {
  weekly->SetQuests(accountId,
                    {{21, "دو جایزه", 1, 1, 300, 20, Status::Claimable},
                     {22, "بعدی", 3, 0, 10, std::nullopt, Status::InProgress}},
                    1);
  OpenPage();
  ASSERT_EQ(parts.chest->ClaimState, ClaimState::InProgress);
  Claim("دو جایزه");
  Claim("دو جایزه");  // a second tap while the claim is on its way sends nothing more
  // Stops as soon as the claim's reply has been handled, so the frame in which the coins are paid
  // and the gems are not can still be seen. Both conditions are needed: before the claim is sent,
  // the number of active requests is zero too.
  ASSERT_TRUE(RunUntil([&] {
    return Count("POST", weekly_routes::kClaimWeeklyQuest) == 1 &&
           RequestHandler::Instance()->ActiveRequestCount() == 0;
  }));
  EXPECT_EQ(Coins(), 5300);
  EXPECT_EQ(Gems(), 300);  // the gems come a frame later
  Frame();
  EXPECT_EQ(Gems(), 320);
  // Gives a second claim from the double tap a full second to go out before the posts are counted.
  Run(1);
  EXPECT_EQ(Count("POST", weekly_routes::kClaimWeeklyQuest), 1u);
  EXPECT_EQ(Requests("POST", weekly_routes::kClaimWeeklyQuest)[0].body, R"({"Id":21})");
  EXPECT_EQ(Row("دو جایزه")->ClaimState, ClaimState::Claimed);
  EXPECT_TRUE(Row("دو جایزه")->rewards[0]->IsDark);
  // The chest's target was one: it is claimable at once.
  EXPECT_EQ(parts.chest->progressText->text(), "1/1");
  EXPECT_EQ(parts.chest->ClaimState, ClaimState::Claimable);
  EXPECT_TRUE(parts.chest->chestShaking());
  // Account is the server's balance, while Coins and Gems are what the client shows. Their
  // agreement means the client added what the server paid, and added it once.
  EXPECT_EQ(Account().coins, 5300);
  EXPECT_EQ(Account().gems, 320);
  // Each currency is recorded once with its amount and source, coins before gems.
  EXPECT_EQ(Sources(), (std::vector<std::string>{"Coin 300 Weekly quest", "Gem 20 Weekly quest"}));

  // The chest's own claim: it opens and shows its claimed look half a second later.
  parts.chest->openChestButton->onClick().Invoke();
  ASSERT_TRUE(RunCalls());
  // The server has the chest as claimed at once; only its look on the page waits for the opening.
  EXPECT_EQ(weekly->QuestOf(accountId, kChest)->status, Status::Claimed);
  // A little more than the half second, so the claimed look has had time to appear.
  Run(0.6);
  EXPECT_EQ(parts.chest->ClaimState, ClaimState::Claimed);
  EXPECT_FALSE(parts.chest->rewardsParent->activeSelf());
  // A chest at its maximum does not move further.
  EXPECT_EQ(parts.chest->progressText->text(), "1/1");
}

TEST_F(WeeklyQuestsTest, ARefusedOrLostClaimPaysOnlyWhatTheServerTook) {
  struct Case {
    const char* name;
    // The last value says whether the server carried out the claim before the reply was lost. The
    // player sees the same popup either way, so the page has to find out from the server what
    // happened.
    standin::ShopScript script;
    bool tryAgain;     // the player taps the popup's try-again
    size_t posts;      // claims that reached the server
    int32_t coins;     // the balance shown afterwards
    ClaimState state;  // of the row
  };
  const Case cases[] = {
      {"refused",
       {standin::Reply::Envelope(standin::kShopRefused, "نه"), 1, false},
       false,
       1,
       5000,
       ClaimState::Claimable},
      {"lost after the server took it",
       {standin::Reply::Dropped(), 1, true},
       true,
       1,
       5300,
       ClaimState::Claimed},
      {"lost before the server took it",
       {standin::Reply::Dropped(), 1, false},
       true,
       2,
       5300,
       ClaimState::Claimed},
  };
  // The rows share one account and one page. Each therefore resets the requests, popups, quest and
  // balances, and closes the page at the end so that the next opening fetches the new week.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    errors.shown.clear();
    weekly->SetQuests(accountId, {{31, "یکی", 1, 1, 300, std::nullopt, Status::Claimable}});
    SetBalances(5000, 300);
    OpenPage();
    weekly->Script(weekly_routes::kClaimWeeklyQuest, c.script);
    Claim("یکی");
    ASSERT_TRUE(RunCalls());
    ASSERT_EQ(errors.shown.size(), 1u);
    // Holds for the claim the server took as well: the client adds nothing until it knows that the
    // claim went through.
    EXPECT_EQ(Coins(), 5000);
    if (c.tryAgain) {
      errors.shown[0].onTryAgain();
      ASSERT_TRUE(RunCalls());
      Run(0.5);
    }
    // With the claim already taken, the try-again settles it without another post, so the count
    // stays at one. With the claim not taken, it posts a second time. Both end at 5000 + 300 =
    // 5300.
    EXPECT_EQ(Count("POST", weekly_routes::kClaimWeeklyQuest), c.posts);
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(Account().coins, c.coins);
    EXPECT_EQ(Row("یکی")->ClaimState, c.state);
    ClosePage();
  }
}

// The badge counts claimable quests plus a claimable chest: in the first row 3 + 1 = 4, with the
// unfinished and the claimed quest left out.
TEST_F(WeeklyQuestsTest, LeavingThePageCountsTheRewardsThatWait) {
  struct Case {
    const char* name;
    std::vector<Status> quests;
    bool chestClaimable;
    const char* badge;  // empty: hidden
  };
  const Case cases[] = {
      {"three and the chest",
       {Status::Claimable, Status::Claimable, Status::InProgress, Status::Claimable,
        Status::Claimed},
       true,
       "4"},
      // After the longer week above: the rows it left over count for nothing.
      {"none", {Status::InProgress, Status::Claimed}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Quest> quests;
    // Ids run from 41 and the target is always one, so progress is 0 for a quest still in progress
    // and 1 for the others.
    for (size_t i = 0; i < c.quests.size(); ++i)
      quests.push_back({static_cast<int32_t>(41 + i), "ماموریت " + std::to_string(i), 1,
                        c.quests[i] == Status::InProgress ? 0 : 1, 10, std::nullopt, c.quests[i]});
    // The chest's target is one, so the single advance below makes it claimable. Without that
    // advance it stays unfinished and adds nothing to the badge.
    weekly->SetQuests(accountId, quests, 1);
    if (c.chestClaimable) weekly->Advance(accountId, kChest);
    OpenPage();
    ClosePage();
    // An empty text in the row means a hidden badge, so a count of zero is not shown as "0".
    EXPECT_EQ(badge->activeSelf(), *c.badge != '\0');
    if (*c.badge) {
      EXPECT_EQ(badgeCount->text(), c.badge);
    }
    // Leaving hides the rows but keeps them in the list. The second week has two quests against
    // five before, so three old rows are left over and must not be counted.
    for (const auto& row : page->quests) EXPECT_FALSE(row->gameObject().activeSelf());
  }
}

TEST_F(WeeklyQuestsTest, TheCountdownRunsToTheNextSaturday) {
  struct Case {
    const char* name;
    int year, month, day, hour, minute, second;
    // The Persian week begins on Saturday. From Sunday 06:00 there are 18 hours left of that day
    // and five whole days to Friday's end, hence 5 * 24 + 18 hours. At Saturday 00:00 itself the
    // answer is seven days and not zero.
    int64_t seconds;  // to the next Saturday 00:00
  };
  const Case cases[] = {
      {"Friday night", 2027, 3, 12, 23, 59, 30, 30},
      {"Saturday midnight: a whole week", 2027, 3, 13, 0, 0, 0, 7 * 24 * 3600},
      {"the Gregorian year's last day", 2027, 12, 31, 23, 0, 0, 3600},
      {"the Persian year's last Friday", 2028, 3, 17, 12, 0, 0, 12 * 3600},
      {"a Sunday", 2027, 3, 14, 6, 0, 0, (5 * 24 + 18) * 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the page opens, since each opening works out the remaining time afresh; that is
    // also why every row closes the page again.
    SetServerTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
    OpenPage();
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(page->remainingTime).count(),
              c.seconds);
    EXPECT_EQ(parts.manager->remainingTimeDisplayer->text(),
              UiExtensions::ConvertToPersian(page->remainingTime, true));
    ClosePage();
  }
  // From Friday 23:59:30 it reaches zero and stays there, fetching nothing more.
  SetServerTime(2027, 3, 12, 23, 59, 30);
  OpenPage();
  // Baseline for the last check: reaching zero must not make the page ask the server for a new
  // week by itself.
  const size_t fetches = Count("GET", weekly_routes::kGetWeeklyQuests);
  Run(30, 1);
  EXPECT_EQ(page->remainingTimeDisplayer->text(),
            UiExtensions::ConvertToPersian(TimeSpan(0), true));
  // Runs on past zero, where a countdown without a floor would turn negative.
  Run(5, 1);
  EXPECT_EQ(page->remainingTimeDisplayer->text(),
            UiExtensions::ConvertToPersian(TimeSpan(0), true));
  EXPECT_EQ(Count("GET", weekly_routes::kGetWeeklyQuests), fetches);
}

TEST_F(WeeklyQuestsTest, AReplyWithoutQuestsSaysSoAndOffersToAskAgain) {
  // Code 0 is a success, but the reply carries no quests. The page treats it as a problem to
  // report rather than as an empty week.
  weekly->Script(weekly_routes::kGetWeeklyQuests, {standin::Reply::Envelope(0), 1});
  OpenPage();
  ASSERT_EQ(Messages(), std::vector<std::string>{std::string(Names::WeeklyQuestsEmpty())});
  EXPECT_TRUE(errors.OffersTryAgain(errors.shown[0]));
  EXPECT_TRUE(page->quests.empty());
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  // The script covered one reply, so the second request gets the world's starting quests.
  EXPECT_EQ(page->quests.size(), standin::WeeklyQuestWorld::StartingQuests().size());
}

TEST_F(WeeklyQuestsTest, LeavingThePageMidFetchLetsTheNextOpeningFetch) {
  // A dropped reply keeps the request open until its time-out, which leaves room to close the page
  // in the middle of it.
  weekly->Script(weekly_routes::kGetWeeklyQuests, {standin::Reply::Dropped(), 1});
  // Not OpenPage, because that would run the request to its end.
  page->gameObject().SetActive(true);
  ASSERT_TRUE(RunUntil([&] { return Count("GET", weekly_routes::kGetWeeklyQuests) == 1; }));
  EXPECT_TRUE(LoadingScreen::Instance()->IsShown());
  ClosePage();
  Frame();
  // Closing cancels the request instead of leaving it to time out. Otherwise the loading screen
  // would stay up and an error popup would follow on a page the player has left.
  EXPECT_EQ(RequestHandler::Instance()->ActiveRequestCount(), 0);
  EXPECT_FALSE(LoadingScreen::Instance()->IsShown());
  OpenPage();
  // One abandoned fetch and one new one. A page that still believed it was fetching would have
  // sent nothing here.
  EXPECT_EQ(Count("GET", weekly_routes::kGetWeeklyQuests), 2u);
  EXPECT_EQ(page->quests.size(), standin::WeeklyQuestWorld::StartingQuests().size());
  EXPECT_TRUE(errors.shown.empty());
}

TEST_F(WeeklyQuestsTest, TheHintComesUntilFinishedAndPutsTheChestAndTimerBack) {
  // Takes back the mark that SetUp made, so the hint is due again.
  store.SetString("weekly task seen", "");
  ASSERT_FALSE(prefs.IsWeeklyTaskHintSeen());
  eng::GameObject* timer = parts.hint->timer.get();
  eng::GameObject* chest = parts.hint->mainQuest.get();
  eng::GameObject* timerParent = timer->parent();
  eng::GameObject* chestParent = chest->parent();
  // The hint moves the real timer and chest into its panels. The index is kept as well as the
  // parent, because a return to the right parent at another position would change the page's
  // layout.
  const int timerIndex = timer->siblingIndex(), chestIndex = chest->siblingIndex();

  OpenPage();
  // The hint waits a moment after the opening: it is not there after 0.3 seconds and is there
  // after 0.5.
  Run(0.3);
  EXPECT_FALSE(parts.hint->gameObject().activeSelf());
  Run(0.2);
  ASSERT_TRUE(parts.hint->gameObject().activeSelf());
  EXPECT_EQ(timer->parent(), parts.hint->firstPanel.get());
  // Each tap moves one step on: the first returns the timer and borrows the chest, the second
  // returns the chest, closes the hint and leaves it stored as seen.
  parts.hint->firstPanelButton->onClick().Invoke();
  EXPECT_EQ(timer->parent(), timerParent);
  EXPECT_EQ(timer->siblingIndex(), timerIndex);
  EXPECT_EQ(chest->parent(), parts.hint->secondPanel.get());
  parts.hint->secondPanelButton->onClick().Invoke();
  EXPECT_EQ(chest->parent(), chestParent);
  EXPECT_EQ(chest->siblingIndex(), chestIndex);
  EXPECT_FALSE(parts.hint->gameObject().activeSelf());
  EXPECT_EQ(store.GetString("weekly task seen"), "true");

  ClosePage();
  OpenPage();
  // A full second is well past the hint's delay, so its absence means it was skipped and not
  // merely late.
  Run(1);
  EXPECT_FALSE(parts.hint->gameObject().activeSelf());
}

}  // namespace
}  // namespace brimble::testing
