// The receiving end of bench_hub's load for the official client: node bench.mjs <hub url> <count>.
// Takes <count> "GameUpdated" snapshots (stamped with the sender's steady-clock microseconds,
// the same clock as process.hrtime) and prints one JSON line of figures.
import * as signalR from "@microsoft/signalr";

const [url, countText] = process.argv.slice(2);
const count = Number(countText);
if (!url || !(count > 0)) {
  console.error("usage: node bench.mjs <hub url> <count>");
  process.exit(2);
}
setTimeout(() => {
  console.error("bench: timed out");
  process.exit(1);
}, 120000).unref();

const nowMicros = () => Number(process.hrtime.bigint() / 1000n);
const latencies = [];
let firstSent = 0;
let firstReceived = 0;

const connection = new signalR.HubConnectionBuilder()
  .withUrl(url, { transport: signalR.HttpTransportType.WebSockets })
  .configureLogging(signalR.LogLevel.Error)
  .build();

connection.on("GameUpdated", (snapshot, sentAt) => {
  const received = nowMicros();
  if (latencies.length === 0) {
    firstSent = sentAt;
    firstReceived = received;
  }
  latencies.push(received - sentAt);
  if (latencies.length < count) return;
  const sorted = [...latencies].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const seconds = Math.max(1, received - firstSent) / 1e6;
  const fromFirst = Math.max(1, received - firstReceived) / 1e6;
  console.log(JSON.stringify({
    messages: count,
    seconds,
    messagesPerSecond: (count - 1) / fromFirst,
    fromSendPerSecond: count / seconds,
    p50: at(0.5),
    p90: at(0.9),
    p99: at(0.99),
  }));
  process.exit(0);
});

try {
  await connection.start();
} catch (error) {
  console.error(`bench: start failed: ${error.message}`);
  process.exit(1);
}
