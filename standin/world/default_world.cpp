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
  RegisterPlayerWorld(server, world.state);
  const TablesWorld tables = RegisterTablesWorld(server);
  world.search = RegisterSearchWorld(server, world.state, tables);
  world.assets = RegisterAssetWorld(server, ShopWorld::PictureIds());
  world.shop = RegisterShopWorld(server, world.state);
  world.groups = RegisterGroupsWorld(server, world.state);
  world.friends = RegisterFriendsWorld(server, world.state);
  world.team = RegisterTeamWorld(server, world.state, world.friends, tables);
  return world;
}

}  // namespace standin
