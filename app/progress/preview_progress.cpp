/*
 * Builds the panel, fits size_t counts into the int range of its bar, and centres itself over
 * another widget.
 */
#include "app/progress/preview_progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {
namespace {

// Capped first, because a plain cast of a larger count could come out negative.
int BarValue(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max())); }

}  // namespace

PreviewProgress::PreviewProgress(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("previewProgress"));
  setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(AppText(str::kReadingContents));
  text_ = new QLabel(AppText(str::kReadingContents));
  bar_ = new QProgressBar;
  bar_->setAccessibleName(AppText(str::kProgressName));
  bar_->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(bar_);
}

void PreviewProgress::SetProgress(std::size_t done, std::size_t total) {
  bar_->setMaximum(BarValue(total));
  // QProgressBar ignores a value above its maximum, so 12 of 10 is shown as 10. A total of 0 makes
  // the range 0 to 0, which Qt shows as a busy bar.
  bar_->setValue(BarValue(std::min(done, total)));
}

void PreviewProgress::PlaceOver(const QWidget& over) {
  adjustSize();
  const QPoint origin = parentWidget() ? over.mapTo(parentWidget(), QPoint(0, 0)) : over.pos();
  // Half the spare room on each side: a list 600 wide and a panel 200 wide give an offset of 200.
  // A list smaller than the panel gives 0, not a negative offset.
  move(origin.x() + std::max(0, (over.width() - width()) / 2),
       origin.y() + std::max(0, (over.height() - height()) / 2));
}

}  // namespace velorin
