/*
 * Checks the news panel from the inbox reply to the rows on screen. A test first sets the server's
 * reply, then opens the panel, which requests the inbox and builds a row for each item, and reads
 * the rows back in their order under the content object. Links go through the fake device, which
 * records what it opened apart from what it refused. The last tests cover empty, refused and
 * failed replies, where the rows stay away and an error may offer to close or try again.
 */
#include "account/prompts/news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/menu_world_fixture.h"
#include "account/prompts/prompts_views.h"
#include "foundation/ui/names.h"
#include "platform/json/iso_date_time.h"

namespace brimble::testing {
namespace {

namespace routes = standin::prompts_routes;
using Json = nlohmann::ordered_json;

// The news panel as the menu lays it out, its links opened by the device's link rule.
class NewsTest : public MenuWorldFixture {
 protected:
  void SetUp() override {
    MenuWorldFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    parts = BuildNewsPanel(Canvas(), style);
    news = parts.news;
    news->error = [this] { return &errors; };
    news->openLink = [this](const std::string& url) { device.OpenUrl(url); };
  }

  // Builds an inbox item as the server would send it. The age is turned into a UTC time by taking
  // that many seconds, in ticks, off Now(). Amounts left out are written as JSON null, which is
  // not the same as 0: a null amount hides its holder, while 0 coins read as free.
  Json Item(const std::string& title, int64_t secondsAgo, const std::string& link = "",
            std::optional<int> coins = {}, std::optional<int> gems = {}) {
    const platform::DateTime sent(Now().Ticks() - secondsAgo * platform::kTicksPerSecond,
                                  platform::DateTimeKind::Utc);
    return {{"CreatedDate", platform::FormatIso8601(sent)},
            {"Description", "متن " + title},
            {"IsPublic", false},
            {"PageUrl", link},
            {"Title", title},
            {"Coins", coins ? Json(*coins) : Json()},
            {"Gems", gems ? Json(*gems) : Json()}};
  }
  void Serve(Json items) {
    Answer("GET", routes::kNews, standin::Reply::Envelope(0, "", {{"Items", std::move(items)}}));
  }
  // Opens the panel as its menu button does and waits for the inbox.
  void Open() {
    // The object is made active before the request, in the same order as on a real opening.
    news->gameObject().SetActive(true);
    news->RequestNews();
    ASSERT_TRUE(RunCalls());
    Frame();
    Frame();
  }
  // Rows come in child order, which is the order on screen. Those being destroyed are left out,
  // since a replaced row can still be among the children for a while.
  std::vector<NewsTab*> Rows() {
    std::vector<NewsTab*> rows;
    for (const auto& child : news->newsContent->gameObject().children())
      if (!child->destroying()) rows.push_back(child->GetComponent<NewsTab>());
    return rows;
  }

  NewsParts parts;
  News* news = nullptr;
};

TEST_F(NewsTest, RowsFollowTheInboxOrderAndAnOpeningReplacesThem) {
  Serve(Json::array({Item("اول", 10), Item("دوم", 20), Item("سوم", 30)}));
  Open();
  std::vector<NewsTab*> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->Title->text(), "اول");
  EXPECT_EQ(rows[1]->Title->text(), "دوم");
  EXPECT_EQ(rows[2]->Title->text(), "سوم");
  EXPECT_EQ(rows[2]->Description->text(), "متن سوم");

  // One item after three: if the old rows stayed, the count below would be 4.
  Serve(Json::array({Item("تازه", 5)}));
  Open();
  rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->Title->text(), "تازه");
}

TEST_F(NewsTest, ARowOpensItsLinkOnlyThroughTheLinkRule) {
  Serve(Json::array({Item("بی پیوند", 10), Item("پیوند", 10, "https://example.com/news/1"),
                     Item("نا امن", 10, "javascript:alert(1)")}));
  Open();
  std::vector<NewsTab*> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(rows[0]->button->IsInteractable());
  EXPECT_FALSE(rows[0]->link->activeSelf());
  EXPECT_TRUE(rows[1]->button->IsInteractable());
  EXPECT_TRUE(rows[1]->link->activeSelf());
  EXPECT_EQ(rows[1]->Url, "https://example.com/news/1");
  // The row without a link is pressed too, by its event and so regardless of being interactable.
  // Neither list may gain an entry for it.
  for (NewsTab* row : rows) row->button->onClick().Invoke();
  EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://example.com/news/1"});
  EXPECT_EQ(device.refusedUrls, std::vector<std::string>{"javascript:alert(1)"});
}

// Three sorts of amount: 0 coins give the word for free, 1500 gives "1,500" and the coin icon, and
// a missing amount hides its holder.
TEST_F(NewsTest, AmountsShowWithTheNumberFormattersAndOnlyWhenTheItemHasThem) {
  Serve(Json::array(
      {Item("رایگان", 10, "", 0), Item("هر دو", 10, "", 1500, 12000), Item("هیچ", 10)}));
  Open();
  std::vector<NewsTab*> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->coinHolder->activeSelf());
  EXPECT_EQ(rows[0]->coinAmount->text(), std::string(Names::Free()));
  EXPECT_FALSE(rows[0]->gemHolder->activeSelf());
  EXPECT_EQ(rows[1]->coinAmount->text(), "1,500" + std::string(Names::CoinIcon()));
  EXPECT_EQ(rows[1]->gemAmount->text(), "12,000" + std::string(Names::GemIcon()));
  EXPECT_FALSE(rows[2]->coinHolder->activeSelf());
  EXPECT_FALSE(rows[2]->gemHolder->activeSelf());
}

TEST_F(NewsTest, EachRowSaysHowLongAgoItWasSentInServerTime) {
  // Sets an hour between the local and the server clock. An age taken from the wrong one would be
  // 3600 s off, and the first row, 90 s old, would no longer read as one minute.
  localTime.SetLocalTimeDifference(3600 * platform::kTicksPerSecond);
  Serve(Json::array({Item("الان", 90), Item("دیروز", 30 * 3600)}));
  Open();
  std::vector<NewsTab*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->SentTime->text(), "یک دقیقه پیش");
  EXPECT_EQ(rows[1]->SentTime->text(), "دیروز");
}

TEST_F(NewsTest, AnEmptyInboxShowsNothingAndAReplyWithoutOneSaysSo) {
  // An empty list and a body with no list at all are treated alike: no rows and no error. Only the
  // non-zero code further down turns into a message.
  for (const Json& body : {Json{{"Items", Json::array()}}, Json::object()}) {
    Answer("GET", routes::kNews, standin::Reply::Envelope(0, "", body));
    Open();
    EXPECT_TRUE(Rows().empty());
  }
  EXPECT_TRUE(errors.shown.empty());

  Answer("GET", routes::kNews, standin::Reply::Envelope(2, "صندوقی نیست"));
  Open();
  EXPECT_TRUE(Rows().empty());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, "صندوقی نیست");
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  // Closing the error closes the news panel as well, so the player is not left with an empty one.
  errors.shown[0].onClose();
  EXPECT_FALSE(news->gameObject().activeSelf());
}

TEST_F(NewsTest, AFailedLoadOffersToTryAgainWhichLoadsTheInbox) {
  Answer("GET", routes::kNews, standin::Reply::Dropped());
  Open();
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::ConnectionError);
  // Puts the world's own inbox back in place of the dropped reply. The row count is compared with
  // that inbox rather than a fixed number, so the sample can grow.
  prompts->Register(server, prompts);
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  Frame();
  EXPECT_EQ(Rows().size(), standin::PromptsWorld::Inbox()["Items"].size());
}

}  // namespace
}  // namespace brimble::testing
