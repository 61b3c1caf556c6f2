#include "platform/device/url_policy.h"

#include <gtest/gtest.h>

namespace platform::device {
namespace {

struct UrlCase {
  const char* url;
  bool openable;
};

TEST(UrlPolicyTest, OnlyHttpsAndStoreLinksAreOpened) {
  const UrlCase cases[] = {
      {"https://example.com/support", true},
      {"HTTPS://Example.com/", true},
      {"https://chat.example.com/?q=a;b&c=$(id)|`x`", true},  // one argument, no shell
      {"bazaar://details?id=com.quillfern.brimble", true},
      {"Bazaar://details?id=com.quillfern.brimble", true},
      {"http://example.com/", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan#Intent;end", false},
      {"market://details?id=x", false},
      {"", false},
      {"example.com", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https:example.com", false},
      {" https://example.com", false},
      {"-https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"https://example.com/\t", false},
      {"https://example.com/\x7f", false},
      {"bazaar://", false},
  };
  for (const UrlCase& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

}  // namespace
}  // namespace platform::device
