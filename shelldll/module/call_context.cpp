#include "shelldll/module/call_context.h"

#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "platform/module_file.h"
#include "shelldll/module/engine_text.h"
#include "shelldll/core/library_texts.h"

namespace velorin::shelldll {

std::string LibraryFolder() {
  static const int anchor = 0;
  return FolderOfFile(ModuleFileOf(&anchor));
}

CallContext::CallContext(VeloWindowId owner) : CallContext(owner, LibraryFolder()) {}

CallContext::CallContext(VeloWindowId owner, std::string folder)
    : owner_(owner), folder_(std::move(folder)), texts_(VeloDllTexts(), folder_) {
  // The diagnostic lines go to standard output, where a host started from a terminal shows them.
  texts_.Load("VeloDll", LanguageEnvironment::FromProcess(), [](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
  });
}

QString CallContext::Text(std::int32_t number) const { return FromEngine(texts_.Text(number)); }

void CallContext::AttachToOwner(QWidget& dialog) const {
  if (owner_ == 0) return;
  if (QWidget* widget = QWidget::find(static_cast<WId>(owner_))) {
    dialog.setParent(widget->window(), dialog.windowFlags());
    return;
  }
  dialog.setAttribute(Qt::WA_NativeWindow);
  if (QWindow* handle = dialog.windowHandle()) {
    // A window of another program: the dialog stays above it and is centred on it.
    if (QWindow* foreign = QWindow::fromWinId(static_cast<WId>(owner_))) {
      static_cast<QObject*>(foreign)->setParent(&dialog);  // freed with the dialog; it only wraps the id
      handle->setTransientParent(foreign);
    }
  }
}

}  // namespace velorin::shelldll
