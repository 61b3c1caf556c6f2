#include "standin/world/default_world.h"

#include <utility>

#include "standin/hub.h"
#include "standin/server.h"
#include "standin/world/tables_world.h"

namespace standin {

DefaultWorld RegisterDefaultWorld(Server& server, WorldOptions options) {
  DefaultWorld world;
  world.state = std::make_shared<WorldState>(std::move(options));
  const WorldOptions set = world.state->options();
  for (const std::string& hub : {set.mainHub, set.gameHub, set.groupHub}) server.AddHub(hub);
  RegisterDirectoryWorld(server, world.state);
  RegisterStartupWorld(server, world.state);
  RegisterAccountWorld(server, world.state);
  const TablesWorld tables = RegisterTablesWorld(server);
  world.search = RegisterSearchWorld(server, world.state, tables);
  world.events = RegisterEventsWorld(server, world.state, world.search);
  std::weak_ptr<EventsWorld> events = world.events;
  RegisterPlayerWorld(server, world.state, [events] {
    auto live = events.lock();
    return live ? live->Gate() : EventGate{};
  });
  world.assets = RegisterAssetWorld(server, ShopWorld::PictureIds());
  world.shop = RegisterShopWorld(server, world.state);
  world.groups = RegisterGroupsWorld(server, world.state);
  world.friends = RegisterFriendsWorld(server, world.state);
  world.team = RegisterTeamWorld(server, world.state, world.friends, tables);
  std::weak_ptr<GroupsWorld> groups = world.groups;
  world.profiles = RegisterProfileWorld(server, world.state, [groups](int64_t id) {
    std::shared_ptr<GroupsWorld> g = groups.lock();
    return g ? g->ProfileGroupOf(id) : nlohmann::ordered_json(nullptr);
  });
  std::weak_ptr<FriendsWorld> friends = world.friends;
  world.profiles->AddSource([friends, groups](int64_t id) -> std::optional<ProfilePerson> {
    if (std::shared_ptr<FriendsWorld> f = friends.lock())
      for (const WorldPerson& p : f->population())
        if (p.id == id) return ProfilePerson{p.id, p.displayName, p.avatar, p.crownId, p.level, 0};
    if (std::shared_ptr<GroupsWorld> g = groups.lock())
      if (std::optional<ScriptedMember> m = g->FindScriptedMember(id))
        return ProfilePerson{m->id, m->name, m->avatar, m->crownId, m->level, m->score};
    return std::nullopt;
  });
  return world;
}

}  // namespace standin
