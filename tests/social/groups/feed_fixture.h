/*
 * Builds a complete group page without a display and gives tests the means to feed it events and
 * read back what it draws. A test makes events with Message(), JoinRequest() or Event(), passes
 * them newest first to Build(), and finds the drawn items with Shown() or ItemOf(). Two clocks run
 * apart: Frame() and Run() step the engine, while the device time stays at `now` until a test
 * changes it. Event ages are counted back from that same `now`.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/shapes.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/ui_tree.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "platform/json/json.h"
#include "social/groups/group_page_view.h"

namespace brimble::testing {

// The group page as the menu lays it out, on a headless engine whose clock the test steps, with
// the device clock in the test's hands and the local player known.
class FeedFixture : public ::testing::Test {
 protected:
  // Also stored as the player id in the prefs, so a message by this author is the local player's
  // own.
  static constexpr int64_t kMe = 1001;
  // A tick is 100 nanoseconds, so a second has 10,000,000 and a minute 600,000,000.
  static constexpr int64_t kTicksPerMinute = 60LL * 10'000'000;

  FeedFixture() {
    // Shapes, so that the feed's two grounds are pictures of their own.
    style.button = eng::render::RoundedRectSprite(20);
    style.panel = eng::render::RoundedRectSprite(30);
    style.circle = eng::render::CircleSprite(64);
    prefs.SetPlayerId(kMe);
    engine.clock().SetMaximumDelta(5);
    // Stays open to the end of the constructor, so the canvas and the whole page are made within
    // it.
    eng::Engine::ConstructionScope building(engine);
    canvas = engine.CreateObject("canvas");
    eng::ui::RectTransform::Of(*canvas)->SetSizeDelta({1080, 2520});
    parts = BuildGroupPage(*canvas, *canvas, sprites, style, nullptr);
    page = parts.page;
    feed = parts.feed;
  }

  void Frame(double seconds = 1.0 / 60.0) { engine.Step(seconds); }
  // The small tolerance absorbs rounding in the summed steps. Ten additions of 0.1 end just below
  // 1, so without it Run(1, 0.1) would step an eleventh frame.
  void Run(double seconds, double step = 0.05) {
    for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
  }
  // Shows the group view and lets the feed lay out.
  void ShowGroupView() {
    page->Setup(true, {}, {}, {}, {}, {}, {}, {});
    Frame();
    Frame();
  }
  void Build(const std::vector<GroupEventModel>& newestFirst) {
    ShowGroupView();
    Fill(newestFirst);
  }
  void Fill(const std::vector<GroupEventModel>& newestFirst) {
    feed->GetFullEvent(newestFirst);
    Frame();
    Frame();
  }

  // Uses `now` as it stands at the call; events made earlier keep their time and grow older when a
  // test moves the clock on.
  platform::DateTime MinutesAgo(int64_t minutes) const {
    return platform::DateTime(now.Ticks() - minutes * kTicksPerMinute, platform::DateTimeKind::Utc);
  }
  template <class Payload>
  GroupEventModel Event(int64_t id, GroupEventType type, const Payload& payload,
                        int64_t minutesAgo = 0) const {
    // The payload travels as JSON text, and the type tells how it is to be read.
    return {MinutesAgo(minutesAgo), platform::json::ToJson(payload), type, id};
  }
  GroupEventModel Message(int64_t id, int64_t author, const std::string& name, GroupRole role,
                          const std::string& text, int64_t minutesAgo = 0) const {
    GroupMessageEventData m;
    m.Message = text;
    m.User.Avatar = 3;
    m.User.DisplayName = name;
    m.User.GroupRole = role;
    m.User.Id = author;
    return Event(id, GroupEventType::Message, m, minutesAgo);
  }
  GroupEventModel JoinRequest(int64_t id, const std::string& name, int64_t minutesAgo = 0) const {
    // The requester's id is 7000 plus the event's, so request 2 comes from user 7002 and the two
    // ids can't be mistaken for each other.
    return Event(id, GroupEventType::RequestJoining,
                 GroupJoiningRequestEventData{"سلام، منم بیام؟", {name, 7000 + id}}, minutesAgo);
  }

  // The items that show data, top to bottom.
  std::vector<GroupEvent*> Shown() const {
    std::vector<GroupEvent*> out;
    for (eng::ui::RectTransform* r : parts.list->objectsWithData())
      out.push_back(r->gameObject().GetComponent<GroupEvent>());
    return out;
  }
  GroupEvent* ItemOf(int64_t id) const {
    // The creation marker has an empty id, which equals no number, so it is never returned here.
    for (GroupEvent* item : Shown())
      if (item->Id() == id) return item;
    return nullptr;
  }
  // Which box an item shows: "mine", "other", "action", "join" or "none".
  static std::string Box(const GroupEvent& item) {
    if (item.myMessage->activeSelf()) return "mine";
    if (item.otherUserMessage->activeSelf()) return "other";
    if (item.action->activeSelf()) return "action";
    if (item.joinRequest->activeSelf()) return "join";
    return "none";
  }
  static std::string Ground(const GroupEvent& item) {
    const auto& sprite = item.actionImage->sprite();
    return sprite == item.actionGreenSprite  ? "green"
           : sprite == item.actionBlueSprite ? "blue"
                                             : "other";
  }
  // Both buttons must be active; one alone counts as no.
  static bool Answers(const GroupEvent& item) {
    return item.accept->gameObject().activeSelf() && item.reject->gameObject().activeSelf();
  }

  // Order matters from here down. The local time reads `now`, the prefs are built from the store
  // and the local time, and the services point at the engine, prefs and local time. Destruction
  // runs in reverse, so the services go before what they point to.
  platform::DateTime now{638700000000000000LL, platform::DateTimeKind::Utc};
  eng::MemoryKeyValueStore store;
  LocalTime localTime{[this] { return now; }};
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, nullptr}};
  PopupStyle style;
  std::shared_ptr<const BadgeSprites> sprites = std::make_shared<BadgeSprites>();
  eng::GameObject* canvas = nullptr;
  GroupPageParts parts;
  GroupMainPage* page = nullptr;
  GroupEventManager* feed = nullptr;
  eng::LogCapture logs;
};

}  // namespace brimble::testing
