/*
 * Builds the table models, card art and carousel view that the table tests share. MakeTable
 * derives most fields from the entry fee, so a test can work out the expected texts, and
 * ThreeTables supplies the usual full list. TablesFixture builds the view on the lobby's menu, and
 * its Load then stands in for a server reply.
 */
#pragma once
#include <memory>
#include <vector>

#include "account/lobby_fixture.h"
#include "account/tables/table_model.h"
#include "account/tables/tables_view.h"
#include "match/engine/card_textures.h"

namespace brimble::testing {

inline TableModel MakeTable(GameTableType type, int32_t entry, std::optional<int32_t> second = {},
                            int32_t level = 1) {
  TableModel t;
  t.TableName = "t";
  t.Type = type;
  t.Entry = entry;
  // A fee of 500 gives a first prize of 1500 and 510 players online, so the numbers on a card
  // differ and a mix-up shows.
  t.FirstPlacePrize = entry * 3;
  t.SecondPlacePrize = second;
  t.RequiredLevel = level;
  t.OnlineUserCount = 10 + entry;
  t.ScoreAndExperienceMultiplier = 2;
  t.Cards = {{CardType::Bomb, 3}, {CardType::Defuse, 5}, {CardType::Copy, std::nullopt}};
  return t;
}

inline std::vector<TableModel> ThreeTables() {
  return {MakeTable(GameTableType::beginner, 100), MakeTable(GameTableType::professional, 500, 300),
          MakeTable(GameTableType::royal, 2000, 1500)};
}

// A card-art table whose sprites tell the kinds apart.
inline std::shared_ptr<CardTextures> MakeTextures() {
  std::vector<CardTexture> entries;
  for (int k = -1; k <= 18; ++k) {
    CardTexture entry;
    entry.CardType = static_cast<CardType>(k);
    // Each kind gets sprite objects of its own, since the tests tell pictures apart by comparing
    // what FindSpriteForCardType returns.
    entry.Sprite = std::make_shared<eng::render::Sprite>();
    entry.NewSprite = std::make_shared<eng::render::Sprite>();
    entries.push_back(entry);
  }
  return std::make_shared<CardTextures>(std::move(entries),
                                        [] { return std::optional<AbTestGroup>(AbTestGroup::A); });
}

// The carousel and deck grid as the menu lays them out, on the lobby fixture.
class TablesFixture : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    textures = MakeTextures();
    view = BuildTablesView(*menu, nullptr, PopupStyle{}, textures, data);
    // Tests that wait for the row to settle run 0.3 seconds, so a longer time here would make them
    // measure too early.
    view.page->releaseAnimation = {0.25f, eng::EaseType::Linear};
  }

  // Shows the page and applies `models`, as the table reply does.
  void Load(const std::vector<TableModel>& models) {
    view.page->gameObject().SetActive(true);
    view.page->GetTables(models);
    Frame();
  }
  float RowX() const { return view.page->tableRow->anchoredPosition().x; }
  void SetRowX(float x) { view.page->tableRow->SetAnchoredPosition({x, 0}); }
  float Scale(const Table* card) const {
    return eng::ui::RectTransform::Of(card->gameObject())->localScale().x;
  }

  std::shared_ptr<CardTextures> textures;
  TablesViewParts view;
};

}  // namespace brimble::testing
