#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "foundation/net/api_data.h"
#include "foundation/net/http_pump.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/ui/error_sink.h"
#include "platform/http/http_client.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/world/assets_world.h"
#include "support/temp_folder.h"

namespace brimble::testing {

struct RecordedError {
  std::string message;
  ErrorType type;
};

struct RecordingErrors : ErrorSink {
  std::vector<RecordedError> shown;
  void ShowErrorMessage(std::string_view message, ErrorType errorType, std::function<void()>,
                        std::function<void()>) override {
    shown.push_back({std::string(message), errorType});
  }
  void ShowErrorMessage(std::string_view message, HttpErrorCode, std::function<void()>,
                        std::function<void()>) override {
    shown.push_back({std::string(message), ErrorType::Close});
  }
};

// One run of the app as far as the pictures go: an engine with the HTTP pump, a canvas and the
// picture manager, wired to the fixture's prompt, progress box and error popup. Runs made one
// after another share the cache folder, like the app started again on the same device.
struct AssetsRun {
  AssetsRun(platform::HttpClient& http, const ApiData& api, const std::filesystem::path& cache)
      : services(AppServices{&engine, nullptr, nullptr, &http}) {
    eng::GameObject* managers = engine.CreateObject("managers");
    pump = managers->AddComponent<HttpPump>();
    manager = managers->AddComponent<AddressableManager>();
    manager->apiData = &api;
    manager->cacheFolder = cache;
    manager->defaultTexture = defaultPicture;
    manager->errorHandler = [this] { return &errors; };
    manager->notice = [this](const std::string& text, std::function<void(bool)> answer) {
      prompts.push_back(text);
      this->answer = std::move(answer);
    };
    manager->downloadBox = [this](eng::GameObject& parent) {
      eng::GameObject* root = eng::ui::CreateUiObject(parent, "download box");
      eng::ui::RectTransform::Of(*root)->SetAnchoredPosition({300, 300});
      eng::ui::CreateUiObject(*root, "title");
      eng::GameObject* bar = eng::ui::CreateUiObject(*root, "bar");
      slider = bar->AddComponent<eng::ui::Slider>();
      percent = eng::ui::CreateUiObject(*bar, "percent")->AddComponent<eng::ui::Text>();
      amounts = eng::ui::CreateUiObject(*root, "amounts")->AddComponent<eng::ui::Text>();
      box = root;
      ++boxesMade;
      return root;
    };
    manager->Started = [this] { ++started; };
    eng::GameObject* canvasObject = engine.CreateObject("Canvas");
    eng::ui::RectTransform::Of(*canvasObject);
    canvas = canvasObject->AddComponent<eng::ui::Canvas>();
    engine.Step(1.0 / 60);
  }

  AppServices::Scope services;
  RecordingErrors errors;
  std::shared_ptr<eng::render::Texture> defaultPicture =
      std::make_shared<eng::render::Texture>(4, 4);
  std::vector<std::string> prompts;
  std::function<void(bool)> answer;
  eng::Handle<eng::GameObject> box;
  eng::Handle<eng::ui::Slider> slider;
  eng::Handle<eng::ui::Text> percent, amounts;
  int boxesMade = 0;
  int started = 0;
  // Last, so the objects go before what their callbacks reach.
  eng::Engine engine;
  HttpPump* pump = nullptr;
  AddressableManager* manager = nullptr;
  eng::ui::Canvas* canvas = nullptr;
};

// The stand-in's picture world on loopback, a cache folder, and runs against them.
class AssetsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    world = standin::RegisterAssetWorld(server);
    ASSERT_TRUE(server.Start());
    api.mainUrl = api.mainIp = server.url() + "/";
    run = std::make_unique<AssetsRun>(http, api, cacheFolder());
  }
  void TearDown() override { run.reset(); }

  std::filesystem::path cacheFolder() const { return temp.path() / "assets"; }
  // Ends the run and starts the app again on the same device.
  void Restart() {
    run.reset();
    run = std::make_unique<AssetsRun>(http, api, cacheFolder());
  }

  // Pumps frames against the real sockets until `condition` holds (bounded); `each` runs after
  // every frame.
  bool RunUntil(const std::function<bool()>& condition, const std::function<void()>& each = {}) {
    return standin::WaitUntil(condition, 10, [&] {
      http.WaitForActivity(2);
      run->engine.Step(1.0 / 60);
      if (each) each();
    });
  }

  size_t PictureRequests() const {
    size_t n = 0;
    for (const standin::Request& r : server.requests())
      n += r.path.starts_with("/assets/") && r.path != world.cataloguePath ? 1 : 0;
    return n;
  }
  std::shared_ptr<eng::render::Texture> Decoded(std::string_view group, int id) const {
    const std::string& png = world.Find(group, id)->png;
    return eng::render::Texture::LoadMemory(png.data(), png.size());
  }

  eng::testing::TempFolder temp;
  standin::Server server;
  standin::AssetWorld world;
  platform::HttpClient http;
  ApiData api;
  std::unique_ptr<AssetsRun> run;
};

}  // namespace brimble::testing
