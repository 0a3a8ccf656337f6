/*
 * Loads the tag-reading module with dlopen in the constructor and takes its read function only
 * when both exports are found and the interface version matches. A failure leaves handle_ null and
 * the reader empty, and shows one warning with the path and the reason. The destructor goes
 * through Free, which nulls handle_, so a Free called earlier leaves it nothing to close.
 */
#include "shelldll/module/tag_module.h"

#include <dlfcn.h>

#include "shelldll/core/library_texts.h"
#include "shelldll/module/call_context.h"
#include "shelldll/module/message_box.h"

namespace velorin::shelldll {
namespace {

// The message with its two "%s": the path and the system's reason.
QString LoadError(const CallContext& context, const std::string& path, const QString& reason) {
  QString text = context.Text(text::kErrorLoading);
  const QString file = QString::fromLocal8Bit(path.c_str());
  const qsizetype first = text.indexOf(QLatin1String("%s"));
  if (first >= 0) text.replace(first, 2, file);
  // Searched after the path, which may hold a "%s" of its own.
  const qsizetype second = text.indexOf(QLatin1String("%s"), first < 0 ? 0 : first + file.size());
  if (second >= 0) text.replace(second, 2, reason);
  return text;
}

}  // namespace

TagModule::TagModule(const CallContext& context, bool needed) {
  if (!needed) return;
  const std::string path = context.folder() + "VeloTags.so";
  QString reason;
  if (context.folder().empty()) {
    reason = QStringLiteral("the library's folder is not known");
  } else if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    const auto version =
        reinterpret_cast<velotags_interface_version_function>(dlsym(handle, "velotags_interface_version"));
    const auto read = reinterpret_cast<velotags_read_file_function>(dlsym(handle, "velotags_read_file"));
    if (version != nullptr && read != nullptr && version() == VELOTAGS_INTERFACE_VERSION) {
      handle_ = handle;
      reader_.readFile = read;
      return;
    }
    dlclose(handle);
    reason = QStringLiteral("the module is of another version");
  } else {
    // dlerror clears its message when read, so it is called once and the pointer kept.
    const char* error = dlerror();
    reason = QString::fromLocal8Bit(error != nullptr ? error : "unknown error");
  }
  ShowMessage(context, QMessageBox::Warning, LoadError(context, path, reason));
}

TagModule::~TagModule() { Free(); }

void TagModule::Free() {
  // Emptied before dlclose because readFile points into the module's code. Copies taken from
  // reader() earlier keep that pointer and must not be used afterwards.
  reader_ = {};
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace velorin::shelldll
