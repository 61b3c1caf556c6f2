/*
 * Checks a notice popup in its three forms: forced update, optional update and plain announcement.
 * The table test shows each one after an unrelated announcement and compares the visible buttons,
 * the needs-action flag and the effect of one press. The other tests cover taps beside the box and
 * the frame-by-frame sizing. Effects are recorded in two places, the links opened on the fake
 * device and the journal filled by Note, and Pressed joins them.
 */
#include "foundation/ui/errors/notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/names.h"
#include "platform/device/fake_device.h"
#include "tests/foundation/ui/popups/popup_fixture.h"

namespace brimble {
namespace {

using Journal = std::vector<std::string>;

// With the origin at the centre of a 2520-high screen, 1100 lies 160 units from the edge at 1260,
// clear of the notice box.
constexpr eng::ui::Vec2 kBeside{0, 1100};
constexpr std::string_view kLink = "https://example.com/app";

class NoticeTest : public testing::PopupFixture {
 protected:
  NoticeTest() { notice = BuildNotice(screen(), style, &device); }
  // What was pressed, with the links the device was asked to open.
  Journal Pressed() const {
    Journal out;
    // Links are listed before callbacks whatever order they happened in, so the result says what
    // was done but not how the two kinds interleaved.
    for (const std::string& url : device.openedUrls) out.push_back("open " + url);
    out.insert(out.end(), journal.begin(), journal.end());
    return out;
  }
  static void Click(PopupButton* button) {
    eng::ui::PointerEventData e;
    button->OnPointerClick(e);
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what); };
  }
  bool open() const { return notice->notice->activeSelf(); }
  // The buttons shown, in the order link, pass, ok, exit.
  std::string Buttons() const {
    std::string out;
    const std::pair<const char*, PopupButton*> all[] = {{"link", notice->linkButton.get()},
                                                        {"pass", notice->passButton.get()},
                                                        {"ok", notice->okButton.get()},
                                                        {"exit", notice->exitButton.get()}};
    for (auto [name, button] : all)
      if (button->gameObject().activeSelf()) out += out.empty() ? name : std::string(" ") + name;
    return out;
  }

  platform::device::FakeDevice device;
  Notice* notice = nullptr;
  Journal journal;
};

TEST_F(NoticeTest, ForcedOptionalAndPlainNotices) {
  struct Case {
    const char* name;
    std::function<void()> show;
    std::string buttons;
    bool needsAction;
    const char* press;  // the button pressed afterwards
    Journal pressed;
    // True only for the forced update, whose link press opens the address and leaves the notice
    // up.
    bool openAfterPress;
  };
  const Case cases[] = {
      {"forced update",
       [&] { notice->ForceUpdate("update", kLink); },
       "link",
       true,
       "link",
       {"open https://example.com/app"},
       true},
      {"optional update",
       [&] { notice->ChoiceUpdate("update", kLink, Note("passed")); },
       "link pass",
       true,
       "pass",
       {"passed"},
       false},
      {"announcement",
       [&] { notice->Announcement(Names::GiftSentSuccessfully(), Note("ok")); },
       "ok",
       false,
       "ok",
       {"ok"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each notice follows an announcement that had another action.
    notice->Announcement("before", Note("earlier ok"));
    // Drops what the previous case recorded. An "earlier ok" found after this point could only
    // come from the old action still being attached to a button.
    journal.clear();
    device.openedUrls.clear();
    c.show();
    Wait(0.5);
    EXPECT_TRUE(open());
    EXPECT_EQ(Buttons(), c.buttons);
    EXPECT_EQ(notice->popupBehaviour()->NeedsAction(), c.needsAction);
    PopupButton* press = std::string(c.press) == "link"   ? notice->linkButton.get()
                         : std::string(c.press) == "pass" ? notice->passButton.get()
                                                          : notice->okButton.get();
    Click(press);
    EXPECT_EQ(Pressed(), c.pressed);
    EXPECT_EQ(open(), c.openAfterPress);
    // The forced notice is still open after its press, so it is closed by hand to start the next
    // case from a hidden popup.
    notice->notice->SetActive(false);
  }
  // The last case was an announcement, which brings no link, so the address must survive from the
  // updates before it.
  EXPECT_EQ(notice->link(), kLink);
}

TEST_F(NoticeTest, OnlyAPlainNoticeClosesOnATapBesideIt) {
  notice->ForceUpdate("update", kLink);
  Wait(0.5);
  // Cleared after the opening wait, so the single Error sound expected below comes from the tap
  // alone.
  sounds->played.clear();
  Tap(kBeside);
  Wait(0.5);
  EXPECT_TRUE(open());
  EXPECT_EQ(sounds->played, std::vector<PopupSound>{PopupSound::Error});

  notice->Announcement("news", nullptr);
  Wait(0.5);
  Tap(kBeside);
  EXPECT_FALSE(open());

  notice->ChoiceUpdate("update", kLink, nullptr);
  Wait(0.5);
  Tap(kBeside);
  EXPECT_TRUE(open());
  Click(notice->passButton.get());  // no action: it only closes
  EXPECT_FALSE(open());
}

TEST_F(NoticeTest, TheTextSizesFirstThenTheBoxThenBothStayFixed) {
  notice->Announcement("news", nullptr);
  EXPECT_TRUE(notice->text->enabled());
  EXPECT_FALSE(notice->box->enabled());
  // One frame hands over from text to box, and a second switches the box off too. Single steps are
  // needed here, because a longer wait would run past the middle state.
  engine.Step(0.01);
  EXPECT_FALSE(notice->text->enabled());
  EXPECT_TRUE(notice->box->enabled());
  engine.Step(0.01);
  EXPECT_FALSE(notice->text->enabled());
  EXPECT_FALSE(notice->box->enabled());
}

}  // namespace
}  // namespace brimble
