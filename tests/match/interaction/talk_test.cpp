#include <gtest/gtest.h>

#include "engine/text/text_engine.h"
#include "foundation/ui/names.h"
#include "tests/match/interaction/talk_fixture.h"

namespace brimble::testing {
namespace {

class TableTalkTest : public TalkFixture {
 protected:
  // Seat 0 is the local player's; ids 2001 to 2003 sit at visual seats 1 to 3.
  StickerDisplayer& Bubble(int visualSeat) {
    return *parts.seats[static_cast<size_t>(visualSeat)]
                ->gameObject()
                .GetComponentInChildren<StickerDisplayer>(true);
  }
  static bool Up(const eng::Handle<eng::GameObject>& node) { return node && node->activeSelf(); }
};

TEST_F(TableTalkTest, StickersAndLinesReachEverySeatThroughTheServer) {
  StartTalk();
  // What the bots say reaches their seats; what the local player sends comes back to its own.
  world->BotSticker(2001, 3);
  world->BotLine(2002, "<b>بمب</b> پیش منه؟");
  world->BotSticker(2003, 41);
  // Seat 3 was addressed last, so its bubble is the one to wait for.
  ASSERT_TRUE(ReceiveUntil([&] { return Up(Bubble(3).bubble); }));
  Settle(0.2);
  EXPECT_TRUE(Up(Bubble(1).textPanel));
  EXPECT_EQ(Bubble(1).textDisplayer->text(), Names::TextSticker(3));
  EXPECT_TRUE(Up(Bubble(2).freeChatPanel));
  // The tags in the line must reach the display escaped, or they would style the bubble instead of
  // being read.
  EXPECT_EQ(Bubble(2).freeChatTextDisplayer->text(),
            eng::text::EscapeRichText("<b>بمب</b> پیش منه؟"));
  EXPECT_TRUE(Up(Bubble(3).emojiPanel)) << "an emoji shows small";
  EXPECT_FALSE(Up(Bubble(0).bubble));

  driver->SendSticker(90);
  driver->SendMessageSignal("سلام");
  // The server has both, and the client has its line back (after the emote, on one connection).
  ASSERT_TRUE(ReceiveUntil(
      [&] { return Talk().size() == 5 && Bubble(0).freeChatTextDisplayer->text() == "سلام"; }));
  Settle(0.2);
  EXPECT_TRUE(Up(Bubble(0).freeChatPanel)) << "the later line replaced the emote at once";
  EXPECT_FALSE(Up(Bubble(0).stickerPanel));
  // A text sticker pops in, holds 3 s and fades in 0.8; a line holds 6 s.
  Settle(4.2);
  // The text sticker needs 3 + 0.8 = 3.8 s, less than the 4.2 s just passed, while the line is
  // still within its 6 s.
  EXPECT_FALSE(Up(Bubble(1).bubble));
  EXPECT_TRUE(Up(Bubble(2).bubble));
  // Together 4.2 + 2.8 = 7 s have now passed, beyond the line's 6 s hold.
  Settle(2.8);
  EXPECT_FALSE(Up(Bubble(2).bubble));
  EXPECT_TRUE(bugs.empty());
}

TEST_F(TableTalkTest, EmojiCostATokenAndSendingLocksTheOpenersForThreeSeconds) {
  standin::MatchWorldOptions options;
  options.emojis = 1;
  StartTalk(options);
  ASSERT_TRUE(driver->InventoryModel());
  EXPECT_NE(talk.emojiCount->text().find("1"), std::string::npos);
  // The emoji's button, as a tap runs it.
  Sticker* emoji = talk.stickerPanel->FindStickerView(41);
  ASSERT_TRUE(emoji && emoji->PlaySticker);
  emoji->PlaySticker(41);
  // The local count drops at once, before the server has confirmed anything.
  EXPECT_EQ(driver->InventoryModel()->Emojis, 0);
  EXPECT_FALSE(talk.emojiButton->interactable());
  EXPECT_FALSE(talk.chatButton->interactable());
  ASSERT_TRUE(ReceiveUntil([&] { return Talk().size() == 1; }));
  EXPECT_EQ(world->emojis(), 0) << "the server spent the token";
  // With none left nothing is sent and the player is told.
  driver->SendSticker(42);
  // No wait is needed: the local count is already 0, so the refusal comes within the call. Calling
  // the driver directly also goes round the locked buttons.
  ASSERT_FALSE(errors.shown.empty());
  EXPECT_EQ(errors.shown.back().message, Names::NotEnoughEmojiToken());
  Settle(3.2);
  EXPECT_TRUE(talk.emojiButton->interactable());
  // Still one entry after more than 3 s, so the refused emoji did not reach the world.
  EXPECT_EQ(Talk().size(), 1u);
}

TEST_F(TableTalkTest, PlayerTextIsShownLiterallyAndCutToTheBubble) {
  struct Case {
    std::string typed, shown;
  };
  // With 200 letters the line is cut to kMaxCharacters - 1 of them plus the ellipsis, which makes
  // kMaxCharacters in all.
  std::string longLine(200, 'a');
  const Case cases[] = {
      {"<color=red>قرمز</color>", eng::text::EscapeRichText("<color=red>قرمز</color>")},
      {"سلام", "سلام"},
      {longLine, std::string(StickerDisplayer::kMaxCharacters - 1, 'a') + "\u2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(StickerDisplayer::BubbleText(c.typed), c.shown) << c.typed;
}

TEST_F(TableTalkTest, TheTableIsDressedByItsType) {
  struct Case {
    TableType type;
    const char* shown;  // the background that shows
    bool freeChat;
  };
  const Case cases[] = {{TableType::Beginner, "BasicBackground", false},
                        {TableType::Bot, "BasicBackground", true},
                        {TableType::Pro, "ProBackground", true},
                        {TableType::RoyalTeam, "RoyalBackground", true},
                        {TableType::Event, "EventBackground", true}};
  StartTalk();
  // The cases share one table, so each SetBackground must also undo the case before it. Beginner
  // hides the chat button, for example, and Bot must bring it back.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    driver->SetBackground(c.type);
    std::vector<std::string> shown;
    // Collecting the name of every active background catches two showing together as well as none.
    for (eng::GameObject* bg :
         {&talk.basicBackground->gameObject(), &talk.royalBackground->gameObject(),
          &talk.eventBackground->gameObject(), talk.proBackground})
      if (bg->activeSelf()) shown.push_back(bg->name());
    EXPECT_EQ(shown, std::vector<std::string>{c.shown});
    EXPECT_EQ(talk.chatButton->gameObject().activeSelf(), c.freeChat);
    EXPECT_TRUE(talk.emojiButton->gameObject().activeSelf());
  }
}

}  // namespace
}  // namespace brimble::testing
