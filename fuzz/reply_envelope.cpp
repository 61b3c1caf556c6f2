// The envelope every REST reply comes in (code, message, payload), read as the request handler
// reads it, with payloads of each kind: none, a flag, a number, a text, a list and a model.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "foundation/model/records.h"
#include "foundation/net/read_envelope.h"

namespace {

using brimble::ApiResultModel;
using fuzz::Require;

template <class Envelope>
void CheckEnvelope(std::string_view body) {
  Envelope envelope;
  platform::json::ReadError error;
  if (!brimble::ReadEnvelope(body, envelope, error)) {
    Require(!error.message.empty(), "a refused reply says why", body);
    return;
  }
  // What was read, written as a server would and read again, reads the same.
  const std::string written = platform::json::ToJson(envelope);
  Envelope again;
  Require(brimble::ReadEnvelope(written, again, error), "an envelope read is read again", written);
  Require(platform::json::ToJson(again) == written, "an envelope written and read again is equal",
          written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0:
      CheckEnvelope<ApiResultModel<>>(body);
      break;
    case 1:
      CheckEnvelope<ApiResultModel<bool>>(body);
      break;
    case 2:
      CheckEnvelope<ApiResultModel<int64_t>>(body);
      break;
    case 3:
      CheckEnvelope<ApiResultModel<std::optional<std::string>>>(body);
      break;
    case 4:
      CheckEnvelope<ApiResultModel<std::vector<brimble::GameStartPlayerModel>>>(body);
      break;
    default:
      CheckEnvelope<ApiResultModel<brimble::GetAvatarListModel>>(body);
      break;
  }
  return 0;
}
