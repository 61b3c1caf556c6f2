#pragma once
#include "engine/core/handle.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/errors/error_handler.h"
#include "foundation/ui/errors/not_enough_currency_popup.h"
#include "foundation/ui/errors/notice.h"

namespace brimble {

// The app-wide access point to the current scene's error popup, notice popup and
// not-enough-currency popup. Each is looked up again when the cached one is gone, so the
// access point outlives the scenes that hold them.
class ErrorDisplayer : public Singleton<ErrorDisplayer> {
 public:
  // The first active error popup of the loaded scenes, or null.
  brimble::ErrorHandler* ErrorHandler();
  // The first active notice of the loaded scenes, or null.
  brimble::Notice* Notice();
  // The first not-enough-currency popup of the loaded scenes, hidden ones included, or null.
  NotEnoughCurrencyPopup* NotEnoughCurrency();

  // Where the transport's errors go: the current error popup, or null when there is none.
  static ErrorSink* CurrentErrorSink();

 private:
  eng::Handle<brimble::ErrorHandler> errorHandler_;
  eng::Handle<brimble::Notice> notice_;
  eng::Handle<NotEnoughCurrencyPopup> notEnoughCurrency_;
};

}  // namespace brimble
