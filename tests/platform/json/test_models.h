/*
 * Provides the models that the JSON tests read and write. Each is a plain struct with defaults,
 * paired with a list of its fields, whose order is also the order in which members are written.
 * Many defaults differ from zero or empty, so a test can tell a missing member from one that was
 * given.
 */
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.h"

namespace testmodels {

// The gap before Blue makes a number differ from a position, so a mix-up of the two would show.
enum class Colour { Red = 0, Green = 1, Blue = 7 };

struct Seat {
  int32_t Index = -1;
  std::string PlayerName;
};
BRIMBLE_JSON(Seat, Index, PlayerName)

struct Table {
  int64_t Id = 0;
  std::string Name = "unnamed";
  std::optional<int32_t> Capacity;
  testmodels::Colour Colour = testmodels::Colour::Red;  // qualified: the member hides the type
  bool IsPrivate = false;
  double Stake = 0;
  std::vector<Seat> Seats;
  std::optional<Seat> Host;
  platform::DateTime CreatedAt;
  std::vector<int32_t> FinishedQuests;
};
BRIMBLE_JSON(Table, Id, Name, Capacity, Colour, IsPrivate, Stake, Seats, Host, CreatedAt,
             FinishedQuests)

// Wire names that are not the member names, and members declared out of alphabetical order.
struct Badge {
  int32_t Zeta = 0;
  int32_t Icon = 1;
  std::string Label;
};
// The unnamed pointer only selects this overload by type and is not read. Each Field pairs a wire
// name with its member.
constexpr auto JsonFields(const Badge*) {
  using platform::json::Field;
  return std::tuple{Field("Zeta", &Badge::Zeta), Field("IconId", &Badge::Icon),
                    Field("table info", &Badge::Label)};
}

struct Numbers {
  int64_t Signed = 0;
  uint64_t Unsigned = 0;
  int32_t Small = 0;
  uint8_t Byte = 0;
};
BRIMBLE_JSON(Numbers, Signed, Unsigned, Small, Byte)

struct Measures {
  float Duration = 0;
  std::optional<float> Delay;
  double Wide = 0;
};
BRIMBLE_JSON(Measures, Duration, Delay, Wide)

struct Scores {
  std::map<std::string, int32_t> ByPlayer;
  std::map<std::string, Seat> SeatsByName;
};
BRIMBLE_JSON(Scores, ByPlayer, SeatsByName)

// A model that carries members of its base.
struct Response {
  int32_t ResultCode = 0;
};
struct TableResponse : Response {
  Table Data;
};
// The inherited ResultCode is listed by hand, as Response has no field list of its own.
BRIMBLE_JSON(TableResponse, ResultCode, Data)

}  // namespace testmodels
