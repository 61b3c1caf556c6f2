#pragma once
#include <memory>

namespace eng {

// Base of everything a weak Handle can point at. The token dies with the object, so handles
// held by late callbacks read as empty instead of dangling.
class Trackable {
 public:
  Trackable() : alive_(std::make_shared<char>(0)) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() = default;

  std::weak_ptr<char> AliveToken() const { return alive_; }
  bool IsAlive() const { return alive_ != nullptr; }

 protected:
  void MarkDead() { alive_.reset(); }

 private:
  std::shared_ptr<char> alive_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : ptr_(object) {  // NOLINT: implicit on purpose, like a pointer
    if (object) alive_ = object->AliveToken();
  }
  template <class U>
  Handle(const Handle<U>& other) : ptr_(other.get()) {  // NOLINT
    if (ptr_) alive_ = ptr_->AliveToken();
  }

  T* get() const { return alive_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    ptr_ = nullptr;
    alive_.reset();
  }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> alive_;
};

}  // namespace eng
