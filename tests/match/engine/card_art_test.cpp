/*
 * Checks how card pictures are painted, shared and looked up for the two art sets, classic and
 * new. Table tests use one-pixel textures and compare pointers, while painting tests compare
 * hashes of the pixels. A CardTextures table takes a function that reads the stored test group,
 * and the tests change that stored value between lookups to see when the choice becomes fixed.
 * Painting tables are given a painter function, and a CardArtCache behind that painter lets
 * several tables share their pictures. The last test follows a sprite from a table to an image on
 * a stepped engine.
 */
#include "match/engine/card_art.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "match/engine/card_art_cache.h"
#include "match/engine/card_texture_setter.h"
#include "match/engine/card_textures.h"

namespace brimble {
namespace {

// Makes a new object on each call; the tests tell these textures apart by address, as their size
// is the same.
std::shared_ptr<eng::render::Texture> Blank() {
  return std::make_shared<eng::render::Texture>(1, 1);
}

// Fills both sets with separate textures and builds each sprite on its own set's texture, so a
// lookup that takes the wrong set returns a different pointer.
CardTexture Entry(CardType type) {
  CardTexture e;
  e.CardType = type;
  e.Texture = Blank();
  e.NewTexture = Blank();
  e.Sprite = eng::render::Sprite::Create(e.Texture);
  e.NewSprite = eng::render::Sprite::Create(e.NewTexture);
  return e;
}

TEST(CardTextures, ArtGroupPicksTheSetOnceForTheRun) {
  struct Case {
    AbTestGroup stored;
    bool classic;
  };
  // Group A alone selects the classic art; B and the unnamed value 2 both select the new art.
  const Case cases[] = {
      {AbTestGroup::A, true}, {AbTestGroup::B, false}, {static_cast<AbTestGroup>(2), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stored));
    std::optional<AbTestGroup> stored = c.stored;
    int reads = 0;
    // The reader captures `stored` by reference, so a second read would see the changed value, and
    // `reads` would count it.
    CardTextures table({Entry(CardType::Attack), Entry(CardType::None)}, [&] {
      ++reads;
      return stored;
    });
    const CardTexture& attack = table.cards()[0];
    EXPECT_EQ(table.FindTextureForCardType(CardType::Attack),
              c.classic ? attack.Texture : attack.NewTexture);
    EXPECT_EQ(table.FindSpriteForCardType(CardType::Attack),
              c.classic ? attack.Sprite : attack.NewSprite);
    // A later change of the stored group changes nothing until the app restarts.
    stored = c.classic ? AbTestGroup::B : AbTestGroup::A;
    EXPECT_EQ(table.FindTextureForCardType(CardType::Attack),
              c.classic ? attack.Texture : attack.NewTexture);
    // Three lookups have been made by now, two before the change and one after, with a single read
    // between them.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(table.abTestGroup(), c.stored);
  }
}

// An empty group is not kept: the table asks again at the next lookup. The first group it does
// find is final, so B sticks and the later A is ignored.
TEST(CardTextures, WithoutAStoredGroupTheClassicArtShowsUntilOneIsStored) {
  std::optional<AbTestGroup> stored;
  CardTextures table({Entry(CardType::Attack)}, [&] { return stored; });
  const CardTexture& attack = table.cards()[0];
  EXPECT_EQ(table.FindTextureForCardType(CardType::Attack), attack.Texture);
  EXPECT_FALSE(table.abTestGroup());
  stored = AbTestGroup::B;
  EXPECT_EQ(table.FindTextureForCardType(CardType::Attack), attack.NewTexture);
  stored = AbTestGroup::A;
  EXPECT_EQ(table.FindTextureForCardType(CardType::Attack), attack.NewTexture);
}

TEST(CardTextures, APaintingTablePaintsEachShownPictureOnceAndNoOther) {
  std::vector<std::pair<CardType, bool>> painted;
  // This form takes types and a painter in place of finished entries. The painter notes each call,
  // and its fresh texture makes a repeated painting visible as a different pointer.
  CardTextures table(
      {CardType::Attack, CardType::Skip, CardType::None},
      [&](CardType type, bool classic) {
        painted.emplace_back(type, classic);
        return Blank();
      },
      [] { return std::optional<AbTestGroup>(AbTestGroup::B); });
  // Building the table paints nothing; a picture is made when it is first looked up.
  EXPECT_TRUE(painted.empty());
  auto skip = table.FindTextureForCardType(CardType::Skip);
  ASSERT_TRUE(skip);
  EXPECT_EQ(table.FindTextureForCardType(CardType::Skip), skip);
  EXPECT_EQ(table.FindSpriteForCardType(CardType::Skip)->texture, skip);
  EXPECT_EQ(table.FindCardType(skip.get()), CardType::Skip);
  EXPECT_EQ(table.FindCardType(nullptr), CardType::None);
  // Bomb is not among the table's types, so the answer is null and the painter is not called.
  EXPECT_EQ(table.FindTextureForCardType(CardType::Bomb), nullptr);
  // The texture, sprite and reverse lookups together cost one painting. The false stands for the
  // new set, chosen by group B.
  EXPECT_EQ(painted, (std::vector<std::pair<CardType, bool>>{{CardType::Skip, false}}));
}

TEST(CardTextures, LookupsTakeTheFirstEntryAndReadEitherSet) {
  // Two Skip entries with different textures: a lookup by type must return the first, while a
  // lookup by texture must recognise the second as well.
  CardTextures table({Entry(CardType::Skip), Entry(CardType::Skip), Entry(CardType::Copied),
                      Entry(CardType::None)},
                     [] { return std::optional<AbTestGroup>(AbTestGroup::A); });
  const auto& cards = table.cards();
  EXPECT_EQ(table.FindTextureForCardType(CardType::Skip), cards[0].Texture);
  // The group is A, yet a texture of the new set is recognised too: the reverse lookup does not
  // depend on the chosen set.
  EXPECT_EQ(table.FindCardType(cards[0].NewTexture.get()), CardType::Skip);
  EXPECT_EQ(table.FindCardType(cards[1].Texture.get()), CardType::Skip);
  // The copy face is an entry of its own, but its textures are reported as the Copy card.
  EXPECT_EQ(table.FindCardType(cards[2].Texture.get()), CardType::Copy);
  EXPECT_EQ(table.FindCardType(cards[2].NewTexture.get()), CardType::Copy);
  EXPECT_EQ(table.FindCardType(cards[3].Texture.get()), CardType::None);
  EXPECT_EQ(table.FindTextureForCardType(CardType::Bomb), nullptr);
  EXPECT_EQ(table.FindSpriteForCardType(CardType::Bomb), nullptr);
  // The temporary texture lives until the end of the statement, so its address cannot belong to a
  // table entry; an unknown texture reads as None.
  EXPECT_EQ(table.FindCardType(Blank().get()), CardType::None);
  EXPECT_EQ(table.FindCardType(nullptr), CardType::None);
}

// A hash of a picture's pixels, to tell pictures apart.
size_t PixelHash(const eng::render::Texture& t) {
  // Each byte is mixed in before the multiplication, so the order of the bytes counts as well as
  // their values. The unsigned arithmetic wraps on overflow, which is well defined.
  size_t h = 1469598103934665603ull;
  for (uint8_t b : t.pixels()) h = (h ^ b) * 1099511628211ull;
  return h;
}

TEST(CardArt, EveryTypeHasItsOwnPictureInBothSets) {
  std::vector<CardTexture> entries = MakeCardArtEntries(nullptr);
  std::vector<CardType> types = CardArtTypes();
  ASSERT_EQ(entries.size(), types.size());
  // Every card type that is shown, the back (None) and the copy face (Copied).
  std::set<CardType> covered;
  for (const CardTexture& e : entries) covered.insert(e.CardType);
  // Runs from -2 up to and including Swap, so a value in that range without an entry fails here. A
  // type numbered after Swap is not reached.
  for (int t = -2; t <= static_cast<int>(CardType::Swap); ++t)
    EXPECT_TRUE(covered.count(static_cast<CardType>(t))) << t;

  // One set for all types and both art sets, so a new picture equal to any classic one fails too.
  std::set<size_t> seen;
  for (const CardTexture& e : entries) {
    for (const auto& tex : {e.Texture, e.NewTexture}) {
      ASSERT_TRUE(tex);
      EXPECT_EQ(tex->width(), kCardArtWidth);
      EXPECT_EQ(tex->height(), kCardArtHeight);
      EXPECT_TRUE(seen.insert(PixelHash(*tex)).second)
          << "picture of type " << static_cast<int>(e.CardType) << " repeats another";
    }
    ASSERT_TRUE(e.Sprite && e.NewSprite);
    EXPECT_EQ(e.Sprite->texture, e.Texture);
    EXPECT_EQ(e.NewSprite->texture, e.NewTexture);
  }
  // Corners are see-through (rounded cards), the middle is solid.
  const auto& px = entries.front().Texture->pixels();
  EXPECT_EQ(px[3], 0);
  // Four bytes a pixel with alpha last. On a picture 4 wide and 6 high the middle would be (3 * 4
  // + 2) * 4 = 56, and its alpha byte 59. The cast comes first so that the product is computed in
  // size_t.
  size_t mid = (static_cast<size_t>(kCardArtHeight / 2) * kCardArtWidth + kCardArtWidth / 2) * 4;
  EXPECT_EQ(px[mid + 3], 255);
}

TEST(CardArt, FacesCarryTheirNamesAndTheBackNone) {
  auto text = eng::text::TextEngine::CreateDefault();
  ASSERT_TRUE(text) << "the default fonts are missing";
  for (CardType type : {CardType::Defuse, CardType::ObserveAndPick, CardType::Copied}) {
    for (bool classic : {true, false}) {
      auto plain = PaintCardArt(type, classic, nullptr);
      auto named = PaintCardArt(type, classic, text.get());
      EXPECT_NE(PixelHash(*plain), PixelHash(*named)) << static_cast<int>(type);
    }
  }
  EXPECT_FALSE(CardArtName(CardType::Copied).empty());
  EXPECT_EQ(CardArtName(CardType::Copied), CardArtName(CardType::Copy));
  EXPECT_TRUE(CardArtName(CardType::None).empty());
  auto back = PaintCardArt(CardType::None, true, nullptr);
  // The back has no name to letter, so a text engine must not change a single pixel of it.
  EXPECT_EQ(PixelHash(*back), PixelHash(*PaintCardArt(CardType::None, true, text.get())));
}

TEST(CardArtCache, TablesOfOneCacheShareEachPictureAndANewTextEngineLettersAgain) {
  auto cache = std::make_shared<CardArtCache>();
  // Returns a reader for a fixed group. The inner lambda copies `g`, because the parameter is gone
  // when the table calls the reader.
  auto group = [](AbTestGroup g) { return [g] { return std::optional<AbTestGroup>(g); }; };
  // The menu's tables page, then a match of the new set, then another of the classic set.
  CardTextures menu(CardArtTypes(), CachedCardArtPainter(cache, nullptr), group(AbTestGroup::A));
  CardTextures match(CardArtTypes(), CachedCardArtPainter(cache, nullptr), group(AbTestGroup::B));
  CardTextures next(CardArtTypes(), CachedCardArtPainter(cache, nullptr), group(AbTestGroup::A));
  EXPECT_EQ(cache->painted(), 0u);
  auto classic = menu.FindTextureForCardType(CardType::Defuse);
  auto fresh = match.FindTextureForCardType(CardType::Defuse);
  ASSERT_TRUE(classic && fresh);
  EXPECT_NE(classic, fresh);
  EXPECT_EQ(next.FindTextureForCardType(CardType::Defuse), classic);
  EXPECT_EQ(next.FindCardType(classic.get()), CardType::Defuse);
  // Three tables asked for Defuse, but two of them use the classic set and share one picture,
  // which leaves one painting for each set.
  EXPECT_EQ(cache->painted(), 2u);

  auto text = eng::text::TextEngine::CreateDefault();
  ASSERT_TRUE(text) << "the default fonts are missing";
  CardTextures lettered(CardArtTypes(), CachedCardArtPainter(cache, text.get()),
                        group(AbTestGroup::A));
  auto named = lettered.FindTextureForCardType(CardType::Defuse);
  // `classic` still holds its texture through its own shared pointer, so it can be compared
  // whatever the cache has let go.
  EXPECT_NE(PixelHash(*named), PixelHash(*classic));
  // The count falls from 2 to 1: the pictures painted without letters no longer count, only the
  // lettered one does.
  EXPECT_EQ(cache->painted(), 1u);
}

TEST(CardArt, ColoursDifferBetweenTheSets) {
  std::vector<CardColorMatch> colors = MakeCardArtColors();
  EXPECT_EQ(colors.size(), CardArtTypes().size() - 2);  // the back and the copy face have none
  for (const CardColorMatch& c : colors) {
    EXPECT_NE(c.Color, c.NewColor) << static_cast<int>(c.Type);
    EXPECT_EQ(c.Color, CardArtColor(c.Type, true));
    EXPECT_EQ(c.NewColor, CardArtColor(c.Type, false));
  }
}

TEST(CardTextureSetter, GivesItsImageTheSpriteOfItsType) {
  eng::Engine engine;
  // The vector type is spelled out because make_shared cannot deduce a braced list.
  auto table = std::make_shared<CardTextures>(
      std::vector<CardTexture>{Entry(CardType::Spinner), Entry(CardType::None)},
      [] { return std::optional<AbTestGroup>(AbTestGroup::B); });
  eng::GameObject* o = engine.CreateObject("Card");
  auto* image = o->AddComponent<eng::ui::Image>();
  auto* setter = o->AddComponent<CardTextureSetter>();
  // The table and the type are set before the first frame, by the end of which the image must have
  // its sprite.
  setter->cardTextures = table;
  setter->type = CardType::Spinner;
  engine.StepFrames(1);
  EXPECT_EQ(image->sprite(), table->cards()[0].NewSprite);
}

}  // namespace
}  // namespace brimble
