#include "platform/hub/decode_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace platform::detail {
namespace {

// Every item runs once, on a decoder of its own thread, batch after batch; the caller may take
// part (Finish) or not.
TEST(DecodePool, EveryItemRunsOnceOnItsOwnDecoder) {
  std::vector<std::atomic<int>> runs(500);
  std::vector<std::atomic<int>> onDecoder(4);
  DecodePool pool(3, [&](size_t item, size_t decoder) {
    runs[item].fetch_add(1);
    onDecoder[decoder].fetch_add(1);
  });
  ASSERT_EQ(pool.decoders(), 4u);
  size_t total = 0;
  for (size_t round = 0; round < 300; ++round) {
    const size_t count = round % 5 == 0 ? 500 : round % 7;
    pool.Begin(count);
    if (round % 2) pool.Finish();  // else the next Begin waits for it
    total += count;
  }
  pool.Finish();
  EXPECT_FALSE(pool.busy());
  size_t sum = 0;
  for (auto& n : onDecoder) sum += static_cast<size_t>(n.load());
  EXPECT_EQ(sum, total);
  // 60 batches of 500 and the rest smaller: each item ran once a batch.
  EXPECT_EQ(runs[499].load(), 60);
}

TEST(DecodePool, DestroyedWithABatchUnderWayFinishesIt) {
  std::atomic<int> done{0};
  {
    DecodePool pool(2, [&](size_t, size_t) { done.fetch_add(1); });
    pool.Begin(20000);
  }
  EXPECT_EQ(done.load(), 20000);
}

}  // namespace
}  // namespace platform::detail
