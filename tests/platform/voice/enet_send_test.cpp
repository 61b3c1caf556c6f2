// A packet the peer refuses is freed, not leaked (the sanitizer build reports a leak otherwise).
#include "platform/voice/enet_send.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::voice {
namespace {

TEST(EnetSend, APeerThatIsNotConnectedRefusesThePacketAndItIsFreed) {
  ASSERT_EQ(enet_initialize(), 0);
  ENetHost* host = enet_host_create(nullptr, 1, 2, 0, 0);
  ASSERT_NE(host, nullptr);
  ENetAddress nowhere{};
  enet_address_set_host(&nowhere, "127.0.0.1");
  nowhere.port = 9;  // nothing answers: the peer stays connecting
  ENetPeer* peer = enet_host_connect(host, &nowhere, 2, 0);
  ASSERT_NE(peer, nullptr);
  const std::vector<uint8_t> bytes(14, 7);
  for (uint32_t flags : {0u, static_cast<uint32_t>(ENET_PACKET_FLAG_RELIABLE)})
    EXPECT_FALSE(SendPacket(peer, 1, bytes, flags));
  enet_host_destroy(host);
  enet_deinitialize();
}

}  // namespace
}  // namespace platform::voice
