#pragma once
#include <concepts>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/core/handle.h"

namespace eng {

// A callback that calls `method` on `object` with `bound` and then its own arguments, or does
// nothing once `object` is gone: for listeners, replies and tween ends that may outlive their
// receiver. The bound values are copied in, as a lambda's captures would be.
template <class T, class Method, class... Bound>
class AliveCall {
 public:
  AliveCall(T* object, Method method, Bound... bound)
      : self_(object), method_(method), bound_(std::move(bound)...) {}

  template <class... Args>
  requires std::invocable<const Method&, T*, const Bound&..., Args&&...>
  void operator()(Args&&... args) const {
    T* alive = self_.get();
    if (!alive) return;
    std::apply(
        [&](const Bound&... bound) {
          std::invoke(method_, alive, bound..., std::forward<Args>(args)...);
        },
        bound_);
  }

 private:
  Handle<T> self_;
  Method method_;
  std::tuple<Bound...> bound_;
};

template <class T, class Method, class... Bound>
AliveCall<T, Method, Bound...> BindAlive(T* object, Method method, Bound... bound) {
  return AliveCall<T, Method, Bound...>(object, method, std::move(bound)...);
}

}  // namespace eng
