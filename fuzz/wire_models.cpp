// The wire models of the REST replies and the hub messages, read from JSON the way the client
// reads them: through the JSON helpers, and through the fast hub decoder. The first byte picks
// the model, the rest is the JSON text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "account/login/login_models.h"
#include "account/menu/main_hub_models.h"
#include "account/profile/profile_models.h"
#include "account/prompts/news_models.h"
#include "account/rankings/leaderboard_models.h"
#include "account/rankings/league_models.h"
#include "account/tables/table_model.h"
#include "check.h"
#include "foundation/model/records.h"
#include "foundation/player/game_data_models.h"
#include "match/engine/inventory_model.h"
#include "match/engine/match_models.h"
#include "shop/catalogue/shop_models.h"
#include "shop/events/event_models.h"
#include "shop/weekly/weekly_quest_models.h"
#include "social/friends/friend_models.h"
#include "social/groups/group_models.h"

namespace {

using namespace brimble;
using fuzz::Require;

// An empty type that only carries a list of types. Passing Wire{} or Arguments{} lets a function
// template deduce the list without building any of the models.
template <class... T>
struct Models {};

// REST replies' payloads, then the hub messages' arguments.
using Wire =
    Models<std::vector<TableModel>, WeeklyQuestApiModel, LeagueResponseModel, EventReplyModel,
           EventReplyModel::LeaderboardModel, ShopCatalogue, InventoryModel,
           GuestAccountResponseModel, RequestLoginByEmailResponseModel, GetProfileResponseModel,
           GetAvatarListModel, GameDataResponseModel, RewardedAdResponseModel,
           std::vector<SearchGroupResponseModel>, GroupDetailsResponseModel, GetChatsResponseModel,
           GetChatMessagesResponseModel, SearchUserResponseModel, std::vector<TopUserModel>,
           UserInboxMessageResponseModel, UserGameModel, GameResultModel, Card, std::vector<Card>,
           std::vector<PlayerCardModel>, std::vector<UserVoiceDataModel>,
           std::vector<GameStartPlayerModel>, TeamMatchInviteUserModel, GroupEventModel,
           EditGroupModel, std::optional<float>, platform::DateTime>;

// Hub argument lists as the handlers read them, by position.
using Arguments = Models<std::tuple<int64_t, Card, std::optional<float>>,
                         std::tuple<int64_t, Card, std::optional<int64_t>, std::optional<float>>,
                         std::tuple<int64_t, int64_t, std::string, platform::DateTime>,
                         std::tuple<GameType, std::vector<GameStartPlayerModel>>,
                         std::tuple<int64_t, int64_t, std::vector<PlayerCardModel>>>;

// The fast reader of argument lists against the helpers, element by element.
template <class... A>
void CheckArguments(std::string_view text, std::tuple<A...>*) {
  // The document and the array read lazily from the parser and the padded copy, so both must live
  // until the arguments are read. The copy is needed because simdjson reads some bytes past the
  // end of the text.
  simdjson::ondemand::parser parser;
  simdjson::padded_string padded(text);
  simdjson::ondemand::document doc;
  simdjson::ondemand::array array;
  std::tuple<A...> fast;
  // The steps depend on each other and run left to right. Any failure ends the check without
  // complaint: the test is one-sided, covering only texts the fast reader takes whole, up to their
  // end.
  if (parser.iterate(padded).get(doc) || doc.get_array().get(array) ||
      !platform::json::fast::ReadArguments(array, fast) || !platform::json::fast::AtEnd(doc))
    return;
  std::optional<nlohmann::json> parsed = platform::json::Parse(text);
  Require(parsed && parsed->is_array(), "the helpers parse what the fast reader took", text);
  // Stands in for arguments the list does not have. For "[7]" read as three arguments, the second
  // and third are compared with what the helpers make of null.
  static const nlohmann::json kNull;
  // The index sequence repeats the inner lambda once per tuple position, each time with that
  // position's own type.
  [&]<size_t... I>(std::index_sequence<I...>) {
    (([&] {
       std::decay_t<std::tuple_element_t<I, std::tuple<A...>>> slow{};
       const nlohmann::json& item = I < parsed->size() ? (*parsed)[I] : kNull;
       Require(platform::json::FromJson(item, slow), "the helpers read each argument", text);
       // Compared as written JSON, so the argument types need no equality operator.
       Require(platform::json::ToJson(slow) == platform::json::ToJson(std::get<I>(fast)),
               "both readers read each argument alike", text);
     }()),
     ...);
  }
  (std::index_sequence_for<A...>{});
}

// The fold walks the types in order while i counts up, and only the type at the given index is
// run. With index 2 the first two types are skipped and the third is checked. An index past the
// list would check nothing.
template <class... T>
void CheckModelAt(size_t index, std::string_view text, Models<T...>) {
  size_t i = 0;
  ((i++ == index ? fuzz::CheckModel<T>(text) : void()), ...);
}

// The null pointer only tells CheckArguments which tuple type to use; it is never dereferenced.
template <class... T>
void CheckArgumentsAt(size_t index, std::string_view text, Models<T...>) {
  size_t i = 0;
  ((i++ == index ? CheckArguments(text, static_cast<T*>(nullptr)) : void()), ...);
}

// Takes the list by value just to deduce its length, which the compiler can work out.
template <class... T>
constexpr size_t Count(Models<T...>) {
  return sizeof...(T);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Wire holds 32 types and Arguments 5, so the byte is taken modulo 37. Byte 34 gives 34 - 32 =
  // 2, the third argument list; byte 40 wraps to 3, EventReplyModel. Adding or moving a type
  // changes which model a saved input tests.
  const size_t pick = data[0] % (Count(Wire{}) + Count(Arguments{}));
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (pick < Count(Wire{})) {
    CheckModelAt(pick, text, Wire{});
  } else {
    CheckArgumentsAt(pick - Count(Wire{}), text, Arguments{});
  }
  return 0;
}
