#pragma once
// What one call of an export works with: the window that owns its dialogs and the texts
// in the user's language. Made on the export's stack and gone when it returns.
#include <QString>
#include <cstdint>
#include <string>

#include "commands/shell_library.h"
#include "platform/language_module.h"

class QWidget;

namespace velorin::shelldll {

class CallContext {
 public:
  explicit CallContext(VeloWindowId owner);
  // With the modules (program, language and tag modules) looked for in `folder`.
  CallContext(VeloWindowId owner, std::string folder);
  CallContext(const CallContext&) = delete;
  CallContext& operator=(const CallContext&) = delete;

  VeloWindowId owner() const { return owner_; }
  const LanguageModule& texts() const { return texts_; }
  QString Text(std::int32_t number) const;
  // The library's own folder, ending in "/": where the program and the modules are.
  const std::string& folder() const { return folder_; }

  // Makes `dialog` modal to the owner: a widget of this process when the owner is one,
  // else a transient child of the owner's native window.
  void AttachToOwner(QWidget& dialog) const;

 private:
  VeloWindowId owner_;
  std::string folder_;
  LanguageModule texts_;
};

// The library's own folder, ending in "/"; empty when the system cannot tell.
std::string LibraryFolder();

}  // namespace velorin::shelldll
