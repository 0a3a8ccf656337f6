#pragma once
// The command panel's controls by their numbers: each one's help context is
// help::kControlHelpBase plus its number, so F1 on a control explains that control.
#include <QString>

class QLineEdit;
class QWidget;

namespace velorin::control {

inline constexpr int kRenameType = 101;
inline constexpr int kRenameFiles = 102;
inline constexpr int kCommandBox = 103;
inline constexpr int kStored = 104;
inline constexpr int kRecent = 105;
inline constexpr int kAddToStore = 106;
inline constexpr int kFind = 120;
inline constexpr int kReplace = 121;
inline constexpr int kOffset = 130;
inline constexpr int kDigits = 131;
inline constexpr int kZerosAdd = 132;
inline constexpr int kZerosLeave = 133;
inline constexpr int kZerosRemove = 134;
inline constexpr int kAddToStart = 140;
inline constexpr int kReplaceName = 141;
inline constexpr int kAddToEnd = 142;
inline constexpr int kAutoText = 143;
inline constexpr int kAutoTextWizard = 144;
inline constexpr int kSelector = 150;
inline constexpr int kAllowExtension = 151;
inline constexpr int kAutoSet = 152;
inline constexpr int kRenameList = 201;

// Names the control and gives it its help context.
void SetUp(QWidget* widget, int id, const QString& objectName);

}  // namespace velorin::control

namespace velorin {

// A one-line edit of the panel, set up as its control `id`.
QLineEdit* NewPanelEdit(int id, const QString& objectName);

}  // namespace velorin
