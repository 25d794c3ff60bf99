#include "StringGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include "CellBlockText.h"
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
  setItemDelegate(new TGridDelegate({.Typed = [this](const QModelIndex& index, const QString& text,
                                                     int session) { StoreTyped(index, text, session); },
                                     .PasteBlock = [this] { PasteIntoGrid(); }},
                                    this));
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

void TStringGrid::SetMarkedRows(const QList<int>& rows) { FModel->SetMarkedRows(rows); }

void TStringGrid::SetColCount(int count) { FModel->SetColCount(count); }

void TStringGrid::SetRowCount(int count) { FModel->SetRowCount(count); }

QString TStringGrid::Cell(int col, int row) const { return FModel->Cell(col, row); }

int TStringGrid::StoredRows() const { return FModel->StoredRows(); }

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

void TStringGrid::ShowCell(int col, int row) {
  SetCurrentCell(col, row);
  scrollTo(currentIndex());
}

bool TStringGrid::EditorOpen() const { return state() == QAbstractItemView::EditingState; }

QRect TStringGrid::SelectedBlock() const {
  QRect block;
  for (const QItemSelectionRange& range : selectionModel()->selection())
    block |= QRect(QPoint(range.left() + 1, range.top() + 1), QPoint(range.right() + 1, range.bottom() + 1));
  if (block.isEmpty() && currentIndex().isValid()) block = QRect(CurrentCol(), CurrentRow(), 1, 1);
  return block;
}

void TStringGrid::CopyBlock(const QRect& block) const {
  if (block.isEmpty()) return;
  TCellBlock texts;
  for (int row = block.top(); row <= block.bottom(); ++row) {
    QStringList& line = texts.emplace_back();
    for (int col = block.left(); col <= block.right(); ++col) line << Cell(col, row);
  }
  QGuiApplication::clipboard()->setText(CellBlockText(texts));
}

void TStringGrid::ClearBlock(const QRect& block) {
  for (int row = block.top(); row <= block.bottom(); ++row)
    for (int col = block.left(); col <= block.right(); ++col) SetCell(col, row, QString());
}

void TStringGrid::HoldUpdates() { FModel->HoldUpdates(); }

void TStringGrid::ReleaseUpdates() { FModel->ReleaseUpdates(); }

void TStringGrid::SetChangeLog(TCellChanges* log) { FModel->SetChangeLog(log); }

void TStringGrid::StoreTyped(const QModelIndex& index, const QString& text, int session) {
  const int col = index.column() + 1;
  const int row = index.row() + 1;
  const QString before = Cell(col, row);
  if (before == text) return;
  SetCell(col, row, text);
  emit CellTyped(col, row, before, session);
}

void TStringGrid::PasteIntoGrid() {
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
  emit PasteRequested();
}

bool TStringGrid::BlockCommandKey(QKeyEvent* event) {
  const QRect selected = SelectedBlock();
  const bool cut = event->matches(QKeySequence::Cut);
  if (cut || event->matches(QKeySequence::Copy)) {
    CopyBlock(selected);
    if (cut && !selected.isEmpty()) emit ClearRequested(selected);
    return true;
  }
  if (event->matches(QKeySequence::Paste)) {
    PasteIntoGrid();
    return true;
  }
  // On a single cell these keys keep their usual meaning.
  const bool erase = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
  if (erase && event->modifiers() == Qt::NoModifier && selected.width() * selected.height() > 1) {
    emit ClearRequested(selected);
    return true;
  }
  return false;
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  if (BlockCommandKey(event)) {
    event->accept();
    return;
  }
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
