/*
 * Gives analytics events a text for each enumeration value they carry. Every public overload looks
 * up a name first and passes it with the value to one shared helper, which falls back to the
 * number when the name is empty. These texts become part of event names and parameters, so
 * changing one changes what is reported.
 */
#include "foundation/services/analytics/analytics_names.h"

#include <string_view>
#include <type_traits>

namespace brimble {
namespace {

template <class E>
std::string NameOr(std::string_view name, E value) {
  // An empty name is the signal for "unknown", so no real member may map to an empty text. A
  // TableType holding 42 matches no case, gets an empty view and is written as "42".
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

std::string_view Known(TableType v) {
  switch (v) {
    case TableType::None:
      return "None";
    case TableType::Beginner:
      return "Beginner";
    case TableType::Pro:
      return "Pro";
    case TableType::Royal:
      return "Royal";
    case TableType::Event:
      return "Event";
    case TableType::Bot:
      return "Bot";
    case TableType::BeginnerTeam:
      return "BeginnerTeam";
    case TableType::ProTeam:
      return "ProTeam";
    case TableType::RoyalTeam:
      return "RoyalTeam";
  }
  return {};
}

std::string_view Known(LeagueTab v) {
  switch (v) {
    case LeagueTab::daily:
      return "daily";
    case LeagueTab::weekly:
      return "weekly";
    case LeagueTab::monthly:
      return "monthly";
    case LeagueTab::seasonal:
      return "seasonal";
    case LeagueTab::allTime:
      return "allTime";
  }
  return {};
}

std::string_view Known(GiftType v) {
  switch (v) {
    case GiftType::Soda:
      return "Soda";
    case GiftType::Egg:
      return "Egg";
    case GiftType::Flower:
      return "Flower";
    case GiftType::Heart:
      return "Heart";
    case GiftType::Tomato:
      return "Tomato";
    case GiftType::Punch:
      return "Punch";
  }
  return {};
}

std::string_view Known(PublishPlatform v) {
  switch (v) {
    case PublishPlatform::NoPlatform:
      return "NoPlatform";
    case PublishPlatform::Bazaar:
      return "Bazaar";
    case PublishPlatform::Myket:
      return "Myket";
  }
  return {};
}

}  // namespace

std::string EnumName(TableType value) {
  return NameOr(Known(value), value);
}
std::string EnumName(LeagueTab value) {
  return NameOr(Known(value), value);
}
std::string EnumName(GiftType value) {
  return NameOr(Known(value), value);
}
std::string EnumName(PublishPlatform value) {
  return NameOr(Known(value), value);
}
// Takes its names from the currency model instead of a table here, so asset names in events follow
// that model.
std::string EnumName(AssetType value) {
  return NameOr(CurrencyName(value), value);
}

}  // namespace brimble
