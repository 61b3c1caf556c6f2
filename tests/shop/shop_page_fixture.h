#pragma once
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "foundation/services/assets/texture_downloader.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "shop/catalogue/shop_page_layout.h"
#include "shop_fixture.h"
#include "support/temp_folder.h"

namespace brimble::testing {

// The whole shop page laid out on a screen, wired as the menu wires it, against the shop world.
class ShopPageFixture : public ShopFixture {
 protected:
  using Catalogue = GetAllShopsResponseModel;

  void SetUp() override {
    ShopFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* managers = engine.CreateObject("downloads");
    downloader = managers->AddComponent<TextureDownloader>();
    downloader->cacheFolder = pictures.path();
  }

  // Builds the page on a screen of `width` by `height` pixels.
  void Build(int width = 1080, int height = 2520) {
    canvas = Canvas(width, height);
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* menu = eng::ui::CreateUiObject(*canvas, "page");
    eng::ui::RectTransform::Of(*menu)->Stretch();
    eng::GameObject* popups = eng::ui::CreateUiObject(*canvas, "popups");
    eng::ui::RectTransform::Of(*popups)->Stretch();
    eng::GameObject* barNode = eng::ui::CreateUiObject(*canvas, "bar");
    bar = barNode->AddComponent<BottomBarBehaviour>();
    parts = BuildShopPage(*menu, *popups, Look());
    page = parts.controller;
    view = parts.view;
    hint = BuildDailyRewardHint(*barNode, {0, 200}, PopupStyle{});
    bar->dailyRewardHint = hint;
    page->dailyRewardHint = hint;
    page->bottomBar = bar;
    page->apiData = &api;
    page->errorHandler = [this] { return &errors; };
    page->shopRequestHandler = std::make_unique<ShopRequestHandler>([this] { return &errors; });
    view->errorHandler = page->errorHandler;
  }

  // Builds the page, lets it start, loads the catalogue and waits for every picture.
  void Load(int width = 1080, int height = 2520) {
    Build(width, height);
    Frame();
    bar->ChangePage(2);
    page->Initialize([this] { ++loaded; });
    ASSERT_TRUE(RunCalls());
    RunPictures();
  }
  void RunPictures() {
    RunUntil([this] { return http.inFlight() == 0; });
    Frame();
  }

  // The catalogue the world serves, changed by `edit`, answered from now on.
  void ServeCatalogue(const std::function<void(nlohmann::ordered_json&)>& edit) {
    nlohmann::ordered_json catalogue = world->Catalogue(accountId, server.url());
    edit(catalogue);
    world->Script(standin::shop_routes::kShopItems,
                  {standin::Reply::Envelope(0, "", catalogue), -1});
  }

  int Cards(const eng::Handle<eng::GameObject>& parent) const {
    int n = 0;
    for (const auto& child : parent->children()) n += child->destroying() ? 0 : 1;
    return n;
  }
  bool Shown(const eng::Handle<eng::GameObject>& holder) const { return holder->activeSelf(); }
  float ListPosition() const { return parts.list->verticalNormalizedPosition(); }
  // Where the list stands when `holder` is in view.
  float PositionOf(const eng::Handle<eng::GameObject>& holder) {
    eng::ui::Canvas::Of(*canvas)->ForceUpdateLayout();
    return UiExtensions::GetNormalizedPosOfObject(parts.list, eng::ui::RectTransform::Of(*holder))
        ->y;
  }

  eng::testing::TempFolder pictures;
  TextureDownloader* downloader = nullptr;
  eng::GameObject* canvas = nullptr;
  BottomBarBehaviour* bar = nullptr;
  DailyRewardHint* hint = nullptr;
  ShopPageParts parts;
  ShopController* page = nullptr;
  ShopView* view = nullptr;
  int loaded = 0;
};

}  // namespace brimble::testing
