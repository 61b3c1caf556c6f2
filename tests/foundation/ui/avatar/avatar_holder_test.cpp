/*
 * Builds a small scene with a picture manager, an event system, a canvas and one avatar widget,
 * then checks what the widget shows and what a tap on it does. Pictures come from the manager by
 * id. Taps travel through the event system to the widget's button, and from there either to the
 * profile callback, which the fixture records, or to a tile's own action. The setup ends with one
 * engine step, because the components must have started before the tests use them.
 */
#include "foundation/ui/avatar/avatar_holder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/avatar/avatar_holder_log_lines.h"

namespace brimble {
namespace {

using eng::render::Texture;

// A canvas on a 1080 x 2520 screen with the picture manager holding avatars 0 and 7 and crown 2,
// and an avatar widget in the middle of the screen, wired as a scene would wire it.
class AvatarHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* managers = engine.CreateObject("managers");
    pictures = managers->AddComponent<AddressableManager>();
    pictures->defaultTexture = defaultPicture;
    pictures->avatarsAsTexture[0] = avatar0;
    pictures->avatarsAsTexture[7] = avatar7;
    // Only crown 2 gets a picture, so the tests can use another id for a crown that has not
    // loaded.
    pictures->crownTextures->SetCrown(2, eng::render::Sprite::Create(crownPicture));

    events = engine.CreateObject("events")->AddComponent<eng::ui::EventSystem>();
    events->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
    eng::GameObject* canvasObject = engine.CreateObject("Canvas");
    eng::ui::RectTransform::Of(*canvasObject);
    canvasObject->AddComponent<eng::ui::Canvas>()->Refresh();

    eng::GameObject* root = eng::ui::CreateUiObject(*canvasObject, "avatar");
    root->AddComponent<eng::ui::Image>();  // the tap target
    root->AddComponent<eng::ui::Button>();
    holder = root->AddComponent<AvatarHolder>();
    holder->avatar = eng::ui::CreateUiObject(*root, "picture")->AddComponent<eng::ui::RawImage>();
    // The picture lies over the root's image. If it took part in hit testing, it could receive the
    // tap in place of the object that carries the button.
    holder->avatar->SetRaycastTarget(false);
    holder->crown = eng::ui::CreateUiObject(*root, "crown")->AddComponent<eng::ui::Image>();
    holder->crown->SetRaycastTarget(false);
    holder->crownTextures = pictures->crownTextures;
    holder->info = eng::ui::CreateUiObject(*root, "info")->AddComponent<eng::ui::Text>();
    holder->price = eng::ui::CreateUiObject(*root, "price")->AddComponent<eng::ui::Text>();
    holder->currencyTexture =
        eng::ui::CreateUiObject(*root, "currency")->AddComponent<eng::ui::RawImage>();
    for (eng::ui::Graphic* g : {static_cast<eng::ui::Graphic*>(holder->info.get()),
                                static_cast<eng::ui::Graphic*>(holder->price.get()),
                                static_cast<eng::ui::Graphic*>(holder->currencyTexture.get())})
      g->SetRaycastTarget(false);
    // Records the arguments instead of opening a popup, so tests can check both the number of
    // openings and their content.
    holder->profile = [this](const std::string& userId, std::optional<int32_t> avatarId) {
      opened.push_back({userId, avatarId});
    };
    engine.Step(1.0 / 60);  // Start
  }

  void Tap() {
    // This is the centre of the 1080 x 2520 screen, where the widget sits. Press and release share
    // one point, so the gesture counts as a tap and not as a drag.
    events->PointerDown(0, {540, 1260});
    events->PointerUp(0, {540, 1260});
  }

  struct Opened {
    std::string userId;
    // Optional, because the profile callback can be given a user without a known avatar.
    std::optional<int32_t> avatarId;
    bool operator==(const Opened&) const = default;
  };

  eng::MemoryKeyValueStore store;
  LocalTime localTime;
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  std::shared_ptr<Texture> defaultPicture = std::make_shared<Texture>(2, 2);
  std::shared_ptr<Texture> avatar0 = std::make_shared<Texture>(10, 10);
  std::shared_ptr<Texture> avatar7 = std::make_shared<Texture>(70, 70);
  std::shared_ptr<Texture> crownPicture = std::make_shared<Texture>(40, 30);
  std::vector<Opened> opened;
  eng::Engine engine;
  // Holds the addresses of the engine, the preferences and the clock, so it is declared after them
  // and destroyed before them.
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, nullptr}};
  AddressableManager* pictures = nullptr;
  eng::ui::EventSystem* events = nullptr;
  AvatarHolder* holder = nullptr;
};

TEST_F(AvatarHolderTest, ShowsTheAvatarAndCrownOfAnId) {
  holder->SetAvatar(7, 2, 77);
  EXPECT_EQ(holder->AvatarId, 7);
  EXPECT_EQ(holder->AvatarImage(), avatar7);
  EXPECT_EQ(holder->PlayerId, 77);
  EXPECT_TRUE(holder->crown->gameObject().activeSelf());
  EXPECT_EQ(holder->crown->sprite(), pictures->crownTextures->GetCrown(2));
  // The crown takes its size from the picture, which the fixture made 40 x 30.
  EXPECT_EQ(holder->crown->rectTransform().sizeDelta(), (eng::ui::Vec2{40, 30}));

  // No crown hides it; so does a crown whose picture never arrived. The user id stays.
  holder->SetAvatar(0, std::nullopt);
  EXPECT_EQ(holder->AvatarImage(), avatar0);
  EXPECT_FALSE(holder->crown->gameObject().activeSelf());
  EXPECT_EQ(holder->PlayerId, 77);
  // Crown 4 has no picture in the manager, and hiding the image avoids leaving the previous crown
  // on show.
  holder->SetCrown(4);
  EXPECT_FALSE(holder->crown->gameObject().activeSelf());

  // An avatar that has not loaded shows the default picture.
  holder->UpdateAvatar(12);
  // The requested id is kept although the default picture stands in for it.
  EXPECT_EQ(holder->AvatarId, 12);
  EXPECT_EQ(holder->AvatarImage(), defaultPicture);
}

TEST_F(AvatarHolderTest, AWidgetBuiltBeforeThePicturesTakesTheirCrownsAndOneWithoutAnImageLogs) {
  holder->crownTextures = nullptr;  // built before the pictures' manager existed
  holder->SetCrown(2);
  // Without crown textures of its own, the widget falls back to those of the picture manager.
  EXPECT_EQ(holder->crown->sprite(), pictures->crownTextures->GetCrown(2));
  EXPECT_TRUE(holder->crown->gameObject().activeSelf());

  holder->crown = {};
  eng::LogCapture logs;
  // Asking for no crown needs no image, so a missing one is not reported; only a real crown id
  // logs the line.
  holder->SetCrown(std::nullopt);
  EXPECT_FALSE(logs.Contains(kNoCrownObject));
  holder->SetCrown(2);
  EXPECT_EQ(logs.Count(kNoCrownObject), 1);
}

TEST_F(AvatarHolderTest, ATapOpensThePlayersProfile) {
  Tap();  // another player's widget without a user id: nothing
  EXPECT_TRUE(opened.empty());

  // The id is too large for 32 bits and must arrive at the callback as the full decimal text.
  holder->SetAvatar(7, std::nullopt, 9'000'000'001);
  Tap();
  EXPECT_EQ(opened, (std::vector<Opened>{{"9000000001", 7}}));

  // The local player's widget needs no stored id.
  prefs.SetPlayerId(42);
  // With the stored id removed, the id 42 can only have come from the preferences.
  holder->PlayerId.reset();
  holder->isThisPlayer = true;
  Tap();
  EXPECT_EQ(opened.back(), (Opened{"42", 7}));

  // Without a profile popup, nothing happens.
  holder->profile = nullptr;
  Tap();
  // The count is still the two openings from before.
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(AvatarHolderTest, AShopTileRunsItsOwnActionInsteadOfTheProfile) {
  holder->SetAvatar(7, std::nullopt, 5);
  std::vector<AvatarHolder*> tapped;
  auto onTap = [&](AvatarHolder& h) { tapped.push_back(&h); };
  auto coin = std::make_shared<Texture>(8, 8);

  // A marker text that shows whether the call below wrote a price.
  holder->price->SetText("old");
  // The starter pack type leaves the price label as it was; the same call with the gem type then
  // writes 120.
  holder->AddInfo(120, ShopType::StarterPack, coin, onTap);
  EXPECT_EQ(holder->price->text(), "old");  // only coin and gem prices are written
  holder->AddInfo(120, ShopType::Gem, coin, onTap);
  EXPECT_EQ(holder->price->text(), "120");
  AvatarInfo shown = holder->Info();
  EXPECT_EQ(shown.Price, 120);
  EXPECT_EQ(shown.Info, std::nullopt);
  EXPECT_EQ(shown.CurrencyTexture, coin);
  EXPECT_EQ(holder->CurrencyType, ShopType::Gem);
  Tap();
  EXPECT_EQ(tapped, (std::vector<AvatarHolder*>{holder}));
  // The widget has user id 5 and a profile callback, so a plain tap would have opened a profile.
  // The tile's action replaces that.
  EXPECT_TRUE(opened.empty());

  holder->AddInfo("خریداری شده", onTap);
  shown = holder->Info();
  EXPECT_EQ(shown.Info, "خریداری شده");
  // Switching to the text form resets what the priced form left behind: the price goes back to 0
  // and the currency picture to none.
  EXPECT_EQ(shown.Price, 0);
  EXPECT_EQ(shown.CurrencyTexture, nullptr);
  Tap();
  // Both forms of AddInfo registered the same callback, yet the second tap adds only one entry. A
  // new action replaces the old one instead of joining it.
  EXPECT_EQ(tapped.size(), 2u);
  EXPECT_TRUE(opened.empty());
}

TEST_F(AvatarHolderTest, ATileMadeBeforeItsFirstFrameNeverOpensAProfile) {
  eng::GameObject* tile = eng::ui::CreateUiObject(holder->gameObject(), "tile");
  tile->AddComponent<eng::ui::Image>();
  tile->AddComponent<eng::ui::Button>();
  auto* fresh = tile->AddComponent<AvatarHolder>();
  fresh->profile = holder->profile;
  // The id and the profile callback give the tile all it needs to open a profile, so the empty
  // list at the end proves something.
  fresh->StoreUserId(5);
  int taps = 0;
  // The action is set before Start has run, so Start must not put the profile tap in its place or
  // add it alongside.
  fresh->AddInfo("x", [&](AvatarHolder&) { ++taps; });
  engine.Step(1.0 / 60);  // Start runs after the tile was set up
  Tap();
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace brimble
