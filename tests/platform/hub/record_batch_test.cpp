#include "platform/hub/record_batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::detail {
namespace {

std::vector<std::string> Records(RecordBatch& b) {
  b.Pad(simdjson::SIMDJSON_PADDING);
  std::vector<std::string> out;
  for (size_t i = 0; i < b.count(); ++i) out.emplace_back(b.text(i));
  return out;
}

// Records cut anywhere by the messages that carry them, and the unfinished one carried to the
// next batch, whether it stays in this one or moves on to the other.
TEST(RecordBatch, RecordsAreFoundWhereverTheMessagesCutThem) {
  for (bool moveOn : {false, true}) {
    SCOPED_TRACE(moveOn ? "moved to the other batch" : "kept");
    RecordBatch a, other;
    for (std::string_view part : {"{\"a\":1}\x1e{\"b\"", ":2}", "\x1e\x1e{\"c\":"}) {
      a.Append(part);
      a.FindRecords();
    }
    EXPECT_EQ(Records(a), (std::vector<std::string>{"{\"a\":1}", "{\"b\":2}", ""}));
    EXPECT_EQ(a.tailSize(), 5u);
    RecordBatch& next = moveOn ? other : a;
    if (moveOn) a.MoveTailTo(other);
    a.Clear();
    EXPECT_EQ(a.count(), 0u);
    EXPECT_EQ(a.tailSize(), moveOn ? 0u : 5u);
    next.Append("3}\x1e");
    next.FindRecords();
    EXPECT_EQ(Records(next), (std::vector<std::string>{"{\"c\":3}"}));
    EXPECT_EQ(next.tailSize(), 0u);
  }
}

}  // namespace
}  // namespace platform::detail
