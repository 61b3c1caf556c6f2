#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin {

struct Header {
  std::string name;
  std::string value;
};

// One request as the stand-in received it.
struct Request {
  std::string method;  // "GET", "POST", ...
  std::string path;    // without the query, e.g. "/api/v1/user"
  std::string query;   // raw, without the "?"
  std::vector<Header> headers;
  std::string body;
  uint64_t connection = 0;  // which TCP connection carried it, counted from 1

  // Value of a header, names compared without regard to case; empty when absent.
  std::string header(std::string_view name) const;
  bool hasHeader(std::string_view name) const;
  // A query value, form-decoded ("+" is a space); nullopt when absent.
  std::optional<std::string> queryValue(std::string_view name) const;
};

// Holds back the replies given it until the test opens it, so that a test decides when a reply
// arrives instead of hoping a delay outlasts its frames. Open from any thread.
class ReplyGate {
 public:
  void Open() { open_ = true; }
  bool IsOpen() const { return open_; }

 private:
  std::atomic<bool> open_{false};
};

// What the stand-in answers. Faults and delays are for exercising the client's failure paths.
struct Reply {
  enum class Fault {
    None,
    Drop,   // never answer; the connection stays open until the server stops
    Close,  // close the connection without answering
  };

  int status = 200;
  std::string body;
  std::string contentType = "application/json; charset=utf-8";
  std::vector<Header> headers;
  double delaySeconds = 0;
  std::shared_ptr<const ReplyGate> gate;  // held until it opens (after any delay)
  Fault fault = Fault::None;

  static Reply Json(const nlohmann::ordered_json& value, int status = 200);
  // The servers' reply envelope: {"Code":code,"Message":message,"Model":model}.
  static Reply Envelope(int code, std::string message = "", nlohmann::ordered_json model = nullptr);
  static Reply Status(int status, std::string body = "");
  static Reply Text(std::string body, std::string contentType = "text/plain; charset=utf-8");
  // 200 with a body that is not valid JSON.
  static Reply Malformed();
  static Reply Dropped();
  static Reply Closed();
  Reply& Delayed(double seconds) {
    delaySeconds = seconds;
    return *this;
  }
  Reply& HeldBy(std::shared_ptr<const ReplyGate> g) {
    gate = std::move(g);
    return *this;
  }
  Reply& WithHeader(std::string name, std::string value) {
    headers.push_back({std::move(name), std::move(value)});
    return *this;
  }
};

// Form decoding of one query component ("+" and %XX); bad escapes are kept as written.
std::string FormDecode(std::string_view text);

}  // namespace standin
