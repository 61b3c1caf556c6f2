#pragma once
#include <functional>

namespace standin {

// Checks `condition` (running `pump` before each check) until it holds or `timeoutSeconds` of
// real time pass (four times as long under the sanitizers); true when it held. For tests that
// wait on real sockets.
bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 5,
               const std::function<void()>& pump = {});

}  // namespace standin
