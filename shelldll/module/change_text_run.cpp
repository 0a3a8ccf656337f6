#include "shelldll/module/change_text_run.h"

#include "shelldll/core/change_text.h"
#include "shelldll/module/call_context.h"
#include "shelldll/module/change_text_dialog.h"
#include "shelldll/module/selection_runner.h"

namespace velorin::shelldll {

void RunChangeText(const CallContext& context, const RenameList& selection) {
  const ChangeTextData data = ComputeChangeText(selection);
  ChangeTextDialog dialog(context, data);
  context.AttachToOwner(dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  // The command has no name: a failed run opens the program on its command text.
  RunOnSelection(context, BuildChangeTextCommand(data, dialog.EditedTexts()), selection);
}

}  // namespace velorin::shelldll
