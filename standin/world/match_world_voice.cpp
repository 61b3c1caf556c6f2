// The match's voice: where its relay is, which peer name belongs to which player, and the bots
// that speak in its room.
#include "standin/hub.h"
#include "standin/world/match_world.h"

namespace standin {

using json = nlohmann::json;

json MatchWorld::VoiceServerLocked() const {
  if (options_.voicePort == 0) return nullptr;
  return {{"HostAddress", options_.voiceHost}, {"Port", options_.voicePort}};
}

void MatchWorld::VoiceOnFirstFetch() {
  voiceIds_.clear();
  if (options_.voicePort == 0) return;
  hub_.InvokeAll("VoiceConnectionNeeded", json::array({options_.voiceHost, options_.voicePort}));
  std::vector<std::string> bots;
  for (const Seat& seat : seats_) {
    if (!seat.bot) continue;
    voiceIds_[seat.id] = "bot-" + std::to_string(seat.id);
    bots.push_back(voiceIds_[seat.id]);
  }
  if (options_.voiceBots) options_.voiceBots(gameId_, bots);
}

void MatchWorld::RegisterVoice(Hub& hub) {
  // The local player's peer name; every client then learns every seat's.
  hub.OnInvocation("SetVoiceId", [this](const Invocation& call) {
    std::lock_guard lock(mutex_);
    const json& a = call.arguments;
    if (!a.is_array() || a.empty() || !a[0].is_string()) return Completion::Void();
    voiceIds_[options_.localPlayerId] = a[0].get<std::string>();
    json list = json::array();
    for (const Seat& seat : seats_)
      if (auto it = voiceIds_.find(seat.id); it != voiceIds_.end())
        list.push_back({{"userId", seat.id}, {"voiceId", it->second}});
    hub_.InvokeAll("UsersVoiceDataReceived", json::array({list}));
    return Completion::Void();
  });
}

}  // namespace standin
