#pragma once
// The extension's identity in the classes store: fixed, as registered copies and peers
// that look it up rely on them.
#include <string_view>

#include "platform/com.h"

namespace velorin::shellext {

inline constexpr GUID CLSID_Velo{0x15947EE7, 0x5E08, 0x466E, {0xB9, 0xAE, 0xC4, 0x87, 0x81, 0x80, 0x8B, 0xCE}};
inline constexpr std::u16string_view kAppId = u"{12F735B0-2F31-4E73-8A95-577F536DBFA9}";
inline constexpr std::u16string_view kClassId = u"{15947EE7-5E08-466E-B9AE-C48781808BCE}";
inline constexpr std::u16string_view kTypeLibId = u"{A0B0E716-4F09-41E8-8B14-AFEDE8CC6E52}";
inline constexpr std::u16string_view kTypeLibVersion = u"1.0";
inline constexpr std::u16string_view kTypeLibName = u"VeloShExt 1.0 Type Library";
inline constexpr std::u16string_view kProgId = u"VeloShExt.Velo.1";
inline constexpr std::u16string_view kVersionIndependentProgId = u"VeloShExt.Velo";
inline constexpr std::u16string_view kClassDescription = u"Velo Class";
inline constexpr std::u16string_view kHandlerName = u"VeloShExt";
inline constexpr std::u16string_view kModuleName = u"VeloShExt";

// Where a shell finds the context-menu handlers of every file.
inline constexpr std::u16string_view kAllFilesHandlers = u"*\\ShellEx\\ContextMenuHandlers";

}  // namespace velorin::shellext
