#include "shellext/core/server_module.h"

#include "shellext/core/class_factory.h"
#include "shellext/core/identifiers.h"

namespace velorin::shellext {

ServerModule& ServerModule::Instance() {
  // Made on first use and destroyed when the module is unloaded, as its object would be.
  static ServerModule module;
  return module;
}

ServerModule::~ServerModule() {
  if (factory_) factory_->Release();
}

HRESULT ServerModule::GetClassObject(const GUID& classId, const GUID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (classId != CLSID_Velo) return CLASS_E_CLASSNOTAVAILABLE;
  IClassFactory* factory = nullptr;
  {
    const std::lock_guard<std::mutex> guard(factoryLock_);
    if (!factory_) factory_ = new VeloClassFactory;
    factory = factory_;
  }
  return factory->QueryInterface(iid, object);
}

}  // namespace velorin::shellext
