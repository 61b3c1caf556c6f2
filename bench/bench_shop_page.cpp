// The shop page: building the whole page from the catalogue reply (the reply's JSON text read
// into the catalogue, every section's cards made, the special offers' pictures answered from the
// picture cache, and the page laid out), and the frame cost of the built page while its list
// scrolls, drawn by the offscreen (software) backend and by a null backend for the UI's share.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/shop_art.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/backend.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/shapes.h"
#include "engine/render/ui_renderer.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/text/text_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"
#include "foundation/net/read_envelope.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/services/assets/texture_downloader.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "platform/assets/picture_cache.h"
#include "platform/json/json.h"
#include "shop/catalogue/shop_page_layout.h"
#include "standin/world/assets_pictures.h"
#include "standin/world/assets_png.h"
#include "standin/world/shop_world.h"

namespace {

using namespace brimble;
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kHost = "http://127.0.0.1:1";

// The app's look and art.
card_layouts::CardLook Look() {
  card_layouts::CardLook look;
  look.style.panel = eng::render::RoundedRectSprite(40);
  look.style.button = eng::render::RoundedRectSprite(28);
  look.style.circle = eng::render::CircleSprite(128);
  look.packPictures = DrawStarterPackPictures();
  look.emoteStills = DrawEmoteStills();
  look.animations = LoadEmoteAnimations();
  return look;
}

std::shared_ptr<eng::render::Texture> Picture(const standin::Picture& p) {
  return std::make_shared<eng::render::Texture>(p.width, p.height, p.rgba);
}

// A folder of its own for the picture cache, removed afterwards.
struct Folder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "brimble-bench-shop";
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// The shop's neighbourhood without a server: the catalogue reply as the world writes it, the
// remote pictures as built-in ones, the offers' pictures in the picture cache.
struct Shop {
  explicit Shop(std::unique_ptr<eng::render::RenderBackend> b = nullptr) : backend(std::move(b)) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    auto state = std::make_shared<standin::WorldState>(standin::WorldOptions{});
    standin::ShopWorld world(state, {});
    body =
        platform::json::Dump({{"Code", 0}, {"Message", ""}, {"Model", world.Catalogue(1, kHost)}});
    api.mainIp = api.mainUrl = std::string(kHost) + "/";
    platform::assets::PictureCache cache(pictures.path);
    for (int32_t id : {901, 902}) {
      for (auto [path, w, h] : {std::tuple{world.CardPicturePath(id), 360, 180},
                                std::tuple{world.PopupPicturePath(id), 400, 400}}) {
        standin::Picture p = standin::DrawOfferPicture(id, w, h);
        cache.Write(std::string(kHost) + path, standin::EncodeStoredPng(w, h, p.rgba));
      }
    }
    eng::Engine::ConstructionScope scope(engine);
    auto* events = engine.CreateObject("EventSystem")->AddComponent<eng::ui::EventSystem>();
    events->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
    events->SetTextEngine(eng::text::TextEngine::CreateDefault());
    eng::GameObject* managers = engine.CreateObject("managers");
    managers->AddComponent<ExternalCoroutineStarter>();
    auto* assets = managers->AddComponent<AddressableManager>();
    for (int i = 0; i < 12; ++i) assets->rawAvatars.push_back(Picture(standin::DrawAvatar(i)));
    for (int32_t id : standin::ShopWorld::PictureIds())
      assets->rawShopItems.push_back({id, Picture(standin::DrawShopPicture(id, 80))});
    downloader = managers->AddComponent<TextureDownloader>();
    downloader->cacheFolder = pictures.path;
    canvas = engine.CreateObject("Canvas");
    eng::ui::RectTransform::Of(*canvas);
    canvas->AddComponent<eng::ui::Canvas>();
    if (backend) {
      renderer = std::make_unique<eng::render::UiRenderer>(*backend);
      engine.SetRenderHook([this] { renderer->Render(engine, {0, 0, 0, 255}); });
    }
  }

  // The page as the scene makes it, started: its sections hidden, waiting for the catalogue.
  void MakePage() {
    {
      eng::Engine::ConstructionScope scope(engine);
      page = eng::ui::CreateUiObject(*canvas, "page");
      eng::ui::RectTransform::Of(*page)->Stretch();
      parts = BuildShopPage(*page, *page, look);
      parts.controller->apiData = &api;
    }
    engine.StepFrames(1);
  }
  // The reply's JSON text to a laid-out page.
  void Fill() {
    ApiResultModel<GetAllShopsResponseModel> reply;
    platform::json::ReadError error;
    ReadEnvelope(body, reply, error);
    parts.controller->GetAllShopItems(reply.Model);
    eng::ui::Canvas::Of(*canvas)->ForceUpdateLayout();
  }

  Folder pictures;
  std::unique_ptr<eng::render::RenderBackend> backend;
  eng::MemoryKeyValueStore store;
  LocalTime localTime;
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, nullptr}};
  ApiData api;
  std::string body;
  card_layouts::CardLook look = Look();
  TextureDownloader* downloader = nullptr;
  eng::GameObject* canvas = nullptr;
  eng::GameObject* page = nullptr;
  ShopPageParts parts;
  std::unique_ptr<eng::render::UiRenderer> renderer;
};

void BM_ShopPageFromCatalogueReply(benchmark::State& state) {
  Shop shop;
  for (auto _ : state) {
    state.PauseTiming();
    shop.MakePage();
    state.ResumeTiming();
    shop.Fill();
    state.PauseTiming();
    shop.page->Destroy();
    shop.engine.StepFrames(1);
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(shop.body.size()) + " bytes of reply");
}
BENCHMARK(BM_ShopPageFromCatalogueReply)->Unit(benchmark::kMillisecond);

// The list glides up and down through every section, a full sweep every four seconds.
void ScrollFrames(benchmark::State& state, std::unique_ptr<eng::render::RenderBackend> backend) {
  Shop shop(std::move(backend));
  shop.MakePage();
  shop.Fill();
  shop.engine.StepFrames(60);
  int frame = 0;
  for (auto _ : state) {
    const double t = ++frame * kFrame;
    shop.parts.list->SetVerticalNormalizedPosition(
        static_cast<float>(0.5 + 0.5 * std::cos(t * 3.14159265 / 2)));
    shop.engine.Frame(kFrame);
  }
  if (shop.renderer) {
    state.counters["graphics"] = shop.renderer->stats().graphics;
    state.counters["batches"] = shop.renderer->stats().batches;
  }
}

void BM_ShopPageScrollFrameOffscreen(benchmark::State& state) {
  ScrollFrames(state, eng::render::SdlBackend::Offscreen(1080, 2520));
}
BENCHMARK(BM_ShopPageScrollFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_ShopPageScrollFrameUiOnly(benchmark::State& state) {
  ScrollFrames(state, std::make_unique<eng::render::NullBackend>(1080, 2520));
}
BENCHMARK(BM_ShopPageScrollFrameUiOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
