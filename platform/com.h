#pragma once
// A minimal in-process component model with the shapes and numbers of the one the
// shell extension was designed for: result codes, class and interface ids, the
// reference-counted base interface, class factories, and the shell's interfaces for a
// context-menu handler. Interfaces are C++ classes of pure virtual functions; the
// extension and the host that loads it are built by one compiler, so their layouts agree.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/drop_files.h"
#include "platform/menu.h"

namespace velorin {

using HRESULT = std::int32_t;

inline constexpr HRESULT HResult(std::uint32_t bits) { return static_cast<HRESULT>(bits); }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = HResult(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = HResult(0x80004002u);
inline constexpr HRESULT E_POINTER = HResult(0x80004003u);
inline constexpr HRESULT E_FAIL = HResult(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = HResult(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = HResult(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = HResult(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = HResult(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HResult(0x80040111u);
inline constexpr HRESULT DV_E_FORMATETC = HResult(0x80040064u);
inline constexpr HRESULT SELFREG_E_CLASS = HResult(0x80040201u);

inline constexpr bool Succeeded(HRESULT result) { return result >= 0; }
inline constexpr bool Failed(HRESULT result) { return result < 0; }
// A success code that carries a count (what QueryContextMenu returns).
inline constexpr HRESULT SuccessCode(std::uint16_t code) { return static_cast<HRESULT>(code); }
inline constexpr std::uint16_t CodeOf(HRESULT result) { return static_cast<std::uint16_t>(result & 0xFFFF); }

struct GUID {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::uint8_t data4[8] = {};

  friend bool operator==(const GUID&, const GUID&) = default;
};

// "{15947EE7-5E08-466E-B9AE-C48781808BCE}" (with or without braces, any case); nothing
// when the text is no GUID.
std::optional<GUID> ParseGuid(std::u16string_view text);
// The registry's form: upper case, in braces.
std::u16string GuidText(const GUID& guid);

inline constexpr GUID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_IDataObject{0x0000010E, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_IContextMenu{0x000214E4, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_IShellExtInit{0x000214E8, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IUnknown {
 public:
  virtual HRESULT QueryInterface(const GUID& iid, void** object) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
 public:
  virtual HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** object) = 0;
  virtual HRESULT LockServer(bool lock) = 0;

 protected:
  ~IClassFactory() = default;
};

// Clipboard formats, aspects and media of a data object, as far as a file list needs.
inline constexpr std::uint16_t CF_HDROP = 15;
inline constexpr std::uint32_t DVASPECT_CONTENT = 1;
inline constexpr std::uint32_t TYMED_HGLOBAL = 1;

struct FORMATETC {
  std::uint16_t cfFormat = 0;
  const void* ptd = nullptr;  // target device; always none here
  std::uint32_t dwAspect = 0;
  std::int32_t lindex = -1;
  std::uint32_t tymed = 0;
};

// A storage medium handed out by a data object. The receiver releases it with
// ReleaseStgMedium; the file list belongs to the medium until then.
struct STGMEDIUM {
  std::uint32_t tymed = 0;
  HDROP hGlobal = nullptr;
  IUnknown* pUnkForRelease = nullptr;  // when set, releasing the medium releases it instead
};

void ReleaseStgMedium(STGMEDIUM* medium);

class IDataObject : public IUnknown {
 public:
  virtual HRESULT GetData(const FORMATETC& format, STGMEDIUM* medium) = 0;

 protected:
  ~IDataObject() = default;
};

using HKEY = void*;                       // the program-id key a shell passes; not used here
struct ITEMIDLIST;                        // a folder in the shell's own form; not used here
using VeloWindowHandle = std::uintptr_t;  // a native window id (X11), 0 for none

class IShellExtInit : public IUnknown {
 public:
  virtual HRESULT Initialize(const ITEMIDLIST* folder, IDataObject* data, HKEY programKey) = 0;

 protected:
  ~IShellExtInit() = default;
};

// QueryContextMenu flags.
inline constexpr std::uint32_t CMF_NORMAL = 0x0;
inline constexpr std::uint32_t CMF_DEFAULTONLY = 0x1;

// GetCommandString request types: bit 0 asks for the help text, bit 2 for UTF-16.
inline constexpr std::uint32_t GCS_VERBA = 0x0;
inline constexpr std::uint32_t GCS_HELPTEXTA = 0x1;
inline constexpr std::uint32_t GCS_VALIDATEA = 0x2;
inline constexpr std::uint32_t GCS_UNICODE = 0x4;
inline constexpr std::uint32_t GCS_VERBW = 0x4;
inline constexpr std::uint32_t GCS_HELPTEXTW = 0x5;
inline constexpr std::uint32_t GCS_VALIDATEW = 0x6;

struct CMINVOKECOMMANDINFO {
  std::uint32_t cbSize = sizeof(CMINVOKECOMMANDINFO);
  std::uint32_t fMask = 0;
  VeloWindowHandle hwnd = 0;
  // A verb string, or a command offset in its low word (MakeIntVerb) when the high bits
  // are zero.
  const char* lpVerb = nullptr;
  const char* lpParameters = nullptr;
  const char* lpDirectory = nullptr;
  std::int32_t nShow = 0;
  std::uint32_t dwHotKey = 0;
  void* hIcon = nullptr;
};

// The verb for a command offset, as a shell passes it.
inline const char* MakeIntVerb(std::uint16_t offset) {
  return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(offset));
}
// Whether a verb is an offset (its high bits are zero), and which.
inline bool IsIntVerb(const char* verb) { return (reinterpret_cast<std::uintptr_t>(verb) >> 16) == 0; }
inline std::uint16_t IntVerbOffset(const char* verb) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(verb) & 0xFFFF);
}

class IContextMenu : public IUnknown {
 public:
  virtual HRESULT QueryContextMenu(HMENU menu, std::uint32_t position, std::uint32_t firstId, std::uint32_t lastId,
                                   std::uint32_t flags) = 0;
  virtual HRESULT InvokeCommand(const CMINVOKECOMMANDINFO* info) = 0;
  // `buffer` holds `length` characters: bytes, or char16_t units for the UTF-16 types.
  virtual HRESULT GetCommandString(std::uintptr_t offset, std::uint32_t type, std::uint32_t* reserved, char* buffer,
                                   std::uint32_t length) = 0;

 protected:
  ~IContextMenu() = default;
};

// The exports of an in-process server, as a host looks them up by name.
using DllGetClassObjectFunction = HRESULT (*)(const GUID& classId, const GUID& iid, void** object);
using DllCanUnloadNowFunction = HRESULT (*)();
using DllRegisterServerFunction = HRESULT (*)();
using DllUnregisterServerFunction = HRESULT (*)();

}  // namespace velorin
