/*
 * Builds the table carousel and the ranked search on one canvas and fills them with made-up data,
 * then plays a fixed demonstration over them. The builder first sets up the pictures and the
 * player's data, because the views are given that data store when they are made. A director
 * component added at the end holds the finished parts, and its coroutine moves from state to state
 * with timed waits.
 */
#include "app/tables_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "account/search/search_view.h"
#include "account/tables/tables_view.h"
#include "engine/core/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tree.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/popups/popup_style.h"
#include "match/engine/card_art.h"

namespace brimble {
namespace {

constexpr int kSampleAvatars = 16;

// A plain disc per avatar id, each in its own hue, standing in for the downloaded avatars.
std::shared_ptr<eng::render::Texture> PaintAvatar(int id) {
  constexpr int kSize = 96;
  std::vector<uint8_t> rgba(kSize * kSize * 4, 0);
  // The 16 ids are spread over a hue circle of length 6, and each channel reads it at its own
  // offset. Id 4 gives hue 1.5: red has d = 1.5 and so 0.5, which rounds to 128; green has d =
  // 2.5, capped at 1, so 255; blue has d = 0.5, raised to the floor of 0.2, so 51.
  const float hue = static_cast<float>(id) / kSampleAvatars * 6.0f;
  auto channel = [hue](float offset) {
    const float d = std::fabs(std::fmod(hue + offset, 6.0f) - 3.0f);
    return static_cast<uint8_t>(std::lround(255 * std::clamp(d - 1.0f, 0.2f, 1.0f)));
  };
  const uint8_t r = channel(0), g = channel(4), b = channel(2);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The half shifts the sample to the pixel's centre, so the offsets run evenly from -47.5 to
      // 47.5 and the disc is symmetric.
      const float dx = x - kSize / 2.0f + 0.5f, dy = y - kSize / 2.0f + 0.5f;
      // Pixels outside the radius keep the zeros the buffer was filled with, so they stay fully
      // transparent.
      if (dx * dx + dy * dy > (kSize / 2.0f) * (kSize / 2.0f)) continue;
      uint8_t* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
      p[0] = r;
      p[1] = g;
      p[2] = b;
      p[3] = 255;
    }
  }
  return std::make_shared<eng::render::Texture>(kSize, kSize, std::move(rgba));
}

TableModel Sample(GameTableType type, int32_t entry, int32_t first, std::optional<int32_t> second,
                  int32_t level, int32_t online, int32_t multiplier, int kinds) {
  TableModel t;
  t.Type = type;
  t.Entry = entry;
  t.FirstPlacePrize = first;
  t.SecondPlacePrize = second;
  t.RequiredLevel = level;
  t.OnlineUserCount = online;
  t.ScoreAndExperienceMultiplier = multiplier;
  // The deck is the first `kinds` card types in enum order, with counts cycling 2, 3, 4. Type 13
  // carries no count, which only the royal sample reaches: it asks for 16 kinds, the others for 8
  // and 12.
  for (int k = 0; k < kinds; ++k) {
    t.Cards.push_back(
        {static_cast<CardType>(k), k == 13 ? std::nullopt : std::optional(2 + k % 3)});
  }
  return t;
}

// Walks the screen through its states on the engine's clock.
class TablesDirector : public eng::Component {
 public:
  TablesViewParts tables;
  StartRankedGame* search = nullptr;

  void Start() override { StartTask(Play()); }

 private:
  eng::Task Play() {
    tables.page->gameObject().SetActive(true);
    tables.page->GetTables({Sample(GameTableType::beginner, 100, 300, std::nullopt, 1, 1240, 1, 8),
                            Sample(GameTableType::professional, 500, 1200, 300, 5, 615, 2, 12),
                            Sample(GameTableType::royal, 2000, 5000, 1500, 12, 88, 3, 16)});
    co_await eng::Seconds{0.3};
    tables.page->GoToNextTable();
    co_await eng::Seconds{1.2};
    // Index 2 is the third sample, the royal table. Its info button is invoked through its own
    // click event, so the deck opens by the path a tap takes.
    tables.cards[2]->infoButton->onClick().Invoke();
    co_await eng::Seconds{1.0};
    // The deck grid and the panel are put away first, so that the search does not start with the
    // deck still open.
    tables.deckGrid->gameObject().SetActive(false);
    tables.page->ClosePanel();
    search->SetOriginalState(GameType::Ranked);
    search->gameObject().SetActive(true);
    co_await eng::Seconds{1.0};
    search->ShowSearchingCount(4);
    co_await eng::Seconds{1.0};
    // The local player is one of the four users in the list and needs the stored id, so the search
    // has three others to show.
    const int64_t me = Prefs().GetPlayerId();
    StartTask(search->UsersFound(
        {{3, "آرش", 11, 0}, {5, "me", me, 1}, {8, "سارا", 12, 2}, {12, "نیما", 13, 3}}, {}));
  }
};

}  // namespace

void BuildTablesScreen(eng::GameObject& canvas, const eng::ui::GalleryStyle& style,
                       const AppConfig& config) {
  const PopupStyle popups = PopupStyle::From(style);
  auto* pictures = canvas.AddComponent<AddressableManager>();
  // Painted in id order, so a picture's index equals its avatar id.
  for (int id = 0; id < kSampleAvatars; ++id) pictures->rawAvatars.push_back(PaintAvatar(id));

  // The player: level 7, enough coins for the first two tables, avatar 5.
  auto* data = canvas.AddComponent<GameDataManager>();
  // The royal table stays out of reach on both counts: it asks for level 12 and 2000 coins.
  data->GameData.AccountDetails.Level = 7;
  data->GameData.AccountDetails.Coins = 1500;
  auto* avatar = eng::ui::CreateUiObject(canvas, "Player avatar")->AddComponent<AvatarHolder>();
  avatar->gameObject().SetActive(false);
  avatar->AvatarId = 5;
  data->avatarHolder = avatar;

  eng::ui::Canvas* c = eng::ui::Canvas::Of(canvas);
  // The group source answers A every time, so the card art does not depend on stored player data.
  // Without a canvas the painter gets a null text engine.
  auto textures = std::make_shared<CardTextures>(
      CardArtTypes(), MakeCardArtPainter(c ? c->textEngine() : nullptr),
      [] { return std::optional<AbTestGroup>(AbTestGroup::A); });
  TablesViewParts tables =
      BuildTablesView(canvas, eng::ui::RectTransform::Of(canvas), popups, textures, data);
  RankedSearchParts search = BuildRankedSearchScreen(canvas, popups);
  StartRankedGame* screen = search.screen;
  screen->gameDataManager = data;
  screen->tableSelectionPage = tables.page;
  screen->startRankedGameApi = config.Route("StartRankedGame", "startRankedGameApi");
  screen->stopRankedGameApi = config.Route("StartRankedGame", "stopRankedGameApi");
  screen->stopEventSearchApi = config.Route("StartRankedGame", "stopEventSearchApi");

  auto* director = canvas.AddComponent<TablesDirector>();
  // Play() uses both fields without a null check, so they have to be filled before Start() runs.
  director->tables = tables;
  director->search = screen;
}

}  // namespace brimble
