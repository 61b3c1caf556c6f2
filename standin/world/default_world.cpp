/*
 * Assembles the complete world on one server: it creates the shared state, adds the hubs,
 * registers each part and then links parts through callbacks. The order matters where a part takes
 * an earlier one as an argument, as events take the search and the team takes friends and tables.
 * The links hold weak pointers, so a link alone keeps no part alive, and each has an answer for
 * when its target is gone.
 */
#include "standin/world/default_world.h"

#include <string>
#include <utility>

#include "standin/hub.h"
#include "standin/server.h"
#include "standin/world/tables_world.h"

namespace standin {

DefaultWorld RegisterDefaultWorld(Server& server, WorldOptions options) {
  DefaultWorld world;
  world.state = std::make_shared<WorldState>(std::move(options));
  // `options` was moved from on the line above, so the settings are read back from the state.
  const WorldOptions set = world.state->options();
  for (const std::string& hub : {set.mainHub, set.gameHub, set.groupHub}) server.AddHub(hub);
  RegisterDirectoryWorld(server, world.state);
  RegisterStartupWorld(server, world.state);
  RegisterAccountWorld(server, world.state);
  const TablesWorld tables = RegisterTablesWorld(server);
  world.search = RegisterSearchWorld(server, world.state, tables);
  world.events = RegisterEventsWorld(server, world.state, world.search);
  std::weak_ptr<EventsWorld> events = world.events;
  // Asks for the gate at call time, so a later change of event shows up here.
  RegisterPlayerWorld(server, world.state, [events] {
    auto live = events.lock();
    return live ? live->Gate() : EventGate{};
  });
  world.assets = RegisterAssetWorld(server, ShopWorld::PictureIds());
  world.shop = RegisterShopWorld(server, world.state);
  world.rankings = RegisterRankingsWorld(server, world.state, {set.apiVersion});
  world.prompts = RegisterPromptsWorld(server, world.state);
  world.groups = RegisterGroupsWorld(server, world.state);
  world.friends = RegisterFriendsWorld(server, world.state);
  world.ads = RegisterAdNetworkWorld(server);
  world.weekly = RegisterWeeklyQuestWorld(server, world.state);
  // Buying an avatar and claiming the daily reward count towards two of the weekly quests.
  std::weak_ptr<WeeklyQuestWorld> weekly = world.weekly;
  std::weak_ptr<WorldState> state = world.state;
  // The mail needs only the state and is sent for whatever route is reported; quest progress also
  // needs the weekly world and is limited to two routes.
  world.shop->SetProgressListener([weekly, state](int64_t account, std::string_view route) {
    if (auto shared = state.lock())
      shared->Mail("brimble-standin: account " + std::to_string(account) + " took " +
                   std::string(route));
    std::shared_ptr<WeeklyQuestWorld> quests = weekly.lock();
    if (!quests) return;
    if (route == shop_routes::kBuyAvatar)
      quests->Advance(account, WeeklyQuestWorld::kBuyAvatarQuest);
    if (route == shop_routes::kClaimDailyReward)
      quests->Advance(account, WeeklyQuestWorld::kDailyRewardQuest);
  });
  world.team = RegisterTeamWorld(server, world.state, world.friends, tables);
  std::weak_ptr<GroupsWorld> groups = world.groups;
  // Gives JSON null when the groups world no longer exists.
  world.profiles = RegisterProfileWorld(server, world.state, [groups](int64_t id) {
    std::shared_ptr<GroupsWorld> g = groups.lock();
    return g ? g->ProfileGroupOf(id) : nlohmann::ordered_json(nullptr);
  });
  std::weak_ptr<FriendsWorld> friends = world.friends;
  // Friends are searched before scripted group members, so an id known to both gets the friend's
  // data, with a score of 0. An empty result means that neither knows the id.
  world.profiles->AddSource([friends, groups](int64_t id) -> std::optional<ProfilePerson> {
    if (std::shared_ptr<FriendsWorld> f = friends.lock())
      for (const WorldPerson& p : f->population())
        if (p.id == id) return ProfilePerson{p.id, p.displayName, p.avatar, p.crownId, p.level, 0};
    if (std::shared_ptr<GroupsWorld> g = groups.lock())
      if (std::optional<ScriptedMember> m = g->FindScriptedMember(id))
        return ProfilePerson{m->id, m->name, m->avatar, m->crownId, m->level, m->score};
    return std::nullopt;
  });
  std::weak_ptr<ProfileWorld> profiles = world.profiles;
  // An id can receive gifts exactly when it has a profile; with the profile world gone, nobody
  // can.
  world.shop->SetGiftRecipients([profiles](int64_t id) {
    std::shared_ptr<ProfileWorld> p = profiles.lock();
    return p && !p->ProfileOf(id).is_null();
  });
  return world;
}

}  // namespace standin
