#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "foundation/startup/app_services.h"

namespace brimble {

std::string ShortTypeName(const char* mangled);
// Logs the missing instance and returns to scene 0: through the scene loader when there is one
// (so the scene's hubs are closed first), else straight through the engine.
void ReportMissingInstance(const std::string& typeName);

// Base of the app-wide managers: the first live component of type T becomes the instance and
// survives scene loads; later copies stay ordinary components of their scene.
template <class T>
class Singleton : public eng::Component {
 public:
  static T* Instance() {
    if (T* t = instance_.get()) return t;
    ReportMissingInstance(ShortTypeName(typeid(T).name()));
    return nullptr;
  }
  // For code that only asks whether the manager exists.
  static T* InstanceOrNull() { return instance_.get(); }
  bool IsInstance() const { return instance_.get() == this; }

  void Awake() final {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
      if (!AppServices::Current().engine) AppServices::Current().engine = &engine();
      engine().DontDestroyOnLoad(&gameObject());
    }
    Awoken();
  }
  void OnDestroy() final {
    if (instance_.get() == this) instance_.reset();
  }

 protected:
  // Runs in Awake for every copy once registration is settled (IsInstance tells which one).
  virtual void Awoken() {}

 private:
  static inline eng::Handle<T> instance_;
};

// The app-wide task runner for objects without a component of their own (REST repositories,
// hub clients). Its tasks are stopped after every scene load.
class ExternalCoroutineStarter : public Singleton<ExternalCoroutineStarter> {};

}  // namespace brimble
