/*
 * Loads VeloDll.so in the constructor, looks up an export by name on each call and unloads the
 * library in the destructor. The object must therefore outlive the call it makes.
 */
#include "shellext/core/shell_library_call.h"

#include <dlfcn.h>

#include "platform/host_message_box.h"
#include "platform/utf.h"
#include "shellext/core/extension_texts.h"

namespace velorin::shellext {
namespace {

// "Error loading '%s': %d" with the path and, in place of the number, the loader's
// reason: dlopen reports a text, not a code.
std::u16string LoadError(const std::string& path, const char* reason) {
  return u"Error loading '" + Utf8ToUtf16(path) + u"': " + Utf8ToUtf16(reason ? reason : "unknown error");
}

}  // namespace

// The path is plain concatenation, so the folder must end in a slash. An empty folder never
// reaches dlopen, which would search the system's library paths for the bare name.
ShellLibraryCall::ShellLibraryCall(const std::string& moduleFolder, const LanguageModule& texts) {
  const std::string path = moduleFolder + "VeloDll.so";
  handle_ = moduleFolder.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_) return;
  const char* reason = moduleFolder.empty() ? "the extension's folder is not known" : dlerror();
  ShowHostMessage(LoadError(path, reason), u"", MessageIcon::Warning);
  ShowHostMessage(texts.Text(text::kReinstall), u"", MessageIcon::Warning);
}

ShellLibraryCall::~ShellLibraryCall() {
  if (handle_) dlclose(handle_);
}

// The null test matters: on Linux a null handle makes dlsym search the whole process instead of
// failing.
void* ShellLibraryCall::Export(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

// The cast is unchecked, so OpenRmFunction must match the export's real signature.
void ShellLibraryCall::OpenRm(const std::u16string& arguments, const RenameList& files) const {
  if (auto function = reinterpret_cast<OpenRmFunction>(Export("open_rm"))) function(arguments, files);
}

void ShellLibraryCall::RunChangeText(VeloWindowId owner, const RenameList& files) const {
  if (auto function = reinterpret_cast<RunChangeTextFunction>(Export("run_change_text"))) function(owner, files);
}

void ShellLibraryCall::RunRenameFiles(VeloWindowId owner, const RenameCommand& command, const RenameList& files) const {
  if (auto function = reinterpret_cast<RunRenameFilesFunction>(Export("run_rename_files"))) {
    function(owner, command, files);
  }
}

}  // namespace velorin::shellext
