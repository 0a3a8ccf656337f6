#pragma once
// Makes Velo objects for a shell. While a shell holds a lock on the factory, the module
// stays loaded.
#include <atomic>

#include "platform/com.h"

namespace velorin::shellext {

class VeloClassFactory final : public IClassFactory {
 public:
  HRESULT QueryInterface(const GUID& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;
  HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** object) override;
  HRESULT LockServer(bool lock) override;

 private:
  std::atomic<std::uint32_t> references_{1};
};

}  // namespace velorin::shellext
