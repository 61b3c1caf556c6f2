/*
 * Fills the end-of-match window from one result message. GetGameResult finds the local player,
 * reports the match and its coins once, chooses sound and animation, sizes the window for solo or
 * team play and then deals the places out to the rows. A row is matched by its place number:
 * GetPlaceData writes the rewards, GetPlayerResult writes the player and makes the row visible.
 * Sounds and analytics go through the links where these are set and otherwise to the app's
 * services.
 */
#include "match/engine/game_result.h"

#include <string>

#include "engine/core/log.h"
#include "engine/text/text_engine.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "platform/json/json.h"

namespace brimble {

namespace {

// An unset or expired scene handle is skipped, so a scene may leave out parts of the window.
void Show(const eng::Handle<eng::GameObject>& node, bool on) {
  if (eng::GameObject* o = node.get()) o->SetActive(on);
}

void SetText(const eng::Handle<eng::ui::Text>& text, std::string value) {
  if (eng::ui::Text* t = text.get()) t->SetText(std::move(value));
}

// Team rows fold onto the two team places: rows 1 and 3 become 1, rows 2 and 4 become 2.
int FoldToTeam(int place) {
  // Row 3 gives 3 % 2 = 1, row 4 gives 0 and so 2. Places 1 and 2 map to themselves, so folding
  // the same rows again for a second team result changes nothing.
  int folded = place % 2;
  return folded == 0 ? 2 : folded;
}

}  // namespace

void PlayerResultTab::SetPlace(int value) {
  // The number and its label change together; GetGameResult matches rows by the number.
  place = value;
  SetText(placeText, std::to_string(value));
}

void PlayerResultTab::GetPlaceData(const GameResultModel::PlaceModel& data, TableType tableType) {
  if (eng::ui::Image* icon = gainedTrophiesIcon.get()) {
    icon->SetSprite(tableType == TableType::Event ? eventIcon : trophyIcon);
    icon->gameObject().SetActive(true);
  }
  // A gain gets a plus sign, a loss brings its own minus and zero stays bare: 5 shows "+5", -3
  // shows "-3", 0 shows "0".
  std::string trophies = std::to_string(data.GainedTrophy);
  SetText(gainedTrophies, data.GainedTrophy > 0 ? "+" + trophies : trophies);
  // This tests for an absent amount. Zero coins is still an amount and shows as "0" with the icon.
  if (!data.GainedCoin) {
    // The row shows trophies only.
    if (eng::ui::Image* icon = gainedTrophiesIcon.get()) {
      eng::ui::RectTransform* rect = eng::ui::RectTransform::Of(icon->gameObject());
      rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    }
    Show(gainedCoinIcon, false);
    return;
  }
  Show(gainedCoinIcon, true);
  SetText(gainedCoins, std::to_string(*data.GainedCoin));
}

void PlayerResultTab::GetPlayerResult(const GameResultModel::PlayerModel& player,
                                      int64_t localPlayerId) {
  // Activation happens here and not in GetPlaceData, so a row that has rewards but no player stays
  // hidden after Clear.
  hasPlayer_ = true;
  gameObject().SetActive(true);
  if (AvatarHolder* a = avatar.get()) a->SetAvatar(player.Avatar, player.CrownId, player.Id);
  SetText(level, std::to_string(player.Level));
  // Typed by players: shown as typed.
  SetText(displayName, eng::text::EscapeRichText(player.DisplayName));
  if (player.Id == localPlayerId)
    if (eng::ui::Image* b = background.get(); b && thisPlayerTab) b->SetSprite(thisPlayerTab);
}

void PlayerResultTab::Clear() {
  // The place number is kept, because the rows are matched by it right after they are cleared.
  hasPlayer_ = false;
  gameObject().SetActive(false);
}

// The result is taken by value since its players are marked IsUsed while they are seated; the
// caller's object stays untouched. The thisPlayer pointer refers into this copy, so its Players
// must not be resized in here.
void GameResult::GetGameResult(GameResultModel gameResult, bool isTeam) {
  eng::Log::Info("GameResult: " + platform::json::ToJson(gameResult));
  gameObject().SetActive(true);
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  int64_t me = prefs ? prefs->GetPlayerId() : 0;
  std::optional<TableInfo> table = prefs ? prefs->GetTableInfo() : std::nullopt;
  TableType tableType = table ? table->Type : TableType::None;

  const GameResultModel::PlayerModel* thisPlayer = nullptr;
  for (const auto& p : gameResult.Players)
    if (p.Id == me) {
      thisPlayer = &p;
      break;
    }
  GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull();
  if (!logged) {
    if (!thisPlayer) {
      if (links.bugEvent) {
        links.bugEvent("this player not found");
      } else if (analytics) {
        analytics->BugEvent(GameAnalyticsManager::Debug, "this player not found");
      }
      // This leaves with logged still false, so the next result is examined afresh.
      return;
    }
    // With four players on two places the sizes differ and the match is reported whatever the
    // local place. With four players on four places it is reported for places 1 and 2.
    if (gameResult.Players.size() != gameResult.Places.size() || thisPlayer->PlaceNumber == 1 ||
        thisPlayer->PlaceNumber == 2) {
      TableInfo stored = table.value_or(TableInfo{});
      if (links.matchResulted) {
        links.matchResulted(stored, thisPlayer->PlaceNumber);
      } else if (analytics) {
        analytics->MatchResulted(stored, thisPlayer->PlaceNumber);
      }
    }
    for (const auto& place : gameResult.Places)
      if (place.PlaceNumber == thisPlayer->PlaceNumber) {
        // An absent amount ends the search without a report.
        if (!place.GainedCoin) break;
        if (links.coinsWon) {
          links.coinsWon(*place.GainedCoin);
        } else if (analytics) {
          analytics->Source(AssetType::Coin, *place.GainedCoin,
                            GameAnalyticsManager::SourceType::MatchWin, "Match reward");
        }
        break;
      }
    // Later results skip the whole block, so neither the match nor its coins are reported twice.
    logged = true;
  }

  auto play = [this](AudioName name) {
    if (links.playAudio) {
      links.playAudio(name);
    } else if (AudioClipManager* audio = AudioClipManager::Instance()) {
      audio->PlayAudio(name);
    }
  };
  if (gameResult.Players.size() == 4) {
    Show(watchButton, false);
    // thisPlayer can be null here: once logged is set, the early return above no longer runs.
    if (thisPlayer && thisPlayer->PlaceNumber == 1) {
      play(AudioName::Win);
      Show(winAnimation, true);
      StartTask(ShowSecondWinAnimation());
    } else {
      play(AudioName::Lose);
    }
  } else {
    play(AudioName::Lose);
  }

  if (eng::ui::Image* h = firstTeamHolder.get()) h->gameObject().SetActive(isTeam);
  if (eng::ui::Image* h = secondTeamHolder.get()) h->gameObject().SetActive(isTeam);
  Show(soloHolder, !isTeam);
  if (eng::ui::RectTransform* w = window.get())
    w->SetSizeDelta(isTeam ? teamResultSize : soloResultSize);

  // Rows are emptied before they are dealt out, so one that gets no player this time does not show
  // an earlier one.
  for (const auto& tab : resultTabs)
    if (PlayerResultTab* row = tab.get()) row->Clear();
  if (isTeam)
    for (const auto& tab : resultTabs)
      if (PlayerResultTab* row = tab.get()) row->SetPlace(FoldToTeam(row->Place()));
  // The team frames: a frame once blue stays blue.
  bool firstBlue = false, secondBlue = false;
  for (const auto& place : gameResult.Places) {
    for (const auto& tab : resultTabs) {
      PlayerResultTab* row = tab.get();
      if (!row || row->Place() != place.PlaceNumber) continue;
      row->GetPlaceData(place, tableType);
      GameResultModel::PlayerModel* player = nullptr;
      // In a team match two rows carry the same place. The first row takes the first unused player
      // with that place, and the IsUsed mark makes the second row take the teammate.
      for (auto& p : gameResult.Players)
        if (p.PlaceNumber == place.PlaceNumber && !p.IsUsed) {
          player = &p;
          break;
        }
      if (player) {
        row->GetPlayerResult(*player, me);
        player->IsUsed = true;
      }
      if (isTeam) {
        // A team row without a player is neither moved into a frame nor allowed to colour it.
        if (!player) continue;
        bool first = place.PlaceNumber == 1;
        eng::ui::Image* frame = (first ? firstTeamHolder : secondTeamHolder).get();
        if (!frame) continue;
        row->gameObject().SetParent(&frame->gameObject());
        bool& blue = first ? firstBlue : secondBlue;
        // If the local player is seated first, the teammate's row would turn the frame red again
        // without this test. If the teammate comes first, the frame is red until the local
        // player's row makes it blue.
        if (!blue) {
          blue = player->Id == me;
          frame->SetSprite(blue ? blueTeamSprite : redTeamSprite);
        }
      } else if (eng::GameObject* solo = soloHolder.get()) {
        row->gameObject().SetParent(solo);
      }
    }
  }
}

eng::Task GameResult::ShowSecondWinAnimation() {
  // The delay sets the second animation off after the first, which GetGameResult has already
  // shown.
  co_await eng::Seconds{kSecondWinAnimationDelay};
  Show(winAnimation2, true);
}

}  // namespace brimble
