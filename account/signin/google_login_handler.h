#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/ui/event.h"
#include "foundation/model/game_enums.h"
#include "foundation/model/records.h"
#include "foundation/net/result_codes.h"
#include "platform/device/device.h"

namespace brimble {

class ErrorSink;
struct AppConfig;

// Sign-in with a Google account through the server and the device's browser. The server
// answers a start with an address and a state; the address opens in the browser; when the
// player comes back to the app, the state is confirmed with the server, which answers with the
// game's tokens. The handler keeps no tokens: it hands them to the subscribers of
// OnTokenReceived (the sign-in screen and the account popup each store them and restart).
//
// A binding starts on the binding route, so the server ties the Google account to the account
// signed in now. A Google account that already belongs to another account is not bound: the
// server refuses the confirmation with BoundToAnotherAccount and OnBoundToAnotherAccount runs,
// for the binding's owner to ask the player whether to sign in to that account instead.
class GoogleLoginHandler : public eng::Component {
 public:
  // Routes (configuration: routes.GoogleLoginHandler).
  std::string RequestGoogleLoginApi = "Auth/RequestGoogleLogin";
  std::string ConfirmGoogleLoginApi = "Auth/ConfirmGoogleLogin";
  std::string RequestGoogleBindingApi = "Auth/RequestGoogleBinding";
  PublishPlatform platform = PublishPlatform::Bazaar;
  std::string platformVersion = "1.0.0";

  // Links the app wires. The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorSink;
  // Opens an address in the browser by the device's link rule; unset: nothing opens.
  std::function<platform::device::OpenUrlResult(std::string_view url)> openUrl;
  // The revenue-analytics service's id of this installation; unset: none (sent empty).
  std::function<std::string()> appMetricaUuid;

  // The tokens of a confirmed sign-in, to each subscriber in the order they were added.
  eng::ui::Event<const Tokens&> OnTokenReceived;
  // A binding refused because the Google account belongs to another account.
  std::function<void()> OnBoundToAnotherAccount;

  // Starts a sign-in (binding: tie the Google account to the current account). Drops every
  // subscriber first: callers subscribe after calling this.
  void InitiateLoginByGoogle(bool binding);
  // Sends the confirmation of `state`.
  void ConfirmGoogleLogin(std::string state);

  // The state of the sign-in waiting for the browser; empty when none.
  const std::string& state() const { return state_; }
  bool binding() const { return binding_; }

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  eng::Task Start(bool binding);
  eng::Task Confirm(std::string state);
  void OpenAddress(const std::string& address);
  void Forget();
  void Left();
  void Returned();
  ErrorSink* Errors() const;

  std::string state_;
  bool binding_ = false;
  // The app went to the background (paused or lost focus) and has not come back yet.
  bool away_ = false;
};

// Fills the handler's routes from the app's configuration.
void ConfigureGoogleLoginHandler(GoogleLoginHandler& handler, const AppConfig& config);

}  // namespace brimble
