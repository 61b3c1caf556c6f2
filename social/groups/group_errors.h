#pragma once
#include "engine/core/handle.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/error_handler.h"

namespace brimble {

// The error popup a group screen shows its errors in: its own when the scene set one, else
// the error access point's; null when there is neither.
inline ErrorHandler* GroupErrors(const eng::Handle<ErrorHandler>& own) {
  if (own) return own.get();
  ErrorDisplayer* displayer = ErrorDisplayer::Instance();
  return displayer ? displayer->ErrorHandler() : nullptr;
}

}  // namespace brimble
