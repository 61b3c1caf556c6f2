// Which addresses the app accepts as its game server.
#include <gtest/gtest.h>

#include "foundation/net/server_address.h"

namespace brimble {
namespace {

TEST(ServerAddressTest, HttpsAnywhereAndPlainHttpOnlyOnThisDevice) {
  struct Case {
    const char* url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://server.example.org/", true},
      {"HTTPS://server.example.org", true},
      {"https://10.0.0.5:8443/api/", true},
      {"http://127.0.0.1:5000/", true},
      {"http://localhost/", true},
      {"http://LOCALHOST:80", true},
      {"http://[::1]:5000/", true},
      {"http://server.example.org/", false},
      {"http://10.0.0.5/", false},
      {"http://127.0.0.1.evil.example/", false},  // the host is not the loopback address
      {"http://localhost@evil.example/", false},  // user info does not name the host
      {"http://evil.example/?127.0.0.1", false},
      {"https://", false},
      {"ftp://server.example.org/", false},
      {"server.example.org", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsAcceptedServerAddress(c.url), c.accepted);
  }
}

}  // namespace
}  // namespace brimble
