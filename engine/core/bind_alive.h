#pragma once
#include <concepts>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/core/handle.h"

namespace eng {

namespace detail {

// `method` on a live `object` with the bound values and then the call's own arguments.
template <class T, class Method, class... Bound>
class BoundCall {
 protected:
  BoundCall(T* object, Method method, Bound... bound)
      : self_(object), method_(method), bound_(std::move(bound)...) {}

  template <class... Args>
  decltype(auto) Invoke(T* alive, Args&&... args) const {
    return std::apply(
        [&](const Bound&... bound) -> decltype(auto) {
          return std::invoke(method_, alive, bound..., std::forward<Args>(args)...);
        },
        bound_);
  }

  Handle<T> self_;
  Method method_;
  std::tuple<Bound...> bound_;
};

}  // namespace detail

// A callback that calls `method` on `object` with `bound` and then its own arguments, or does
// nothing once `object` is gone: for listeners, replies and tween ends that may outlive their
// receiver. The bound values are copied in, as a lambda's captures would be. `method` may be a
// member function or any callable taking the live `T*` first.
template <class T, class Method, class... Bound>
class AliveCall : detail::BoundCall<T, Method, Bound...> {
 public:
  AliveCall(T* object, Method method, Bound... bound)
      : detail::BoundCall<T, Method, Bound...>(object, method, std::move(bound)...) {}

  template <class... Args>
  requires std::invocable<const Method&, T*, const Bound&..., Args&&...>
  void operator()(Args&&... args) const {
    if (T* alive = this->self_.get()) this->Invoke(alive, std::forward<Args>(args)...);
  }
};

// The same for a callback that answers: `fallback` once `object` is gone.
template <class R, class T, class Method, class... Bound>
class AliveCallOr : detail::BoundCall<T, Method, Bound...> {
 public:
  AliveCallOr(R fallback, T* object, Method method, Bound... bound)
      : detail::BoundCall<T, Method, Bound...>(object, method, std::move(bound)...),
        fallback_(std::move(fallback)) {}

  template <class... Args>
  requires std::invocable<const Method&, T*, const Bound&..., Args&&...> R
  operator()(Args&&... args) const {
    T* alive = this->self_.get();
    if (!alive) return fallback_;
    return this->Invoke(alive, std::forward<Args>(args)...);
  }

 private:
  R fallback_;
};

template <class T, class Method, class... Bound>
AliveCall<T, Method, Bound...> BindAlive(T* object, Method method, Bound... bound) {
  return AliveCall<T, Method, Bound...>(object, method, std::move(bound)...);
}

template <class R, class T, class Method, class... Bound>
AliveCallOr<R, T, Method, Bound...> BindAliveOr(R fallback, T* object, Method method,
                                                Bound... bound) {
  return AliveCallOr<R, T, Method, Bound...>(std::move(fallback), object, method,
                                             std::move(bound)...);
}

}  // namespace eng
