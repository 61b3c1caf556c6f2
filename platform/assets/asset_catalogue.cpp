/*
 * Reads a picture catalogue from JSON and turns its entries' addresses into absolute web
 * addresses. ParseCatalogue checks the text, converts it and then passes each entry's Url through
 * ResolveUrl. An empty string is the shared sign of refusal: WebScheme returns it for an unusable
 * address, and ResolveUrl passes it on.
 */
#include "platform/assets/asset_catalogue.h"

#include <algorithm>
#include <cctype>

#include "platform/json/json.h"

namespace platform::assets {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // The length test must come first, as the comparison reads as many characters from the text as
  // the prefix has.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for negative values, which a plain char can hold for non-ASCII
           // bytes.
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

// "http" or "https" for web addresses with a host; empty otherwise.
std::string_view WebScheme(std::string_view url) {
  std::string_view scheme;
  if (StartsWithNoCase(url, "https://"))
    scheme = url.substr(0, 5);
  else if (StartsWithNoCase(url, "http://"))
    scheme = url.substr(0, 4);
  else
    return {};
  // The 3 skips "://", leaving the host and what follows.
  const std::string_view rest = url.substr(scheme.size() + 3);
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return {};
  return scheme;
}

// A scheme ("file:", "data:") ends before the first "/", "?" or "#".
bool HasScheme(std::string_view reference) {
  const size_t colon = reference.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  // In "a/b:c" the colon comes after the slash, so it belongs to the path and the reference is
  // relative.
  const size_t stop = reference.find_first_of("/?#");
  return stop == std::string_view::npos || colon < stop;
}

}  // namespace

bool AssetEntry::HasLabel(std::string_view label) const {
  return std::find(Labels.begin(), Labels.end(), label) != Labels.end();
}

std::string ResolveUrl(std::string_view base, std::string_view reference) {
  const std::string_view scheme = WebScheme(base);
  if (scheme.empty() || reference.empty()) return {};
  if (HasScheme(reference)) return WebScheme(reference).empty() ? "" : std::string(reference);
  if (reference.starts_with("//")) {
    std::string url = std::string(scheme) + ":" + std::string(reference);
    // Checked again after joining, because a reference such as "///x" has no host.
    return WebScheme(url).empty() ? "" : url;
  }
  const size_t hostStart = scheme.size() + 3;
  // A base with no path gives npos, which the minimum turns into the end of the string.
  const size_t pathStart = std::min(base.find_first_of("/?#", hostStart), base.size());
  const std::string_view origin = base.substr(0, pathStart);
  if (reference.front() == '/') return std::string(origin) + std::string(reference);
  std::string_view path = base.substr(pathStart);
  // The query is cut before the last slash is sought. A path of "/a/list.json?v=1/2" becomes
  // "/a/list.json", its directory is "/a/", and "p.png" resolves to "/a/p.png" on the same origin.
  path = path.substr(0, std::min(path.find_first_of("?#"), path.size()));
  const size_t slash = path.rfind('/');
  const std::string_view directory =
      slash == std::string_view::npos ? "/" : path.substr(0, slash + 1);
  return std::string(origin) + std::string(directory) + std::string(reference);
}

std::optional<AssetCatalogue> ParseCatalogue(std::string_view text, std::string_view catalogueUrl,
                                             std::string* error) {
  std::optional<nlohmann::json> parsed = json::Parse(text, error);
  if (!parsed) return std::nullopt;
  // Valid JSON can also be an array or a bare number, so the shape is checked before conversion.
  if (!parsed->is_object()) {
    if (error) *error = "the catalogue is not an object";
    return std::nullopt;
  }
  std::optional<AssetCatalogue> catalogue = json::FromJson<AssetCatalogue>(*parsed, error);
  if (!catalogue) return std::nullopt;
  for (AssetEntry& entry : catalogue->Assets) {
    // Replaces the address as sent; an entry that fails to resolve keeps its place in the list.
    entry.Url = ResolveUrl(catalogueUrl, entry.Url);
    entry.Size = std::max<int64_t>(entry.Size, 0);
  }
  return catalogue;
}

}  // namespace platform::assets
