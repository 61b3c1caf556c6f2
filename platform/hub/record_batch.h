#pragma once
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/beast/core/flat_buffer.hpp>

#include "platform/hub/fast_record.h"
#include "platform/hub/hub_handler.h"

namespace platform::detail {

// One record of a batch and what its decoding made of it.
struct RecordSlot {
  size_t offset = 0, size = 0;  // in the batch's bytes, without the separator
  hubproto::FastKind kind = hubproto::FastKind::GiveUp;
  std::unique_ptr<HubDelivery> delivery;
  std::string invocationId;  // storage kept from one record to the next
  bool hasInvocationId = false;
};

// The text of the messages received in one batch, read into where it lies, and the whole
// records in it. The start of a record that the next message finishes stays at the end.
// Slots and bytes keep their storage from batch to batch.
class RecordBatch {
 public:
  boost::beast::flat_buffer& bytes() { return bytes_; }

  void Append(std::string_view text) {
    if (text.empty()) return;
    auto into = bytes_.prepare(text.size());
    std::memcpy(into.data(), text.data(), text.size());
    bytes_.commit(text.size());
  }

  // Marks the records that the bytes added since the last call finish.
  void FindRecords() {
    const char* data = static_cast<const char*>(bytes_.data().data());
    const size_t size = bytes_.size();
    size_t start = recordsEnd_;
    for (size_t pos = scanned_; pos < size;) {
      const void* found = std::memchr(data + pos, hubproto::kRecordSeparator, size - pos);
      if (!found) break;
      const size_t end = static_cast<size_t>(static_cast<const char*>(found) - data);
      if (count_ == slots_.size()) slots_.emplace_back();
      RecordSlot& slot = slots_[count_++];
      slot.offset = start;
      slot.size = end - start;
      start = pos = end + 1;
    }
    recordsEnd_ = start;
    scanned_ = size;
  }

  size_t count() const { return count_; }
  RecordSlot& slot(size_t i) { return slots_[i]; }
  // Bytes of the unfinished record at the end.
  size_t tailSize() const { return bytes_.size() - recordsEnd_; }

  // Makes the bytes past the end readable for simdjson; the records' places are fixed from here
  // until the batch is cleared.
  void Pad(size_t padding) {
    bytes_.prepare(padding);
    base_ = static_cast<const char*>(bytes_.data().data());
    limit_ = base_ + bytes_.size() + padding;
  }
  const char* record(size_t i) const { return base_ + slots_[i].offset; }
  size_t readableFrom(size_t i) const { return static_cast<size_t>(limit_ - record(i)); }
  std::string_view text(size_t i) const { return {record(i), slots_[i].size}; }

  // Copies the unfinished record into `next` (empty), which goes on with it.
  void MoveTailTo(RecordBatch& next) {
    const char* data = static_cast<const char*>(bytes_.data().data());
    next.Append(std::string_view(data + recordsEnd_, tailSize()));
    next.scanned_ = next.bytes_.size();
    tailMoved_ = true;
  }

  // Drops the records, keeping the unfinished one unless it went on to another batch.
  void Clear() {
    bytes_.consume(tailMoved_ ? bytes_.size() : recordsEnd_);
    tailMoved_ = false;
    recordsEnd_ = 0;
    scanned_ = bytes_.size();
    count_ = 0;
  }

  // Drops everything, the unfinished record too.
  void Discard() {
    Clear();
    bytes_.consume(bytes_.size());
    scanned_ = 0;
  }

 private:
  boost::beast::flat_buffer bytes_;
  std::vector<RecordSlot> slots_;
  size_t count_ = 0;
  size_t recordsEnd_ = 0;  // just past the last record's separator
  size_t scanned_ = 0;     // bytes looked at for separators
  bool tailMoved_ = false;
  const char* base_ = nullptr;
  const char* limit_ = nullptr;
};

}  // namespace platform::detail
