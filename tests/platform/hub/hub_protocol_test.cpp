/*
 * Checks the hub's wire text in both directions: incoming bytes are split into records that end in
 * the byte 0x1E, records are parsed into messages, and outgoing records are compared character for
 * character. The steps before that are covered too, from splitting the hub URL and building
 * request targets to taking the token from the negotiate reply. RecordReader carries its
 * unfinished record from one Append to the next, so the order of calls matters there.
 */
#include "platform/hub/hub_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::hubproto {
namespace {

// Takes out finished records after each chunk, so only an unfinished tail is left in the reader
// when the next chunk arrives. The results of Append are ANDed into *fits, which the caller must
// therefore set to true beforehand.
std::vector<std::string> Feed(RecordReader& reader, const std::vector<std::string>& chunks,
                              bool* fits = nullptr) {
  std::vector<std::string> out;
  for (const std::string& chunk : chunks) {
    const bool ok = reader.Append(chunk);
    if (fits) *fits = *fits && ok;
    while (auto r = reader.Next()) out.push_back(*r);
  }
  return out;
}

TEST(RecordReader, RecordsComeOutWholeWhateverTheChunks) {
  struct Case {
    std::vector<std::string> chunks;
    std::vector<std::string> records;
  };
  // The literals are split after \x1e because a hex escape takes in all the hex digits that
  // follow, so \x1eb would be one escape and not a separator and a b. A separator alone gives one
  // empty record.
  const Case cases[] = {
      {{"a\x1e"}, {"a"}},
      {{"a\x1e"
        "b\x1e"
        "c\x1e"},
       {"a", "b", "c"}},
      {{"ab", "c", "d\x1e"}, {"abcd"}},
      {{"a\x1e"
        "b",
        "c\x1e"
        "d"},
       {"a", "bc"}},
      {{"\x1e"}, {""}},
      {{"no end"}, {}},
  };
  for (const Case& c : cases) {
    RecordReader reader(100);
    bool fits = true;
    EXPECT_EQ(Feed(reader, c.chunks, &fits), c.records);
    EXPECT_TRUE(fits);
  }
}

TEST(RecordReader, AnUnfinishedRecordOverTheLimitIsRefused) {
  // The limit of 8 applies to the unfinished tail. The first Append brings 13 bytes but leaves a
  // tail of 4, "5678" brings that to exactly 8, and "9" would make it 9.
  RecordReader reader(8);
  EXPECT_TRUE(
      reader.Append("12345678\x1e"
                    "1234"));  // whole records may be longer
  EXPECT_EQ(reader.Next(), "12345678");
  EXPECT_TRUE(reader.Append("5678"));
  EXPECT_FALSE(reader.Append("9"));
}

// A long record arriving in small frames must not cost a scan of all that came before on every
// frame: each byte is looked at for a separator about once.
TEST(RecordReader, LooksAtEachByteOnceHoweverLongTheUnfinishedRecord) {
  RecordReader reader(1u << 20);
  const std::string frame(64, 'x');
  size_t received = 0;
  for (int i = 0; i < 8192; ++i) {
    ASSERT_TRUE(reader.Append(frame));
    received += frame.size();
    ASSERT_FALSE(reader.Next());
  }
  ASSERT_TRUE(reader.Append("\x1e{}\x1e"));
  received += 4;
  ASSERT_EQ(reader.Next(), std::string(received - 4, 'x'));
  EXPECT_EQ(reader.Next(), "{}");
  EXPECT_FALSE(reader.Next());
  // The 8192 frames hold 524,288 bytes, under the 1,048,576 limit. Starting again from the first
  // byte on each frame would look at over two billion bytes, so a bound of twice the received
  // count leaves slack and still catches that.
  EXPECT_LE(reader.scanned(), 2 * received);
}

TEST(ParseMessage, ReadsEachMessageType) {
  auto m = ParseMessage(R"({"type":1,"target":"CardDrawn","arguments":[7,{"id":3}]})").message;
  ASSERT_TRUE(m);
  EXPECT_EQ(m->target, "CardDrawn");
  EXPECT_EQ(m->arguments, nlohmann::json::parse(R"([7,{"id":3}])"));
  EXPECT_FALSE(m->invocationId);

  m = ParseMessage(R"({"type":1,"invocationId":"4","target":"T","arguments":[]})").message;
  ASSERT_TRUE(m);
  EXPECT_EQ(m->invocationId, "4");

  m = ParseMessage(R"({"type":3,"invocationId":"9","result":{"a":1}})").message;
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->hasResult);
  EXPECT_EQ(m->result["a"], 1);
  EXPECT_FALSE(m->error);

  m = ParseMessage(R"({"type":3,"invocationId":"9","error":"no"})").message;
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->hasResult);
  EXPECT_EQ(m->error, "no");

  m = ParseMessage(R"({"type":7,"error":"bye","allowReconnect":false})").message;
  ASSERT_TRUE(m);
  EXPECT_EQ(m->error, "bye");
  EXPECT_TRUE(ParseMessage(R"({"type":7})").message);
  EXPECT_TRUE(ParseMessage(R"({"type":6})").message);
  // An unknown type still parses, so a message type added to the protocol later is not mistaken
  // for a malformed record.
  EXPECT_TRUE(ParseMessage(R"({"type":99,"future":true})").message);
}

TEST(ParseMessage, RefusesMalformedRecords) {
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  const char* bad[] = {
      "",
      "not json",
      "[1,2]",
      R"({"target":"T"})",
      R"({"type":"1"})",
      R"({"type":1,"arguments":[]})",
      R"({"type":1,"target":"T"})",
      R"({"type":1,"target":"T","arguments":{}})",
      R"({"type":1,"target":"T","arguments":[],"invocationId":5})",
      R"({"type":3,"result":1})",
      R"({"type":7,"error":5})",
  };
  for (const char* record : bad) {
    SCOPED_TRACE(record);
    const ParsedMessage parsed = ParseMessage(record);
    EXPECT_FALSE(parsed.message);
    EXPECT_FALSE(parsed.problem.empty());
  }
  // The arguments are valid JSON, so it is the depth of 100 nested arrays that gets this refused.
  const std::string nested = R"({"type":1,"target":"T","arguments":)" + deep + "}";
  EXPECT_FALSE(ParseMessage(nested).message);
  // Brackets inside strings do not count as nesting.
  const std::string quoted = R"({"type":1,"target":"T","arguments":[")" + deep + R"("]})";
  EXPECT_TRUE(ParseMessage(quoted).message);
}

TEST(HubRecords, AreWrittenAsTheProtocolSpells) {
  // Exact text can be compared because nlohmann::json sorts object keys by default, whatever order
  // they are set in.
  EXPECT_EQ(HandshakeRecord(), std::string(R"({"protocol":"json","version":1})") + "\x1e");
  EXPECT_EQ(
      InvocationRecord("PlayCard", {5, nullptr}, std::string("1")),
      std::string(R"({"arguments":[5,null],"invocationId":"1","target":"PlayCard","type":1})") +
          "\x1e");
  EXPECT_EQ(InvocationRecord("DrawCard", nlohmann::json::array(), std::nullopt),
            std::string(R"({"arguments":[],"target":"DrawCard","type":1})") + "\x1e");
  EXPECT_EQ(PingRecord(), std::string(R"({"type":6})") + "\x1e");
  // An empty optional means the handshake was accepted, so an unreadable reply has to yield a
  // value or it would pass for success.
  EXPECT_EQ(ParseHandshakeReply("{}"), std::nullopt);
  EXPECT_EQ(ParseHandshakeReply(R"({"error":"nope"})"), "nope");
  EXPECT_TRUE(ParseHandshakeReply("garbage"));
}

TEST(HubUrl, PartsAndTargets) {
  struct Case {
    const char* url;
    bool tls;
    const char* host;
    uint16_t port;
    const char* negotiate;
    const char* socket;
    const char* hostHeader;
  };
  // A missing port becomes 443 for https and 80 for ws, and the Host header then leaves it out. An
  // IPv6 host is stored without its brackets and gets them back in the header. The plus in the
  // token must be sent as %2B, since query decoding commonly reads a bare plus as a space.
  const Case cases[] = {
      {"http://127.0.0.1:5000/hubs/game", false, "127.0.0.1", 5000,
       "/hubs/game/negotiate?negotiateVersion=1", "/hubs/game?id=t%2B1", "127.0.0.1:5000"},
      {"https://example.test/hubs/main/", true, "example.test", 443,
       "/hubs/main/negotiate?negotiateVersion=1", "/hubs/main/?id=t%2B1", "example.test"},
      {"wss://[::1]:8443/h?x=1", true, "::1", 8443, "/h/negotiate?x=1&negotiateVersion=1",
       "/h?x=1&id=t%2B1", "[::1]:8443"},
      {"ws://host", false, "host", 80, "/negotiate?negotiateVersion=1", "/?id=t%2B1", "host"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::string error;
    auto url = ParseHubUrl(c.url, &error);
    ASSERT_TRUE(url) << error;
    EXPECT_EQ(url->tls, c.tls);
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(NegotiateTarget(*url), c.negotiate);
    EXPECT_EQ(WebSocketTarget(*url, "t+1"), c.socket);
    EXPECT_EQ(url->HostHeader(), c.hostHeader);
  }
  // In turn: no scheme, an unsupported scheme, no host, a port over 65535, a port with letters,
  // credentials, and an unclosed bracket.
  for (const char* bad : {"hubs/game", "ftp://h/x", "http://:80/x", "http://h:99999/x",
                          "http://h:12ab/x", "http://user:pw@h/x", "http://[::1/x"}) {
    std::string error;
    EXPECT_FALSE(ParseHubUrl(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(NegotiateReply, NeedsATokenAndTheWebSocketsTransport) {
  const std::string ws =
      R"("availableTransports":[{"transport":"WebSockets","transferFormats":["Text","Binary"]}])";
  auto ok = ParseNegotiateReply(
      200, R"({"negotiateVersion":1,"connectionId":"c","connectionToken":"t",)" + ws + "}");
  EXPECT_FALSE(ok.error);
  EXPECT_EQ(ok.connectionToken, "t");
  // Without negotiateVersion the connectionId serves as the token. In a version 1 reply a missing
  // connectionToken is an error, as the table below shows, and the id is not used instead.
  auto v0 = ParseNegotiateReply(200, R"({"connectionId":"c",)" + ws + "}");
  EXPECT_FALSE(v0.error);
  EXPECT_EQ(v0.connectionToken, "c");

  struct Case {
    int status;
    std::string body;
    const char* says;
  };
  const Case cases[] = {
      {404, "", "status 404"},
      {200, "<html>", "could not be read"},
      {200, R"({"url":"https://elsewhere/hub","accessToken":"x"})", "redirects"},
      {200, R"({"error":"Negotiate refused"})", "Negotiate refused"},
      {200, R"({"negotiateVersion":1,"connectionId":"c",)" + ws + "}", "connectionToken"},
      {200,
       R"({"negotiateVersion":1,"connectionToken":"t","availableTransports":[{"transport":"LongPolling","transferFormats":["Text"]}]})",
       "no WebSockets"},
      {200, R"({"negotiateVersion":1,"connectionToken":"t"})", "no WebSockets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    auto r = ParseNegotiateReply(c.status, c.body);
    ASSERT_TRUE(r.error);
    EXPECT_NE(r.error->find(c.says), std::string::npos) << *r.error;
  }
}

}  // namespace
}  // namespace platform::hubproto
