#pragma once
#include <memory>
#include <mutex>
#include <string>

namespace standin {

class Server;

// The ad network of the shop's rewarded videos, in its own terms: "GET <path>v1/init" and
// "POST <path>v1/rewarded" under `path`, each answering only a well-formed application key
// (the header "X-Ad-App-Key", 70 lower-case letters). A request fills with a creative (a
// picture it serves, a title and its seconds), or, as a test sets it, finds no ad or fails.
class AdNetworkWorld {
 public:
  enum class Mode { Fill, NoFill, Failure };

  struct Options {
    std::string path = "adnetwork/";
    double seconds = 5;
    std::string network = "Brimble Ads";
  };

  static constexpr const char* kKeyHeader = "X-Ad-App-Key";
  static constexpr const char* kNoFillMessage = "فعلا تبلیغی برای نمایش نیست";

  explicit AdNetworkWorld(Options options) : options_(std::move(options)) {}

  void Register(Server& server, const std::shared_ptr<AdNetworkWorld>& self);

  void SetMode(Mode mode);
  int fills() const;
  // The consent flag of the last request.
  bool lastConsent() const;
  const Options& options() const { return options_; }

 private:
  Options options_;
  mutable std::mutex mutex_;
  Mode mode_ = Mode::Fill;
  int fills_ = 0;
  bool lastConsent_ = false;
};

std::shared_ptr<AdNetworkWorld> RegisterAdNetworkWorld(Server& server,
                                                       AdNetworkWorld::Options options = {});

}  // namespace standin
