#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The SignalR JSON hub protocol and its HTTP negotiation, without any I/O.
namespace platform::hubproto {

constexpr char kRecordSeparator = '\x1e';

enum class MessageType {
  Invocation = 1,
  StreamItem = 2,
  Completion = 3,
  StreamInvocation = 4,
  CancelInvocation = 5,
  Ping = 6,
  Close = 7,
};

// Splits incoming text into records, whatever the frames' boundaries. Each byte is looked at
// once for a separator, however many pieces a long record comes in.
class RecordReader {
 public:
  explicit RecordReader(size_t maxRecordBytes) : max_(maxRecordBytes) {}
  // Adds received text. False once an unfinished record is longer than the limit.
  bool Append(std::string_view data);
  // The next whole record, without its separator.
  std::optional<std::string> Next();
  // What is left after the whole records: the start of an unfinished one.
  std::string TakeRest();
  // Bytes looked at for separators so far.
  size_t scanned() const { return scanned_; }

 private:
  std::string buffer_;
  size_t start_ = 0;       // where the next record begins
  size_t tail_ = 0;        // just past the last separator in the buffer
  size_t separators_ = 0;  // separators at or after start_
  size_t max_;
  size_t scanned_ = 0;
};

struct Message {
  int type = 0;
  std::string target;
  std::optional<std::string> invocationId;
  nlohmann::json arguments;  // invocation: always an array
  nlohmann::json result;     // completion
  bool hasResult = false;
  std::optional<std::string> error;  // completion or close
};

// A record read as a hub message, or why it cannot be.
struct ParsedMessage {
  std::optional<Message> message;
  std::string problem;
};
ParsedMessage ParseMessage(std::string_view record);

// Handshake reply: nullopt when accepted, else the reason.
std::optional<std::string> ParseHandshakeReply(std::string_view record);

std::string HandshakeRecord();
std::string InvocationRecord(std::string_view target, const nlohmann::json& arguments,
                             const std::optional<std::string>& invocationId);
std::string CompletionErrorRecord(std::string_view invocationId, std::string_view error);
std::string PingRecord();
std::string CloseRecord();

// The parts of a hub address. http/ws are plain, https/wss use TLS.
struct HubUrl {
  bool tls = false;
  std::string host;  // without brackets for IPv6
  uint16_t port = 0;
  std::string path;   // starts with "/"
  std::string query;  // without "?"
  std::string HostHeader() const;
};
std::optional<HubUrl> ParseHubUrl(std::string_view url, std::string* error);
std::string NegotiateTarget(const HubUrl& url);
std::string WebSocketTarget(const HubUrl& url, std::string_view connectionToken);

struct NegotiateResult {
  std::string connectionToken;  // or the connection id for version 0 servers
  std::optional<std::string> error;
};
NegotiateResult ParseNegotiateReply(int status, std::string_view body);

}  // namespace platform::hubproto
