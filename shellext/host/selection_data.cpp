/*
 * Wraps a list of paths in a reference-counted data object that answers one format only.
 */
#include "shellext/host/selection_data.h"

namespace velorin::shellhost {

HRESULT SelectionData::QueryInterface(const GUID& iid, void** object) {
  if (!object) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IDataObject) {
    *object = static_cast<IDataObject*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// The creator holds the first reference; the result is kept in a local because no member may be
// read after the delete.
std::uint32_t SelectionData::Release() {
  const std::uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT SelectionData::GetData(const FORMATETC& format, STGMEDIUM* medium) {
  if (!medium) return E_POINTER;
  // tymed is a bit mask, so a request naming several media passes if global memory is among them.
  if (format.cfFormat != CF_HDROP || (format.tymed & TYMED_HGLOBAL) == 0 || format.dwAspect != DVASPECT_CONTENT) {
    return DV_E_FORMATETC;
  }
  medium->tymed = TYMED_HGLOBAL;
  medium->hGlobal = new DropFileList{paths_};
  medium->pUnkForRelease = nullptr;
  return S_OK;
}

}  // namespace velorin::shellhost
