#include "StringGrid.h"

#include <QKeyEvent>

#include "FixedHeader.h"
#include "GridCorner.h"
#include "GridDelegate.h"
#include "GridModel.h"

namespace {

constexpr int kInitialColCount = 5;
constexpr int kInitialRowCount = 5;

// A key that types a character into a cell: Shift and the keypad type too, Ctrl, Alt and Meta do not.
bool TypesCharacter(const QKeyEvent& key) {
  const QString text = key.text();
  return !text.isEmpty() && text.front().isPrint() &&
         !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

TStringGrid::TStringGrid(QWidget* parent)
    : QTableView(parent),
      FModel(new TGridModel(kInitialColCount, kInitialRowCount, this)),
      FCorner(new TGridCorner(this)) {
  setHorizontalHeader(new TFixedHeader(Qt::Horizontal, this));
  setVerticalHeader(new TFixedHeader(Qt::Vertical, this));
  setModel(FModel);
  setItemDelegate(new TGridDelegate(this));
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
  setTabKeyNavigation(true);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // A fixed cell's new text may need a wider fixed column; one layout pass after a burst of writes
  // (a whole layout of the grid writes a thousand labels) measures it once.
  connect(FModel, &QAbstractItemModel::headerDataChanged, this, [this] { scheduleDelayedItemsLayout(); });
}

int TStringGrid::ColCount() const { return FModel->ColCount(); }

int TStringGrid::RowCount() const { return FModel->RowCount(); }

void TStringGrid::SetColCount(int count) { FModel->SetColCount(count); }

void TStringGrid::SetRowCount(int count) { FModel->SetRowCount(count); }

QString TStringGrid::Cell(int col, int row) const { return FModel->Cell(col, row); }

void TStringGrid::SetCell(int col, int row, const QString& text) {
  FModel->SetCell(col, row, text);
  if (col == 0 && row == 0) FCorner->SetText(text);
}

int TStringGrid::CurrentCol() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.column() + 1 : -1;
}

int TStringGrid::CurrentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() + 1 : -1;
}

void TStringGrid::SetCurrentCell(int col, int row) { setCurrentIndex(FModel->index(row - 1, col - 1)); }

bool TStringGrid::EditorOpen() const { return state() == QAbstractItemView::EditingState; }

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  if (!EditorOpen() && currentIndex().isValid() && TypesCharacter(*event)) {
    // A click on the selected cell leaves the view waiting a moment for a double click, and a key typed
    // meanwhile would go to its keyboard search instead of the cell. A CurrentChanged request, which is
    // no trigger of ours, ends the wait and opens nothing; then the key opens the editor as always.
    edit(currentIndex(), QAbstractItemView::CurrentChanged, nullptr);
    if (edit(currentIndex(), QAbstractItemView::AnyKeyPressed, event)) {
      event->accept();
      return;
    }
  }
  // Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the next or previous control; Tab stays in it.
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
      event->modifiers().testFlag(Qt::ControlModifier)) {
    const bool next = event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier);
    // From the grid itself, not from an open cell editor, whose neighbour in the chain is the grid.
    setFocus(Qt::OtherFocusReason);
    QWidget::focusNextPrevChild(next);
    event->accept();
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter) {
    QTableView::keyPressEvent(event);
    return;
  }
  // Enter opens the editor of the current cell. With the editor open it is not ours: it goes on to the
  // window, whose default button takes it.
  if (EditorOpen() || !edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr))
    event->ignore();
  else
    event->accept();
}

// Typing goes into cells; the view's search for a cell that starts with the typed text is not wanted.
void TStringGrid::keyboardSearch(const QString&) {}

void TStringGrid::updateGeometries() {
  QTableView::updateGeometries();
  FCorner->setGeometry(verticalHeader()->x(), horizontalHeader()->y(), verticalHeader()->width(),
                       horizontalHeader()->height());
  FCorner->raise();
}
