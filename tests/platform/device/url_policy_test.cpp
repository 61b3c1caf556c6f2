/*
 * Checks which links IsOpenableUrl accepts, under its default rule and under
 * LinkRule::Development. The first table must give the same answers under both rules. The second
 * holds plain http links to this machine and lookalikes: the development rule opens only the true
 * ones, and the default rule opens none.
 */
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
  for (const UrlCase& c : cases) {
    EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
    // A development build opens all of these alike: none is a link to this machine.
    EXPECT_EQ(IsOpenableUrl(c.url, LinkRule::Development), c.openable) << c.url;
  }
}

TEST(UrlPolicyTest, OnlyADevelopmentBuildOpensPlainLinksToThisMachine) {
  const UrlCase cases[] = {
      {"http://127.0.0.1:8080/google/signin?state=abc", true},
      {"http://127.0.0.1/", true},
      {"http://localhost:3000", true},
      {"HTTP://LocalHost:3000/a", true},
      {"http://[::1]:9/x", true},
      {"http://127.0.0.1.example.com/", false},
      {"http://127.0.0.1@example.com/", false},
      {"http://localhost:80@example.com/", false},
      {"http://localhost.example.com/", false},
      {"http://127.0.0.2/", false},
      {"http://127.0.0.1:/", false},
      {"http://127.0.0.1:80a/", false},
      {"http://127.0.0.1:1234567/", false},
      {"http://example.com/", false},
      {"http://127.0.0.1/a b", false},
      {"ftp://127.0.0.1/", false},
  };
  for (const UrlCase& c : cases) {
    EXPECT_EQ(IsOpenableUrl(c.url, LinkRule::Development), c.openable) << c.url;
    EXPECT_FALSE(IsOpenableUrl(c.url)) << c.url;
  }
}

}  // namespace
}  // namespace platform::device
