// Hub messages (a 2 KB game snapshot) from the stand-in's socket to the receiving callback:
// our client (callback on the main-thread queue) and the official JavaScript client under Node
// (tools/js/bench.mjs), under the same two loads:
//   latency:    2000 snapshots paced at one per 500 us; percentiles of send-to-callback time
//   throughput: 10000 snapshots written at once (one socket write, so that the stand-in is not
//               what limits the rate); messages per second from the first callback to the last
//               (the rate at which a client takes a burst waiting on its socket), and from the
//               send stamp to the last callback (which also counts the stand-in's serialising)
// bench/hub_vs_js runs both and prints them side by side.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "match/engine/match_models.h"
#include "platform/hub/hub_connection.h"
#include "platform/json/json.h"
#include "standin/child_process.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/wait.h"

namespace {

constexpr int kLatencyMessages = 2000;
constexpr auto kLatencyPace = std::chrono::microseconds(500);
constexpr int kThroughputMessages = 10000;

int64_t NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A game snapshot of about 2 KB, as the game hub's "GameUpdated" carries it (camel case).
std::string Snapshot() {
  brimble::UserGameModel m;
  m.Game.id = "bench-match-987654321";
  m.Game.DrawPileRemainingCardCount = 23;
  m.Game.Direction = brimble::TurnDirection::clockwise;
  for (int seat = 1; seat <= 4; ++seat) {
    brimble::GameModel::PlayerModel p;
    p.Seat = seat;
    p.Id = 1000000 + seat;
    p.DisplayName = "بازیکن " + std::to_string(seat);
    p.Avatar = seat + 3;
    p.CardCount = 7;
    p.IsConnected = true;
    m.Game.Players.push_back(p);
  }
  brimble::GameModel::EventModel e;
  e.PlayerId = 1000002;
  e.TotalSeconds = 15;
  e.RemainingSeconds = 12;
  m.Game.Event = e;
  for (int c = 0; c < 7; ++c) {
    brimble::Card card;
    card.Id = 100 + c;
    card.Type = static_cast<brimble::CardType>(1 + c % 12);
    m.Player.Cards.push_back(card);
  }
  std::string text;
  for (int c = 0; (text = platform::json::ToJson(m, platform::json::JsonCase::Camel)).size() < 2048;
       ++c) {
    brimble::Card card;
    card.Id = 900 + c;
    card.Type = brimble::CardType::SeeTheFuture;
    m.Game.DiscardPileCards.push_back(card);
  }
  return text;
}

// One "GameUpdated" record: the snapshot and the send time in steady-clock microseconds.
std::string Record(const std::string& snapshot, int64_t sentAt) {
  return R"({"type":1,"target":"GameUpdated","arguments":[)" + snapshot + "," +
         std::to_string(sentAt) + "]}\x1e";
}

struct Figures {
  double messagesPerSecond = 0;      // first callback to last
  double fromSendPerSecond = 0;      // send stamp to last callback
  double p50 = 0, p90 = 0, p99 = 0;  // microseconds
};

Figures FromSamples(std::vector<double> latencies, int64_t firstSent, int64_t firstReceived,
                    int64_t lastReceived) {
  Figures f;
  if (latencies.empty()) return f;
  std::sort(latencies.begin(), latencies.end());
  auto at = [&](double q) {
    return latencies[std::min(latencies.size() - 1, static_cast<size_t>(q * latencies.size()))];
  };
  f.p50 = at(0.50);
  f.p90 = at(0.90);
  f.p99 = at(0.99);
  f.fromSendPerSecond = latencies.size() / (std::max<int64_t>(1, lastReceived - firstSent) / 1e6);
  f.messagesPerSecond =
      (latencies.size() - 1) / (std::max<int64_t>(1, lastReceived - firstReceived) / 1e6);
  return f;
}

void Report(benchmark::State& state, const Figures& f) {
  state.counters["msgs_per_s"] = f.messagesPerSecond;
  state.counters["from_send_msgs_per_s"] = f.fromSendPerSecond;
  state.counters["p50_us"] = f.p50;
  state.counters["p90_us"] = f.p90;
  state.counters["p99_us"] = f.p99;
}

// Sends `count` snapshots to `id`: paced, or all in one go stamped with one send time. `idle`
// runs between paced sends.
void SendLoad(standin::Hub& hub, const std::string& id, int count, bool paced,
              const std::function<void()>& idle) {
  const std::string snapshot = Snapshot();
  if (!paced) {
    const int64_t sentAt = NowMicros();
    std::vector<std::string> frames(count, Record(snapshot, sentAt));
    hub.SendFramesAtOnce(id, std::move(frames));
    return;
  }
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    while (std::chrono::steady_clock::now() < next) idle();
    hub.SendFrames(id, {Record(snapshot, NowMicros())});
    next += kLatencyPace;
  }
}

void RunOurs(benchmark::State& state, bool paced) {
  const int count = paced ? kLatencyMessages : kThroughputMessages;
  standin::Server server;
  standin::Hub& hub = server.AddHub("hubs/game");
  hub.SetPingInterval(0);
  if (!server.Start()) return state.SkipWithError("the stand-in did not start");
  eng::MainThreadQueue queue;
  platform::HubConnection connection(
      server.url("hubs/game"), platform::HubOptions{},
      [&queue](std::function<void()> f) { queue.Post(std::move(f)); });
  std::vector<double> latencies;
  latencies.reserve(count);
  int64_t firstSent = 0, firstReceived = 0;
  int64_t lastReceived = 0;
  // Typed, as the game hub client reads it: the snapshot arrives decoded into its model.
  connection.On<brimble::UserGameModel, int64_t>(
      "GameUpdated", [&](const brimble::UserGameModel&, int64_t sentAt) {
        lastReceived = NowMicros();
        if (latencies.empty()) firstSent = sentAt, firstReceived = lastReceived;
        latencies.push_back(static_cast<double>(lastReceived - sentAt));
      });
  bool started = false;
  connection.Start([&](std::optional<std::string> error) { started = !error; });
  if (!standin::WaitUntil([&] { return started; }, 10, [&] { queue.Drain(); }) ||
      !standin::WaitUntil([&] { return hub.openConnectionIds().size() == 1; }))
    return state.SkipWithError("our client did not connect");
  const std::string id = hub.openConnectionIds()[0];

  for (auto _ : state) {
    latencies.clear();
    SendLoad(hub, id, count, paced, [&] { queue.Drain(); });
    // The main thread drains its queue as fast as it can, as a frame loop would at best.
    if (!standin::WaitUntil([&] { return static_cast<int>(latencies.size()) == count; }, 60,
                            [&] { queue.Drain(); }))
      return state.SkipWithError("messages were lost");
    state.SetIterationTime((lastReceived - firstSent) / 1e6);
  }
  Report(state, FromSamples(latencies, firstSent, firstReceived, lastReceived));
}

void RunOfficialJs(benchmark::State& state, bool paced) {
  const int count = paced ? kLatencyMessages : kThroughputMessages;
  const char* source = std::getenv("BRIMBLE_SOURCE_DIR");
  const std::string js = std::string(source ? source : ".") + "/tools/js";
  struct stat st {};
  if (!standin::FindInPath("node") ||
      stat((js + "/node_modules/@microsoft/signalr").c_str(), &st) != 0)
    return state.SkipWithError("needs node and tools/js/node_modules (set BRIMBLE_SOURCE_DIR)");

  standin::Server server;
  standin::Hub& hub = server.AddHub("hubs/game");
  hub.SetPingInterval(0);
  if (!server.Start()) return state.SkipWithError("the stand-in did not start");
  for (auto _ : state) {
    auto node = standin::ChildProcess::Spawn(
        {"node", js + "/bench.mjs", server.url("hubs/game"), std::to_string(count)}, true);
    if (!node) return state.SkipWithError("node did not start");
    if (!standin::WaitUntil([&] { return hub.openConnectionIds().size() == 1; }, 20))
      return state.SkipWithError("the official client did not connect");
    const std::string id = hub.openConnectionIds()[0];
    SendLoad(hub, id, count, paced, [] {});
    if (node->Wait(120) != 0) return state.SkipWithError("the official client failed");
    const nlohmann::json result = nlohmann::json::parse(node->output(), nullptr, false);
    if (!result.is_object())
      return state.SkipWithError("the official client's report is unreadable");
    Figures f;
    f.messagesPerSecond = result.value("messagesPerSecond", 0.0);
    f.fromSendPerSecond = result.value("fromSendPerSecond", 0.0);
    f.p50 = result.value("p50", 0.0);
    f.p90 = result.value("p90", 0.0);
    f.p99 = result.value("p99", 0.0);
    state.SetIterationTime(result.value("seconds", 0.0));
    Report(state, f);
    hub.Close(id);
  }
}

void BM_HubLatency_Ours(benchmark::State& state) {
  RunOurs(state, true);
}
void BM_HubLatency_OfficialJs(benchmark::State& state) {
  RunOfficialJs(state, true);
}
void BM_HubThroughput_Ours(benchmark::State& state) {
  RunOurs(state, false);
}
void BM_HubThroughput_OfficialJs(benchmark::State& state) {
  RunOfficialJs(state, false);
}

BENCHMARK(BM_HubLatency_Ours)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubLatency_OfficialJs)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubThroughput_Ours)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubThroughput_OfficialJs)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
