#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin {

class Server;

// What RegisterTablesWorld put on the server, for tests that script around it.
struct TablesWorld {
  std::string tablesPath;         // GET: the ranked tables
  std::string startSearchPath;    // POST: a ranked search starts
  std::string stopSearchPath;     // POST: the ranked search stops
  nlohmann::ordered_json tables;  // the tables as served, in order
};

// The ranked tables (three stakes with their decks) and the ranked search start and stop, both
// answered Ok, under `apiVersion` ("api/v1/").
TablesWorld RegisterTablesWorld(Server& server, const std::string& apiVersion = "api/v1/");

}  // namespace standin
