#include "shellext/core/class_factory.h"

#include <new>

#include "shellext/core/server_module.h"
#include "shellext/core/velo.h"

namespace velorin::shellext {

HRESULT VeloClassFactory::QueryInterface(const GUID& iid, void** object) {
  if (!object) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IClassFactory) {
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// The factory lives as long as the module; its count only guards against a shell that
// releases more than it holds.
std::uint32_t VeloClassFactory::AddRef() { return ++references_; }

std::uint32_t VeloClassFactory::Release() {
  const std::uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT VeloClassFactory::CreateInstance(IUnknown* outer, const GUID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  Velo* velo = new (std::nothrow) Velo;
  if (!velo) return E_OUTOFMEMORY;
  const HRESULT result = velo->QueryInterface(iid, object);
  velo->Release();  // the query holds the only reference now, or none and the object goes
  return result;
}

HRESULT VeloClassFactory::LockServer(bool lock) {
  if (lock) {
    ServerModule::Instance().Lock();
  } else {
    ServerModule::Instance().Unlock();
  }
  return S_OK;
}

}  // namespace velorin::shellext
