#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/fields.h"

namespace platform::assets {

// One picture of the server's catalogue. `Group` says what it is ("avatar", "shop", "crown"),
// `Id` its number within the group, `Size` its download size in bytes, `Labels` the download
// labels that cover it.
struct AssetEntry {
  std::string Group;
  int32_t Id = 0;
  std::string Url;
  int64_t Size = 0;
  std::vector<std::string> Labels;

  bool HasLabel(std::string_view label) const;
};
BRIMBLE_JSON(AssetEntry, Group, Id, Url, Size, Labels)

// {"Assets":[...]}, as the server sends it.
struct AssetCatalogue {
  std::vector<AssetEntry> Assets;
};
BRIMBLE_JSON(AssetCatalogue, Assets)

// `reference` read against the address `base`: absolute http(s) addresses as they are, "//host"
// with the base's scheme, "/path" on the base's origin, anything else beside the base's last
// path segment. Empty when the base is not http(s) or the reference names another scheme
// (file:, data:, ...), so a catalogue can only point at web addresses.
std::string ResolveUrl(std::string_view base, std::string_view reference);

// Reads the catalogue text fetched from `catalogueUrl` and resolves every entry's Url against
// it; an entry whose Url does not resolve is kept with an empty Url (an empty slot). Negative
// sizes count as 0. Nothing, with the reason in `error`, when the text is not a catalogue.
std::optional<AssetCatalogue> ParseCatalogue(std::string_view text, std::string_view catalogueUrl,
                                             std::string* error = nullptr);

}  // namespace platform::assets
