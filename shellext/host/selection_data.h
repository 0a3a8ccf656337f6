#pragma once
// The data object a shell hands an extension's Initialize: the selected paths as a file
// list (CF_HDROP in global memory).
#include <atomic>
#include <string>
#include <vector>

#include "platform/com.h"

namespace velorin::shellhost {

class SelectionData final : public IDataObject {
 public:
  explicit SelectionData(std::vector<std::string> paths) : paths_(std::move(paths)) {}

  HRESULT QueryInterface(const GUID& iid, void** object) override;
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override;
  // Each call hands out a copy of the list that the receiver releases.
  HRESULT GetData(const FORMATETC& format, STGMEDIUM* medium) override;

 private:
  ~SelectionData() = default;

  std::atomic<std::uint32_t> references_{1};
  std::vector<std::string> paths_;
};

}  // namespace velorin::shellhost
