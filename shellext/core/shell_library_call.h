#pragma once
// The shell rename library, loaded from the extension's folder for one call and freed
// after it. When it cannot be loaded, the user is told why and that reinstalling helps;
// a missing export shows nothing.
#include <string>

#include "commands/shell_library.h"
#include "platform/language_module.h"

namespace velorin::shellext {

class ShellLibraryCall {
 public:
  ShellLibraryCall(const std::string& moduleFolder, const LanguageModule& texts);
  ~ShellLibraryCall();
  ShellLibraryCall(const ShellLibraryCall&) = delete;
  ShellLibraryCall& operator=(const ShellLibraryCall&) = delete;

  bool loaded() const { return handle_ != nullptr; }

  void OpenRm(const std::u16string& arguments, const RenameList& files) const;
  void RunChangeText(VeloWindowId owner, const RenameList& files) const;
  void RunRenameFiles(VeloWindowId owner, const RenameCommand& command, const RenameList& files) const;

 private:
  void* Export(const char* name) const;

  void* handle_ = nullptr;
};

}  // namespace velorin::shellext
