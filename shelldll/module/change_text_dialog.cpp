/*
 * Shows a row of edit boxes and fixed marks built from the computed items, and hands back the
 * edited texts once they pass the check. items_, texts_ and data_.items run in parallel, so one
 * index means the same item in all three. texts_ holds the text each width is measured from:
 * eventFilter updates it when an edited box loses the focus, and LayOutBoxes places the row from
 * it, then and on each resize. The caller reads EditedTexts after accept has let the dialog close.
 */
#include "shelldll/module/change_text_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "shelldll/core/box_row_layout.h"
#include "shelldll/core/library_texts.h"
#include "shelldll/module/call_context.h"
#include "shelldll/module/engine_text.h"
#include "shelldll/module/message_box.h"

namespace velorin::shelldll {
namespace {

// The longest text a box takes, the longest name.
constexpr int kMaxBoxText = 260;
// The narrowest the dialog gets, at 96 dots per inch.
constexpr int kMinimumWidth = 350;

}  // namespace

// The context is kept by reference and must outlive the dialog; the computed data is copied.
ChangeTextDialog::ChangeTextDialog(const CallContext& context, const ChangeTextData& computed)
    : context_(context), data_(computed) {
  setObjectName(QStringLiteral("ChangeTextDialog"));
  setWindowTitle(context.Text(text::kChangeTextCaption));
  setSizeGripEnabled(true);

  // A fixed-pitch font lines the boxes' characters up with what the names share.
  boxFont_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  boxFont_.setPointSizeF(std::max(boxFont_.pointSizeF(), font().pointSizeF()));

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(context.Text(text::kChangeTextPrompt), this);
  label->setObjectName(QStringLiteral("prompt"));
  layout->addWidget(label);

  // The row has no layout of its own: LayOutBoxes sets the geometry of its children by hand, which
  // is why the row is given a minimum height below.
  row_ = new QWidget(this);
  row_->setObjectName(QStringLiteral("row"));
  // Counted before the loop because each accessible name carries the box's number and the total,
  // such as 2 and 3 for the second of three boxes.
  const auto boxCount = std::count_if(data_.items.begin(), data_.items.end(),
                                      [](const ChangeTextItem& item) { return !item.isWildcard; });
  int boxNumber = 0;
  for (const ChangeTextItem& item : data_.items) {
    texts_.push_back(item.text);
    if (item.isWildcard) {
      auto* mark = new QLabel(FromEngine(item.text), row_);
      mark->setFont(boxFont_);
      mark->setAlignment(Qt::AlignCenter);
      mark->setAccessibleName(context.Text(text::kDifferingPart));
      items_.push_back(mark);
      continue;
    }
    auto* box = new QLineEdit(FromEngine(item.text), row_);
    box->setFont(boxFont_);
    box->setMaxLength(kMaxBoxText);
    box->setAccessibleName(context.Text(text::kCommonText).arg(++boxNumber).arg(boxCount));
    box->installEventFilter(this);
    items_.push_back(box);
  }
  const int rowHeight = QLineEdit().sizeHint().height() + QFontMetrics(boxFont_).height() / 2;
  row_->setMinimumHeight(rowHeight);
  layout->addWidget(row_);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  layout->addWidget(line);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* rename = buttons->addButton(context.Text(text::kRenameButton), QDialogButtonBox::AcceptRole);
  rename->setDefault(true);
  buttons->addButton(context.Text(text::kCancel), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // The minimum width grows with the screen's density: 350 at 96 dots per inch becomes 525 at 144.
  const qreal dpi = screen() != nullptr ? screen()->logicalDotsPerInchX() : 96.0;
  // Never narrower than the prompt and the buttons need, in any language.
  setMinimumWidth(std::max(static_cast<int>(kMinimumWidth * dpi / 96.0), layout->minimumSize().width()));
  resize(std::max(minimumWidth(), sizeHint().width()), sizeHint().height());
  // Only the width changes: the row is one line.
  setMaximumHeight(sizeHint().height());

  for (QWidget* item : items_) {
    if (auto* box = qobject_cast<QLineEdit*>(item)) {
      box->setFocus();
      box->selectAll();
      break;
    }
  }
}

std::vector<QLineEdit*> ChangeTextDialog::boxes() const {
  std::vector<QLineEdit*> found;
  for (QWidget* item : items_) {
    if (auto* box = qobject_cast<QLineEdit*>(item)) found.push_back(box);
  }
  return found;
}

std::vector<std::u16string> ChangeTextDialog::EditedTexts() const {
  std::vector<std::u16string> texts;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (auto* box = qobject_cast<QLineEdit*>(items_[i])) {
      texts.push_back(box->text().toStdU16String());
    } else {
      // A mark returns its original text, so the result has one entry per item and can be matched
      // to the data by index.
      texts.push_back(data_.items[i].text);
    }
  }
  return texts;
}

// The first box with an invalid text gets the focus and the dialog stays open, so an accepted
// dialog has passed the check in every box.
void ChangeTextDialog::accept() {
  for (QLineEdit* box : boxes()) {
    if (!ChangeTextIsValid(box->text().toStdU16String())) {
      ShowMessage(context_, QMessageBox::Warning, context_.Text(text::kInvalidCharacters));
      box->setFocus();
      return;
    }
  }
  QDialog::accept();
}

void ChangeTextDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOutBoxes();
}

bool ChangeTextDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // A box that was edited takes the width of its new text.
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] != watched) continue;
      // The filter is installed on edit boxes only, so the item that matches is a QLineEdit.
      auto* box = static_cast<QLineEdit*>(items_[i]);
      const std::u16string text = box->text().toStdU16String();
      if (text != texts_[i]) {
        texts_[i] = text;
        LayOutBoxes();
        // With the cursor at the start, a text longer than its box shows its beginning.
        box->setCursorPosition(0);
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ChangeTextDialog::LayOutBoxes() {
  if (row_ == nullptr) return;
  const QFontMetrics metrics(boxFont_);
  std::vector<RowBox> boxes;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Measured from texts_, so a box being typed in keeps its old share until it loses the focus;
    // the flag is true for a mark.
    boxes.push_back({metrics.horizontalAdvance(FromEngine(texts_[i])), qobject_cast<QLineEdit*>(items_[i]) == nullptr});
  }
  const std::vector<BoxPlace> places = LayOutRow(boxes, row_->width());
  const int boxHeight = QLineEdit().sizeHint().height();
  const int top = (row_->height() - boxHeight) / 2;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i]->setGeometry(places[i].left, top, places[i].width, boxHeight);
  }
}

}  // namespace velorin::shelldll
