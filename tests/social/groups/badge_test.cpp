/*
 * Checks how a badge draws its icon, frame and ground colour, and how the badge editor previews,
 * ticks and submits one. The fixture builds both widgets once on a headless canvas, from sprites
 * it also keeps by id, so a drawn picture can be compared with the one its id stands for. Editor
 * tests store a badge in the prefs first and then call Open(), because the editor takes its
 * starting badge when it is shown. Preview() and Ticks() then squeeze its state into short
 * strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/shapes.h"
#include "social/groups/badge_log_lines.h"
#include "social/groups/badge_view.h"
#include "tests/social/groups/feed_fixture.h"

namespace brimble {
namespace {

// Badges drawn from two icons and two frames of their own, so a drawn picture says its id.
class BadgeTest : public testing::FeedFixture {
 protected:
  // The construction scope lasts to the end of the constructor, so both widgets are built inside
  // it. The art has to be filled before that, as both builders are handed it.
  BadgeTest() {
    auto art = std::make_shared<BadgeSprites>();
    for (int32_t id : {1, 2}) {
      icons[id] = eng::render::CircleSprite(10 + id);
      frames[id] = eng::render::CircleSprite(20 + id);
      art->iconSprites.push_back({id, icons[id]});
      art->frameSprites.push_back({id, frames[id]});
    }
    badgeArt = art;
    eng::Engine::ConstructionScope building(engine);
    badge = BuildBadge(*canvas, "Badge", {0, 0}, 200, badgeArt, style);
    editor = BuildBadgeEditor(*canvas, badgeArt, style);
  }
  eng::ui::Color Ground() const { return badge->background->color(); }
  // A colour the table lacks gives a default Color, so an expected value should name a listed one.
  static eng::ui::Color ColorOf(BadgeColors c) {
    for (const ColorValues& v : BadgeColorTable())
      if (v.type == c) return v.color;
    return {};
  }
  void Open() {
    editor->gameObject().SetActive(true);
    Frame();
    Frame();
  }
  // Reads icon/frame/colour, so icon 2, frame 1 and Purple give "2/1/2". The model is dereferenced
  // unchecked, so the editor must already hold a badge.
  std::string Preview() const {
    const BadgeModel& m = *editor->badge->BadgeModel;
    return std::to_string(m.IconId) + "/" + std::to_string(m.FrameId) + "/" +
           std::to_string(static_cast<int>(m.color));
  }
  // Where the ticks stand: the swatch's colour and the icon's id.
  std::string Ticks() const {
    // A tick marks a choice by being its child, so the parent tells where it stands. Purple with
    // icon 2 gives "2/2"; a tick under none of the candidates leaves its side of the slash empty.
    std::string out;
    for (const BadgeColor& c : editor->colorHolders)
      if (editor->colorTick()->parent() == &c.colorHolder->gameObject())
        out += std::to_string(static_cast<int>(c.color));
    out += "/";
    for (const auto& [picture, id] : editor->icons())
      if (editor->iconTick()->parent() == &picture->gameObject()) out += std::to_string(id);
    return out;
  }

  // Three slots let the ids 1 and 2 index directly; slot 0 stays null.
  std::shared_ptr<eng::render::Sprite> icons[3], frames[3];
  std::shared_ptr<const BadgeSprites> badgeArt;
  Badge* badge = nullptr;
  BadgeEditing* editor = nullptr;
};

TEST_F(BadgeTest, ABadgeDrawsWhatItHasAndKeepsWhatItLacks) {
  badge->SetBadge(BadgeModel{2, 1, BadgeColors::Green});
  EXPECT_EQ(badge->icon->sprite(), icons[2]);
  EXPECT_EQ(badge->frame->sprite(), frames[1]);
  EXPECT_EQ(Ground(), ColorOf(BadgeColors::Green));

  struct Case {
    BadgeModel model;
    std::string_view logged;
  };
  // Each case spoils one part: frame id 0, icon id 0, or a colour value outside the table.
  for (const Case& c : {Case{{1, 0, BadgeColors::Green}, kBadgeFrameIdInvalid},
                        Case{{0, 1, BadgeColors::Green}, kBadgeBodyIdInvalid},
                        Case{{1, 1, BadgeColors(9)}, kBadgeColorMissing}}) {
    SCOPED_TRACE(c.logged);
    // Starting from 2/2/Green makes a kept piece tell itself from a drawn one: {1, 0, Green} must
    // end with icon 1 and still frame 2.
    badge->SetBadge(BadgeModel{2, 2, BadgeColors::Green});
    logs.Clear();
    badge->SetBadge(c.model);
    EXPECT_TRUE(logs.Contains(c.logged));
    // The missing piece keeps the earlier one; the rest is drawn.
    EXPECT_EQ(badge->frame->sprite(), c.model.FrameId ? frames[c.model.FrameId] : frames[2]);
    EXPECT_EQ(badge->icon->sprite(), c.model.IconId ? icons[c.model.IconId] : icons[2]);
    EXPECT_EQ(Ground(), ColorOf(BadgeColors::Green));
  }

  // An id without a picture draws none, rather than a box.
  badge->SetBadge(BadgeModel{7, 1, BadgeColors::Red});
  // Id 7 is handled unlike id 0: it disables the image, where 0 keeps the earlier picture.
  EXPECT_TRUE(logs.Contains(kBadgeBodySpriteNotFound));
  EXPECT_FALSE(badge->icon->enabled());

  badge->SetBadge(std::string_view(R"({"IconId":1,"FrameId":2,"color":4})"));
  EXPECT_EQ(badge->frame->sprite(), frames[2]);
  EXPECT_EQ(Ground(), ColorOf(BadgeColors::Cyan));
  logs.Clear();
  badge->SetBadge(std::string_view("not json"));
  // Text that doesn't parse leaves no model at all, not the Cyan badge set just before.
  EXPECT_FALSE(badge->BadgeModel.has_value());
  EXPECT_TRUE(logs.Contains(kBadgeIsNull));
}

TEST_F(BadgeTest, TheEditorOpensOnTheStoredBadgeEachTimeWithItsTicks) {
  prefs.SaveGroupBadge({2, 1, BadgeColors::Purple});
  Open();
  EXPECT_EQ(Preview(), "2/1/2");
  EXPECT_EQ(Ticks(), "2/2");
  EXPECT_EQ(editor->icons().size(), 2u);
  editor->gameObject().SetActive(false);
  prefs.SaveGroupBadge({1, 2, BadgeColors::Yellow});
  Open();
  EXPECT_EQ(Preview(), "1/2/3");
  EXPECT_EQ(Ticks(), "3/1");
  EXPECT_EQ(editor->icons().size(), 2u);  // built once
}

TEST_F(BadgeTest, AnIconWithoutAButtonLeavesItsTickWhereItWas) {
  prefs.SaveGroupBadge({1, 1, BadgeColors::Red});
  Open();
  editor->gameObject().SetActive(false);
  prefs.SaveGroupBadge({7, 1, BadgeColors::Red});
  logs.Clear();
  Open();
  EXPECT_TRUE(logs.Contains(kBadgeBodySpriteNotFound));
  EXPECT_TRUE(logs.Contains(kBadgeEditorPartMissing));
  // The tick stays on icon 1 from the first opening, since icon 7 has no button to move it to.
  EXPECT_EQ(Ticks(), "0/1");
}

TEST_F(BadgeTest, SubmittingHandsTheBadgeOverAndStoresNothingBeforeTheServerTakesIt) {
  prefs.SaveGroupBadge({1, 1, BadgeColors::Red});
  std::optional<BadgeModel> submitted;
  editor->OnBadgeSubmitted = [&](const BadgeModel& m) { submitted = m; };
  Open();
  editor->colorHolders[3]
      .colorHolder->gameObject()
      .GetComponent<CustomButton>()
      ->onClick()
      .Invoke();
  // The button sits on the parent of the icon's picture. Entry 1 is icon 2, so the preview goes
  // from "1/1/0" to "2/1/3" with the frame untouched.
  editor->icons()[1].first->gameObject().parent()->GetComponent<CustomButton>()->onClick().Invoke();
  EXPECT_EQ(Preview(), "2/1/3");
  EXPECT_EQ(Ticks(), "3/2");
  editor->submitButton->onClick().Invoke();
  ASSERT_TRUE(submitted);
  EXPECT_EQ(submitted->IconId, 2);
  EXPECT_EQ(submitted->color, BadgeColors::Yellow);
  EXPECT_FALSE(editor->gameObject().activeSelf());
  // Handing over leaves the stored icon at 1, yet the reopened editor below shows 2/1/3, so its
  // edit outlives the closing.
  EXPECT_EQ(prefs.GetGroupBadge().IconId, 1);
  // The editor reopens on what its owner is editing.
  Open();
  EXPECT_EQ(Preview(), "2/1/3");
}

}  // namespace
}  // namespace brimble
