#pragma once
#include <cstdint>

namespace brimble {

// The table a match is played at. Team tables are the ranked stakes plus 5.
enum class TableType : int32_t {
  None = -1,
  Beginner = 0,
  Pro = 1,
  Royal = 2,
  Event = 3,
  Bot = 4,
  BeginnerTeam = 5,
  ProTeam = 6,
  RoyalTeam = 7,
};

// The kind of a match as the server announces it when the match starts.
enum class GameType : int32_t { Ranked = 0, Friendly = 1, Bot = 2, Event = 3, TeamRanked = 4 };

enum class TurnDirection : int32_t { clockwise = 0, counterClockwise = 1 };

// The store a build is published for.
enum class PublishPlatform : int32_t { NoPlatform = 0, Bazaar = 1, Myket = 2 };

// A gift thrown at a seat, also the kind of a gift coupon. There is no 0.
enum class GiftType : int32_t { Soda = 1, Egg = 2, Flower = 3, Heart = 4, Tomato = 5, Punch = 6 };

// Music and sound effects have separate switches and volumes.
enum class AudioType : int32_t { Music = 0, Sounds = 1 };

// The league screen's tabs; the first four are periods of the Persian calendar.
enum class LeagueTab : int32_t { daily = 0, weekly = 1, monthly = 2, seasonal = 3, allTime = 4 };

}  // namespace brimble
