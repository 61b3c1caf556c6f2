#include "platform/hub/read_ahead.h"

#include <gtest/gtest.h>

#include <boost/asio/local/connect_pair.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/write.hpp>
#include <string>

namespace platform::detail {
namespace {

using Socket = boost::asio::local::stream_protocol::socket;

const std::string kUpgrade = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n\r\n";
const std::string kRefusal = "HTTP/1.1 401 Unauthorized\r\nContent-Length: 2\r\n\r\nno";
const std::string kFrames = "\x81\x02hi\x81\x03you";

// What the WebSocket would read through the layer, read by read, until it stops getting bytes,
// and what is left held for the client's frame reader after it.
struct Reads {
  std::string served, held;
};

Reads ReadThrough(const std::string& wire, size_t readSize) {
  boost::asio::io_context io;
  ReadAhead<Socket> stream(io);
  Socket server(io);
  boost::asio::local::connect_pair(stream.next_layer(), server);
  boost::asio::write(server, boost::asio::buffer(wire));
  server.shutdown(Socket::shutdown_send);

  Reads out;
  std::string piece(readSize, '\0');
  for (bool more = true; more;) {
    stream.async_read_some(boost::asio::buffer(piece), [&](boost::system::error_code ec, size_t n) {
      out.served.append(piece, 0, n);
      more = !ec && n > 0;
    });
    io.restart();
    io.run();
  }
  boost::beast::flat_buffer rest;
  stream.MoveHeldTo(rest);
  out.held = boost::beast::buffers_to_string(rest.data());
  return out;
}

// However the WebSocket sizes its reads, it gets the 101 reply and nothing after it, and the
// frames that came in the same receive are handed on whole; a refusal is served whole, body too.
TEST(ReadAhead, ServesTheUpgradeReplyAloneAndHoldsTheFramesAfterIt) {
  const struct {
    std::string wire;
    Reads expected;
  } cases[] = {
      {kUpgrade + kFrames, {kUpgrade, kFrames}},
      {kUpgrade, {kUpgrade, ""}},
      {kRefusal, {kRefusal, ""}},
  };
  for (const auto& c : cases)
    for (size_t readSize : {1u, 7u, 1536u}) {
      SCOPED_TRACE(c.wire.substr(0, 12) + " read " + std::to_string(readSize));
      const Reads got = ReadThrough(c.wire, readSize);
      EXPECT_EQ(got.served, c.expected.served);
      EXPECT_EQ(got.held, c.expected.held);
    }
}

}  // namespace
}  // namespace platform::detail
