/*
 * Checks that ReadFastRecord, the quick reader for hub records, either agrees with the full
 * ParseMessage or gives up. Fast wraps one call and gathers what it reported in a Read. For each
 * record that isn't given up, the test parses the same text with ParseMessage and compares type,
 * target, id and argument count. Giving up is a valid answer, not an error: it leaves the record
 * to the full parser.
 */
#include "platform/hub/fast_record.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/hub/hub_protocol.h"

namespace platform::hubproto {
namespace {

struct Read {
  FastKind kind = FastKind::GiveUp;
  std::string target;
  std::optional<std::string> invocationId;
  size_t arguments = 0;
};

// The fast reader on `record`, its arguments counted by a decoder that takes any values.
Read Fast(simdjson::ondemand::parser& parser, const std::string& record) {
  // simdjson may read past the end of the text, so the copy carries SIMDJSON_PADDING extra bytes,
  // and the capacity passed below includes them.
  const simdjson::padded_string padded(record);
  Read r;
  // Both start with stale values on purpose. A reader that forgot to reset them for a record
  // without an id would return this text, and the comparison with ParseMessage would fail.
  std::string id = "left from before";
  bool hasId = true;
  r.kind = ReadFastRecord(parser, padded.data(), padded.size(),
                          padded.size() + simdjson::SIMDJSON_PADDING, id, hasId,
                          [&](std::string_view target, simdjson::ondemand::array& arguments) {
                            // Copied, because the view need not outlive the buffer, which ends
                            // with this function.
                            r.target.assign(target);
                            for (auto item : arguments) {
                              simdjson::ondemand::value v;
                              // On-demand parsing finds errors only as values are walked, so each
                              // one is skipped through in full. For "[1,,2]" that is how the
                              // mistake can come to light; returning false then makes the whole
                              // read give up.
                              if (item.get(v) || !json::fast::Skip(v, 1)) return false;
                              ++r.arguments;
                            }
                            return true;
                          });
  if (hasId) r.invocationId = id;
  return r;
}

TEST(FastRecord, ReadsInvocationsAndPingsAsTheParserDoesAndLeavesItTheRest) {
  struct Case {
    const char* name;
    std::string record;
    FastKind kind;
  };
  const Case cases[] = {
      {"an invocation", R"({"type":1,"target":"GameUpdated","arguments":[{"a":1},7]})",
       FastKind::Invocation},
      {"with an id", R"({"type":1,"invocationId":"5","target":"T","arguments":[]})",
       FastKind::Invocation},
      {"a null id", R"({"type":1,"invocationId":null,"target":"T","arguments":[1]})",
       FastKind::Invocation},
      {"arguments first", R"({"arguments":[1,"x"],"target":"T","type":1})", FastKind::Invocation},
      {"unknown members", R"({"type":1,"target":"T","headers":{"k":"v"},"arguments":[]})",
       FastKind::Invocation},
      {"an escaped target", R"({"type":1,"target":"G\u0061me","arguments":[]})",
       FastKind::Invocation},
      {"a ping", R"({"type":6})", FastKind::Ping},
      {"a completion", R"({"type":3,"invocationId":"1","result":2})", FastKind::GiveUp},
      {"a close", R"({"type":7,"error":"bye"})", FastKind::GiveUp},
      {"no arguments", R"({"type":1,"target":"T"})", FastKind::GiveUp},
      {"an empty target", R"({"type":1,"target":"","arguments":[]})", FastKind::GiveUp},
      {"arguments not a list", R"({"type":1,"target":"T","arguments":{}})", FastKind::GiveUp},
      {"a type twice", R"({"type":1,"type":1,"target":"T","arguments":[]})", FastKind::GiveUp},
      {"a fractional type", R"({"type":1.0,"target":"T","arguments":[]})", FastKind::GiveUp},
      {"a number for the id", R"({"type":1,"invocationId":5,"target":"T","arguments":[]})",
       FastKind::GiveUp},
      {"junk after", R"({"type":6}x)", FastKind::GiveUp},
      {"malformed", R"({"type":1,"target":"T","arguments":[1,,2]})", FastKind::GiveUp},
      {"not an object", R"([1])", FastKind::GiveUp},
  };
  // Sharing it also shows that a record given up midway doesn't spoil the next one.
  simdjson::ondemand::parser parser;  // one for all, as the worker keeps it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Read fast = Fast(parser, c.record);
    EXPECT_EQ(fast.kind, c.kind);
    // Nothing to compare: what was gathered before giving up doesn't count.
    if (fast.kind == FastKind::GiveUp) continue;
    const ParsedMessage slow = ParseMessage(c.record);
    ASSERT_TRUE(slow.message.has_value()) << slow.problem;
    EXPECT_EQ(slow.message->type, fast.kind == FastKind::Ping ? 6 : 1);
    // A ping has no target or arguments.
    if (fast.kind == FastKind::Ping) continue;
    EXPECT_EQ(fast.target, slow.message->target);
    EXPECT_EQ(fast.invocationId, slow.message->invocationId);
    EXPECT_EQ(fast.arguments, slow.message->arguments.size());
  }
}

TEST(FastRecord, ADecoderThatGivesUpLeavesTheRecordToTheParser) {
  simdjson::ondemand::parser parser;
  const simdjson::padded_string record(std::string(R"({"type":1,"target":"T","arguments":[1]})"));
  std::string id;
  bool hasId = false;
  // The record itself is well formed, and the first table shows such invocations being accepted,
  // so the decoder's false is the only cause of GiveUp.
  EXPECT_EQ(ReadFastRecord(parser, record.data(), record.size(),
                           record.size() + simdjson::SIMDJSON_PADDING, id, hasId,
                           [](std::string_view, simdjson::ondemand::array&) { return false; }),
            FastKind::GiveUp);
}

}  // namespace
}  // namespace platform::hubproto
