#pragma once
#include "platform/json/date_time.h"

namespace standin {

// The stand-in's clock as the servers send it: UTC now.
platform::DateTime UtcNow();

}  // namespace standin
