/*
 * Turns records into JSON text and back for the facade's typed getters and setters. Writes go
 * through SetRecord straight to the store, and reads come back through GetRecord, which parses the
 * text again. The stored text is not tagged with a type here, so a key must be read with a record
 * type that matches the one written.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/state/player_prefs_manager.h"
#include "platform/json/json.h"

// The facade's records that other features define (game data, analytics events, the event
// attempt, shown offers), stored as JSON text under their keys.
namespace brimble {

template <platform::json::Model GameData>
void PlayerPrefsManager::StoreGameData(const GameData& data) {
  SetRecord(kGameData, data);
}

template <platform::json::Model GameData>
std::optional<GameData> PlayerPrefsManager::GetStoredGameData() const {
  return GetRecord<GameData>(kGameData);
}

template <platform::json::Model Events>
void PlayerPrefsManager::SaveGameAnalyticsOneTimeEvents(const Events& events) {
  SetRecord(kAnalyticsEvents, events);
}

template <platform::json::Model Events>
std::optional<Events> PlayerPrefsManager::GetGameAnalyticsOneTimeEvents() const {
  return GetRecord<Events>(kAnalyticsEvents);
}

template <platform::json::Model Attempt>
void PlayerPrefsManager::SaveEventAttempt(const Attempt& attempt) {
  SetRecord(kEventAttempt, attempt);
}

template <platform::json::Model Attempt>
std::optional<Attempt> PlayerPrefsManager::GetEventAttempt() const {
  return GetRecord<Attempt>(kEventAttempt);
}

template <platform::json::Model ShownOffer>
void PlayerPrefsManager::StoreShownOfferData(const std::vector<ShownOffer>& offers) {
  SetRecord(kOffers, offers);
}

template <platform::json::Model ShownOffer>
std::optional<std::vector<ShownOffer>> PlayerPrefsManager::GetShownOfferHistory() const {
  // GetRecord gives no value both for missing and for unparsable text, so the store is checked
  // first to tell them apart. Past this line, no value can mean just a failed parse, which becomes
  // an empty list.
  if (store_.GetString(kOffers).empty()) return std::nullopt;
  auto offers = GetRecord<std::vector<ShownOffer>>(kOffers);
  return offers ? std::move(*offers) : std::vector<ShownOffer>{};
}

template <class T>
void PlayerPrefsManager::SetRecord(const char* key, const T& value) {
  store_.SetString(key, platform::json::ToJson(value));
}

template <class T>
std::optional<T> PlayerPrefsManager::GetRecord(const char* key) const {
  std::string text = store_.GetString(key);
  if (text.empty()) return std::nullopt;
  // The view points into the local text, which has to stay alive until parsing ends.
  auto value = platform::json::FromJson<T>(std::string_view(text));
  if (!value) ReportCorrupt(key, "not the stored record");
  return value;
}

}  // namespace brimble
