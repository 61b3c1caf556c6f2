#include "shop/catalogue/picture_addresses.h"

#include <gtest/gtest.h>

namespace brimble {
namespace {

TEST(PictureAddresses, OnlyHttpsOrTheGameServerItself) {
  const std::string host = "http://127.0.0.1:4000/";
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://cdn.example.com/offers/1.png", true},
      {"HTTPS://cdn.example.com/a.png", true},
      {"http://127.0.0.1:4000/shop/offers/1/card.png", true},
      {"http://127.0.0.1:4000", false},
      {"http://127.0.0.1:4001/shop/1.png", false},
      {"http://127.0.0.1:4000@evil.example/1.png", false},
      {"http://cdn.example.com/offers/1.png", false},
      {"file:///etc/passwd", false},
      {"", false},
      {"https://", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsAllowedPictureAddress(c.url, host), c.allowed) << c.url;
  EXPECT_FALSE(IsAllowedPictureAddress("http://127.0.0.1:4000/a.png", ""));
  EXPECT_TRUE(IsAllowedPictureAddress("https://x.example/a.png", ""));
}

}  // namespace
}  // namespace brimble
