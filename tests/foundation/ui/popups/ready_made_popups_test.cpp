/*
 * Opens the confirmation, payment, shop item and player options popups with known values and
 * checks their texts, pictures and button actions. A test builds a popup from the fixture's screen
 * and style, opens it, and presses buttons by calling their click handler directly. Actions made
 * by Note append their names to one journal, so its content and order tell which actions ran. A
 * popup counts as open while its own object is active. Price formatting is checked apart, without
 * a popup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/shapes.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "foundation/ui/popups/popup_views.h"
#include "tests/foundation/ui/popups/popup_fixture.h"

namespace brimble {
namespace {

using Journal = std::vector<std::string>;

class ReadyMadePopupsTest : public testing::PopupFixture {
 protected:
  // Runs before the test body, so the style already has these pictures when it is handed to a
  // Build function.
  ReadyMadePopupsTest() {
    style.coin = eng::render::CircleSprite(8);
    style.gem = eng::render::CircleSprite(8);
    style.button = eng::render::RoundedRectSprite(4);  // so the pictures can be told apart
  }
  // Calls the handler straight on the button, so neither its place on the screen nor the event
  // system matters. The fatal check returns from this function alone: after a null button the test
  // itself goes on.
  static void Click(PopupButton* button) {
    ASSERT_NE(button, nullptr);
    eng::ui::PointerEventData e;
    button->OnPointerClick(e);
  }
  // The lambda keeps its own copy of `what`, since the action runs long after the argument is
  // gone, and reaches the journal through `this`.
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what); };
  }
  static bool IsOpen(const eng::Component* popup) { return popup->gameObject().activeSelf(); }

  Journal journal;
};

// Every ready-made popup, opened twice with different actions: only the second opening's run.
TEST_F(ReadyMadePopupsTest, EachOpeningReplacesTheActionsOfTheOneBefore) {
  // The popup classes have different opening calls; `open` hides that behind a PopupBehaviour
  // pointer so that one loop can drive them.
  struct Case {
    const char* name;
    // Opens the popup with actions named after `tag`; returns the popup and the buttons to press.
    std::function<PopupBehaviour*(const std::string& tag)> open;
    // A function and not a list, because generatedButtons()[0] has to be read after the popup was
    // opened with an option.
    std::function<std::vector<PopupButton*>()> buttons;
    Journal expected;  // after the second opening's buttons are pressed in turn
  };
  ConfirmationPopup* confirmation = BuildConfirmationPopup(screen(), style);
  ConfirmPurchasePopup* purchase = BuildConfirmPurchasePopup(screen(), style);
  ConfirmItemPurchasePopup* item = BuildConfirmItemPurchasePopup(screen(), style);
  PlayerOptionsPopup* options = BuildPlayerOptionsPopup(screen(), style);
  const Case cases[] = {
      {"confirmation",
       [&](const std::string& tag) {
         confirmation->OpenConfirmationPopup("?", "ok", Note(tag + " confirm"), true);
         return confirmation;
       },
       [&] { return std::vector<PopupButton*>{confirmation->confirmButton.get()}; },
       {"2 confirm"}},
      {"coin or gem payment",
       [&](const std::string& tag) {
         purchase->OpenPopup("?", 10, ShopType::Gem, Note(tag + " confirm"), Note(tag + " cancel"));
         return purchase;
       },
       [&] {
         return std::vector<PopupButton*>{purchase->confirmButton.get(),
                                          purchase->cancelButton.get()};
       },
       {"2 confirm", "2 cancel"}},
      {"shop item",
       [&](const std::string& tag) {
         item->OpenPopup(PriceModel{10, Currency::Coin}, style.coin, Note(tag + " confirm"),
                         Note(tag + " cancel"));
         return item;
       },
       [&] {
         return std::vector<PopupButton*>{item->confirmButton.get(), item->cancelButton.get()};
       },
       {"2 confirm", "2 cancel"}},
      {"player options",
       [&](const std::string& tag) {
         options->OpenUserOptions({{Note(tag + " profile"), "a", FeedbackType::Neutral}}, 0, 0,
                                  "name");
         return options;
       },
       [&] { return std::vector<PopupButton*>{options->generatedButtons()[0].get()}; },
       {"2 profile"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // The first opening's actions carry the tag 1, which no expected journal contains, so one that
    // survives shows up as an extra entry such as "1 confirm".
    PopupBehaviour* popup = c.open("1");
    Wait(0.3);
    popup->ClosePopup();  // declined: nothing runs
    c.open("2");
    Wait(0.3);
    // The button list is made once, before the first press, so its pointers must stay valid while
    // the popup is reopened inside the loop.
    for (PopupButton* button : c.buttons()) {
      ASSERT_TRUE(IsOpen(popup));
      Click(button);
      EXPECT_FALSE(IsOpen(popup)) << "every button closes its popup";
      // The press closed the popup, so it is opened again for the next button. The payment popup
      // goes confirm, reopen, cancel, reopen, which leaves "2 confirm" and then "2 cancel".
      c.open("2");
      Wait(0.3);
    }
    EXPECT_EQ(journal, c.expected);
    // The last turn left the popup open; it is closed so that the next case starts without it on
    // the screen.
    popup->ClosePopup();
  }
}

TEST_F(ReadyMadePopupsTest, ConfirmationNeedsAConfirmActionAndColoursItsButton) {
  ConfirmationPopup* popup = BuildConfirmationPopup(screen(), style);
  // Looked up once and read after each opening, so the same button is followed from its red
  // picture to its green one.
  eng::ui::Image* picture = popup->confirmButton->gameObject().GetComponent<eng::ui::Image>();

  // The last argument chooses the colour: false gives the red sprite, true the green one.
  popup->OpenConfirmationPopup(Names::RemoveFriendConfirmation(), Names::RemoveFriend(),
                               Note("removed"), false);
  EXPECT_TRUE(IsOpen(popup));
  EXPECT_EQ(popup->confirmationTextHolder->text(), Names::RemoveFriendConfirmation());
  EXPECT_EQ(popup->buttonTextHolder->text(), Names::RemoveFriend());
  EXPECT_EQ(picture->sprite(), popup->redButtonSprite);
  popup->ClosePopup();
  popup->OpenConfirmationPopup("?", Names::Confirm(), Note("confirmed"), true);
  EXPECT_EQ(picture->sprite(), popup->greenButtonSprite);
  popup->ClosePopup();

  eng::LogCapture log;
  // The popup is closed here, so finding it still closed shows that a null confirm action keeps it
  // from opening.
  popup->OpenConfirmationPopup("?", "ok", nullptr, true);
  EXPECT_FALSE(IsOpen(popup));
  EXPECT_TRUE(log.Contains(kConfirmationWithoutListener));
  // The two good openings ended in ClosePopup and not in a press, so neither "removed" nor
  // "confirmed" may appear.
  EXPECT_TRUE(journal.empty());
}

TEST_F(ReadyMadePopupsTest, PaymentShowsThePlainPriceAndTheCurrencyPicture) {
  ConfirmPurchasePopup* popup = BuildConfirmPurchasePopup(screen(), style);
  struct Case {
    ShopType type;
    bool coin;
  };
  // Only Coin shows the coin. The value 42 matches no case handled by name here and falls back to
  // the gem, as StarterPack does.
  for (Case c : {Case{ShopType::Gem, false}, Case{ShopType::Coin, true},
                 Case{ShopType::StarterPack, false}, Case{static_cast<ShopType>(42), false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    popup->OpenPopup(Names::ConfirmCardPurchase(), 1500, c.type, Note("paid"));
    EXPECT_EQ(popup->currencyIcon->sprite(), c.coin ? popup->coin : popup->gem);
    // This popup writes the bare number; the shop item popup below writes the same amount as
    // "1,500" with an icon tag.
    EXPECT_EQ(popup->priceDisplayer->text(), "1500");
    EXPECT_EQ(popup->messageDisplayer->text(), Names::ConfirmCardPurchase());
    Click(popup->cancelButton.get());  // no cancel action: it only closes
    EXPECT_FALSE(IsOpen(popup));
  }
  EXPECT_TRUE(journal.empty());
}

TEST_F(ReadyMadePopupsTest, ShopItemFormsShowTheirPictureAnimationAndMessage) {
  ConfirmItemPurchasePopup* popup = BuildConfirmItemPurchasePopup(screen(), style);
  // A marker text: the opening without an amount must leave it alone, while the one with an amount
  // of 5 replaces it.
  popup->messageDisplayer->SetText("from the scene");
  auto avatar = eng::render::CircleSprite(6);

  popup->OpenPopup(PriceModel{1500, Currency::Gem}, avatar, Note("a"), Note("b"));
  EXPECT_TRUE(IsOpen(popup));
  EXPECT_EQ(popup->iconDisplayer->sprite(), avatar);
  EXPECT_EQ(popup->priceDisplayer->text(), "1,500<sprite name=Gem>");
  EXPECT_EQ(popup->messageDisplayer->text(), "from the scene");
  popup->ClosePopup();

  popup->OpenPopup(PriceModel{0, Currency::Coin}, style.gem, 5, Note("a"), Note("b"));
  EXPECT_EQ(popup->messageDisplayer->text(), Names::ShowConfirmBuyingEmojiAmount(5));
  EXPECT_EQ(popup->iconDisplayer->sprite(), style.gem);
  EXPECT_EQ(popup->priceDisplayer->text(), Names::Free());
  popup->ClosePopup();

  // A small but complete animation without layers: frames 0 to 30 at 30 a second, so it lasts one
  // second. Passing a string where the other forms take a sprite selects the animation form.
  const std::string emote = R"({"v":"5.5.2","fr":30,"ip":0,"op":30,"w":10,"h":10,"layers":[]})";
  popup->OpenPopup(PriceModel{250, Currency::Coin}, emote, Note("a"), Note("b"));
  EXPECT_TRUE(IsOpen(popup));
  EXPECT_EQ(popup->lottieAnimationController->json(), emote);
  EXPECT_TRUE(popup->lottieAnimationController->isPlaying());
  EXPECT_EQ(popup->priceDisplayer->text(), "250<sprite name=Coin>");
}

TEST_F(ReadyMadePopupsTest, PriceTexts) {
  struct Case {
    PriceModel price;
    std::string text;
  };
  // The rows sit on the edges of the format: 999 has no separator, 1000 is the first with one, and
  // zero becomes the word for free. A negative price is wrapped in the Unicode left-to-right
  // isolate marks, which keep the minus sign in front inside right-to-left text; the icon tag
  // stays outside them.
  const Case cases[] = {
      {{0, Currency::Gem}, std::string(Names::Free())},
      {{999, Currency::Gem}, "999<sprite name=Gem>"},
      {{1000, Currency::Coin}, "1,000<sprite name=Coin>"},
      {{1234567, Currency::Coin}, "1,234,567<sprite name=Coin>"},
      {{-1500, Currency::Gem}, "\u2066-1,500\u2069<sprite name=Gem>"},
      {{50, Currency::GiftCoin}, "50"},  // gift currencies have no icon
  };
  for (const Case& c : cases)
    EXPECT_EQ(WealthManager::GetPriceText(c.price), c.text) << c.price.Cost;
}

TEST_F(ReadyMadePopupsTest, PlayerOptionsReuseTheirButtonsAndHideTheOnesNotNeeded) {
  PlayerOptionsPopup* popup = BuildPlayerOptionsPopup(screen(), style);
  // One option of each kind, in the same order as `pictures` below, since the loop compares both
  // by index.
  std::vector<Option> four = {
      {Note("profile"), std::string(Names::Profile()), FeedbackType::Neutral},
      {Note("message"), std::string(Names::SendMessage()), FeedbackType::Positive},
      {Note("report"), std::string(Names::Report()), FeedbackType::Cautious},
      {nullptr, std::string(Names::RemoveFriend()), FeedbackType::Negative},
  };
  popup->OpenUserOptions(four, 300, 900, "<b>Sara</b>");
  EXPECT_TRUE(IsOpen(popup));
  EXPECT_EQ(popup->usernameDisplayer->text(), "<b>Sara</b>");
  EXPECT_FALSE(popup->usernameDisplayer->style().richText);  // a player's text shows as typed
  EXPECT_NEAR(popup->window->position().x, 300, 1e-3f);
  EXPECT_NEAR(popup->window->position().y, 900, 1e-3f);
  // Fatal, because the loop below indexes four buttons.
  ASSERT_EQ(popup->generatedButtons().size(), 4u);
  const std::shared_ptr<eng::render::Sprite> pictures[] = {
      popup->neutralSprite, popup->positiveSprite, popup->cautiousSprite, popup->negativeSprite};
  for (int i = 0; i < 4; ++i) {
    PopupButton* b = popup->generatedButtons()[i].get();
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_EQ(b->gameObject().GetComponentInChildren<eng::ui::Text>(true)->text(),
              four[i].OptionName);
    EXPECT_EQ(b->gameObject().GetComponent<eng::ui::Image>()->sprite(), pictures[i]);
  }
  Click(popup->generatedButtons()[3].get());  // no action: it only closes
  EXPECT_FALSE(IsOpen(popup));

  // Remembered to show that the next opening reuses this very button and does not make a new one
  // in its place.
  PopupButton* kept = popup->generatedButtons()[0].get();
  popup->OpenUserOptions({{Note("kick"), std::string(Names::Kick()), FeedbackType::Negative},
                          {Note("odd"), "?", static_cast<FeedbackType>(9)}},
                         0, 0, "x");
  ASSERT_EQ(popup->generatedButtons().size(), 4u);
  EXPECT_EQ(popup->generatedButtons()[0].get(), kept);  // none made, none destroyed
  // Two options on four buttons: the first two are shown again, the other two stay in the list but
  // hidden.
  const bool shown[] = {true, true, false, false};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(popup->generatedButtons()[i]->gameObject().activeSelf(), shown[i]) << i;
  // The button was neutral in the first opening, so a reused button must get the picture of its
  // new kind.
  EXPECT_EQ(kept->gameObject().GetComponent<eng::ui::Image>()->sprite(), popup->negativeSprite);
  // An unknown kind keeps the picture the button had.
  EXPECT_EQ(popup->generatedButtons()[1]->gameObject().GetComponent<eng::ui::Image>()->sprite(),
            popup->positiveSprite);
  // Button 0 first carried "profile"; a journal of exactly "kick" shows that its old action was
  // replaced and not added to.
  Click(popup->generatedButtons()[0].get());
  EXPECT_EQ(journal, Journal{"kick"});
}

}  // namespace
}  // namespace brimble
