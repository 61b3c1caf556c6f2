#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/ui/error_sink.h"

namespace brimble::testing {

// Errors as the popup would show them, with the actions of their buttons.
struct ErrorLog : ErrorSink {
  struct Shown {
    std::string message;
    std::optional<ErrorType> type;         // the ErrorType form
    std::optional<HttpErrorCode> failure;  // the transport form
    std::function<void()> onTryAgain;
    std::function<void()> onClose;
  };
  std::vector<Shown> shown;

  void ShowErrorMessage(std::string_view message, ErrorType errorType,
                        std::function<void()> onTryAgain, std::function<void()> onClose) override {
    shown.push_back(
        {std::string(message), errorType, std::nullopt, std::move(onTryAgain), std::move(onClose)});
  }
  void ShowErrorMessage(std::string_view message, HttpErrorCode httpError,
                        std::function<void()> onTryAgain, std::function<void()> onClose) override {
    shown.push_back(
        {std::string(message), std::nullopt, httpError, std::move(onTryAgain), std::move(onClose)});
  }
  // The button the popup would offer: a transport failure's follows its class.
  static bool OffersTryAgain(const Shown& s) {
    if (s.type) return *s.type == ErrorType::TryAgain;
    return *s.failure == HttpErrorCode::ConnectionError && s.onTryAgain;
  }
};

}  // namespace brimble::testing
