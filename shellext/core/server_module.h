#pragma once
// The extension's module object: one per process, alive while the module is loaded. It
// counts the objects and locks that keep the module loaded, and makes the class factory
// once, when it is first asked for.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/com.h"

namespace velorin::shellext {

class ServerModule {
 public:
  // The process's one module object.
  static ServerModule& Instance();

  std::int32_t Lock() { return ++lockCount_; }
  std::int32_t Unlock() { return --lockCount_; }
  std::int32_t LockCount() const { return lockCount_; }

  // DllGetClassObject: E_POINTER without `object`; CLASS_E_CLASSNOTAVAILABLE (and
  // `*object` cleared) for any class but the Velo class; otherwise the factory, made on
  // the first request, queried for `iid`.
  HRESULT GetClassObject(const GUID& classId, const GUID& iid, void** object);

 private:
  ServerModule() = default;
  ~ServerModule();

  std::atomic<std::int32_t> lockCount_{0};
  std::mutex factoryLock_;
  IClassFactory* factory_ = nullptr;  // made once, released with the module
};

}  // namespace velorin::shellext
