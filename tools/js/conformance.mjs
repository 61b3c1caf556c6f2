// Runs the official SignalR JavaScript client against a stand-in hub and checks what a real
// server would make it see: node conformance.mjs <hub url>. Exit status 0 when all held.
import * as signalR from "@microsoft/signalr";
import { isDeepStrictEqual } from "node:util";

const url = process.argv[2];
if (!url) {
  console.error("usage: node conformance.mjs <hub url>");
  process.exit(2);
}

const errors = [];
function fail(why) {
  for (const line of errors) console.error(`signalr: ${line}`);
  console.error(`conformance: ${why}`);
  process.exit(1);
}
setTimeout(() => fail("timed out"), 20000).unref();

let pingSeen = false;
const logger = {
  log(level, message) {
    if (message.includes("data received") && message.includes('"type":6')) pingSeen = true;
    if (level >= signalR.LogLevel.Error) errors.push(message);
  },
};

const connection = new signalR.HubConnectionBuilder()
  .withUrl(url, {
    transport: signalR.HttpTransportType.WebSockets,
    skipNegotiation: false,
    headers: { Authorization: "Bearer conformance-token", UniqueId: "conformance-device" },
    logMessageContent: true,
  })
  .configureLogging(logger)
  .build();

const welcome = new Promise((resolve) => connection.on("Welcome", (...args) => resolve(args)));
const closed = new Promise((resolve) => connection.onclose((error) => resolve(error)));

try {
  await connection.start();
} catch (error) {
  fail(`start failed: ${error.message}`);
}

const args = await welcome;
const expected = [42, "سلام", { seat: 2, cards: [1, 2] }, null];
if (!isDeepStrictEqual(args, expected)) fail(`Welcome arguments were ${JSON.stringify(args)}`);

const sum = await connection.invoke("Add", 2, 3);
if (sum !== 5) fail(`Add completed with ${JSON.stringify(sum)}`);

let refused = null;
try {
  await connection.invoke("Fail");
} catch (error) {
  refused = error.message;
}
if (!refused || !refused.includes("not your turn")) fail(`Fail completed with ${refused}`);

const pingDeadline = Date.now() + 5000;
while (!pingSeen) {
  if (Date.now() > pingDeadline) fail("no ping arrived");
  await new Promise((resolve) => setTimeout(resolve, 20));
}

await connection.send("Ready", "all checked");
const error = await closed;
if (!error || !error.message.includes("conformance over")) {
  fail(`closed with ${error ? error.message : "no error"}`);
}
console.log("conformance: ok");
process.exit(0);
