#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/json/ondemand.h"

namespace testing_support {

// Reads `text` as a T with the On-Demand reader and with the JSON helpers. Whenever the
// On-Demand one accepts, the helpers must accept too and read the same value. Returns whether
// the On-Demand reader accepted.
template <class T>
bool ExpectSameReading(const std::string& text) {
  simdjson::ondemand::parser parser;
  simdjson::padded_string padded(text);
  T fast{};
  if (!platform::json::fast::ReadText(parser, padded, fast)) return false;
  std::string error;
  std::optional<T> slow = platform::json::FromJson<T>(std::string_view(text), &error);
  EXPECT_TRUE(slow.has_value()) << "the helpers refuse what On-Demand read: " << error << "\n"
                                << text;
  if (slow) {
    EXPECT_EQ(platform::json::ToJson(fast), platform::json::ToJson(*slow)) << text;
  }
  return true;
}

// Texts near a valid one, as a fuzzer would make them: every prefix, every byte replaced by a
// few troublemakers, and a few whole-text edits.
inline std::vector<std::string> Mutations(const std::string& text) {
  std::vector<std::string> out;
  for (size_t n = 0; n < text.size(); ++n) out.push_back(text.substr(0, n));
  const char troublemakers[] = {'"', '{', '[', '}', ',', '1', '-', 'n', '\\', '\xff', ' '};
  for (size_t i = 0; i < text.size(); ++i)
    for (char c : troublemakers) {
      if (text[i] == c) continue;
      std::string t = text;
      t[i] = c;
      out.push_back(std::move(t));
    }
  out.push_back(text + text);
  out.push_back(text + " ");
  out.push_back("[" + text + "]");
  return out;
}

// `value` as the hub writes it (camel-case and declared names), and every near miss of that
// text, read alike by both readers; the hub's own form must be read by On-Demand.
template <class T>
void ExpectAgreement(const T& value) {
  for (auto names : {platform::json::JsonCase::Camel, platform::json::JsonCase::Declared}) {
    const std::string text = platform::json::ToJson(value, names);
    EXPECT_TRUE(ExpectSameReading<T>(text)) << "the hub's own form is read fast: " << text;
    for (const std::string& near : Mutations(text)) ExpectSameReading<T>(near);
  }
}

}  // namespace testing_support
