/*
 * Finds the scene's popups on demand and caches each in a handle; while a handle is empty, every
 * call searches again, so a popup loaded later is still found.
 */
#include "foundation/ui/errors/error_displayer.h"

#include "engine/core/engine.h"

namespace brimble {

brimble::ErrorHandler* ErrorDisplayer::ErrorHandler() {
  if (!errorHandler_) errorHandler_ = engine().FindObjectOfType<brimble::ErrorHandler>();
  return errorHandler_.get();
}

brimble::Notice* ErrorDisplayer::Notice() {
  if (!notice_) notice_ = engine().FindObjectOfType<brimble::Notice>();
  return notice_.get();
}

NotEnoughCurrencyPopup* ErrorDisplayer::NotEnoughCurrency() {
  if (!notEnoughCurrency_)
    notEnoughCurrency_ = engine().FindObjectOfType<NotEnoughCurrencyPopup>(true);
  return notEnoughCurrency_.get();
}

ErrorSink* ErrorDisplayer::CurrentErrorSink() {
  // Null both without a displayer and without an error popup; RaiseError then logs.
  ErrorDisplayer* displayer = InstanceOrNull();
  return displayer ? displayer->ErrorHandler() : nullptr;
}

}  // namespace brimble
