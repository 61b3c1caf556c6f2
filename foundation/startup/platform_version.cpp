/*
 * Turns version texts into three integers and compares them number by number, keeping "too old"
 * apart from "cannot be read". The comparison of two texts parses both sides through FromString
 * and hands them to the comparison of parsed versions; a failure comes back as no value, with the
 * reason in the optional error text.
 */
#include "foundation/startup/platform_version.h"

#include <charconv>
#include <regex>
#include <vector>

namespace brimble {
namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// A piece as an invariant-culture integer: surrounding blanks and one sign allowed.
bool ReadPiece(std::string_view piece, int32_t& out) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!piece.empty() && blank(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && blank(piece.back())) piece.remove_suffix(1);
  // from_chars takes a minus sign but no plus, so a plus is removed here.
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  if (piece.empty()) return false;
  const char* end = piece.data() + piece.size();
  auto [ptr, ec] = std::from_chars(piece.data(), end, out);
  // The whole piece must be used up: "3b" stops at the b and fails, and a number too large for 32
  // bits sets ec.
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<PlatformVersion> PlatformVersion::FromString(std::string_view version,
                                                           std::string* error) {
  if (version.empty()) {
    Fail(error, "argument missing: version");
    return std::nullopt;
  }
  // The search is not anchored: "v1.2.3" passes it and is refused later, when "v1" does not read
  // as an integer.
  static const std::regex kPattern(R"((\d+\.)(\d+\.)(\d+))");
  const std::string text(version);
  if (!std::regex_search(text, kPattern)) {
    Fail(error, "not a version: " + text);
    return std::nullopt;
  }
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (pieces.size() < 3) {
    size_t dot = version.find('.', start);
    pieces.push_back(version.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  PlatformVersion parsed;
  int32_t* fields[] = {&parsed.Major, &parsed.Minor, &parsed.Patch};
  for (size_t i = 0; i < 3; ++i) {
    if (i >= pieces.size() || !ReadPiece(pieces[i], *fields[i])) {
      Fail(error, "not a version: " + text);
      return std::nullopt;
    }
  }
  return parsed;
}

bool PlatformVersion::IsMinVersion(const PlatformVersion& minVersion,
                                   const PlatformVersion& version) {
  // The first differing number decides: 1.10.0 passes a minimum of 1.9.5, since 10 is greater than
  // 9, whatever the patch says.
  if (version.Major != minVersion.Major) return version.Major > minVersion.Major;
  if (version.Minor != minVersion.Minor) return version.Minor > minVersion.Minor;
  return version.Patch >= minVersion.Patch;
}

std::optional<bool> PlatformVersion::IsMinVersion(std::string_view minVersion,
                                                  std::string_view version, std::string* error) {
  if (minVersion.empty()) {
    Fail(error, "argument missing: minVersion");
    return std::nullopt;
  }
  std::optional<PlatformVersion> min = FromString(minVersion, error);
  if (!min) return std::nullopt;
  std::optional<PlatformVersion> current = FromString(version, error);
  if (!current) return std::nullopt;
  return IsMinVersion(*min, *current);
}

std::string PlatformVersion::ToString() const {
  return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Patch);
}

}  // namespace brimble
