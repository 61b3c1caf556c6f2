#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/lobby_fixture.h"
#include "engine/core/engine.h"
#include "engine/render/shapes.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"
#include "foundation/net/api_data.h"
#include "foundation/net/http_pump.h"
#include "foundation/net/request_handler.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/loading_screen.h"
#include "foundation/ui/popups/popup_style.h"
#include "platform/device/fake_device.h"
#include "platform/http/http_client.h"
#include "platform/json/civil_time.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/world/prompts_world.h"
#include "standin/world/rankings_world.h"
#include "standin/world/world_state.h"
#include "support/rest_rig.h"

namespace brimble::testing {

// The menu's neighbourhood for the leagues, the leaderboard, the news and the prompts: the
// stand-in's rankings and prompts worlds over real loopback sockets with a signed-in player,
// the REST road, the app-wide task starter, an event system and a canvas of the reference size,
// and a server clock whose device clock moves with the engine's clock from a settable instant.
class MenuWorldFixture : public RestRig {
 public:
  // Long enough for a loopback reply on a loaded machine under the sanitizers; a dropped reply
  // costs a test this much real time.
  static constexpr double kTransportTimeout = 2;

  MenuWorldFixture() { deviceClockFollowsEngine = true; }

  void SetUp() override {
    state = std::make_shared<standin::WorldState>(standin::WorldOptions{});
    rankings = standin::RegisterRankingsWorld(server, state, rankingsOptions);
    prompts = standin::RegisterPromptsWorld(server, state);
    ASSERT_TRUE(server.Start());
    standin::WorldAccount account;
    account.displayName = "سارا";
    account.avatar = 3;
    account.level = 7;
    accountId = state->AddAccount(account);

    StartRoad({.scene = 0,
               .refreshRoute = false,
               .transportTimeout = kTransportTimeout,
               .beforeLoad = [this](eng::GameObject&) {
                 eng::GameObject* es = engine.CreateObject("EventSystem");
                 events = es->AddComponent<eng::ui::EventSystem>();
                 events->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
               }});
    SignInAs(*state, accountId);
    prefs.SetPlayerId(accountId);
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* root = engine.CreateObject("canvas");
    canvas = root->AddComponent<eng::ui::Canvas>();
    canvas->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
    canvas->Refresh();
    engine.SetRenderHook([this] { canvas->ForceUpdateLayout(); });
  }

  eng::GameObject& Canvas() { return canvas->gameObject(); }

  // Answers `route` so from now on (a later route replaces the world's).
  void Answer(std::string_view method, std::string_view route, standin::Reply reply) {
    server.Route(std::string(method), "api/v1/" + std::string(route), std::move(reply));
  }

  // Makes the device's clock (and, with no offset, the server's) read `civil` now.
  void SetNow(const platform::CivilDateTime& civil) { SetNow(platform::TicksFromCivil(civil)); }
  void SetNow(int64_t ticks) { deviceStart = ticks - EngineTicks(); }
  platform::DateTime Now() const { return localTime.GetServerTime(); }

  standin::RankingsWorld::Options rankingsOptions;
  std::shared_ptr<standin::WorldState> state;
  std::shared_ptr<standin::RankingsWorld> rankings;
  std::shared_ptr<standin::PromptsWorld> prompts;
  int64_t accountId = 0;
  eng::ui::EventSystem* events = nullptr;
  eng::ui::Canvas* canvas = nullptr;
  // Shapes, so that pictures made from them (row backgrounds, buttons) tell apart.
  PopupStyle style = [] {
    PopupStyle s;
    s.panel = eng::render::RoundedRectSprite(40);
    s.button = eng::render::RoundedRectSprite(28);
    s.circle = eng::render::CircleSprite(64);
    return s;
  }();
  platform::device::FakeDevice device;
};

}  // namespace brimble::testing
