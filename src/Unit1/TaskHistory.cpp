/*
 * Turns changes of the task into undoable steps on a QUndoStack. Record runs a change with the
 * grid's change log switched on, KeepTyped receives what was typed into a cell, and both end in
 * Push, which compares FState with a fresh Current and stacks a TTaskStep. The stack later calls
 * the step's undo and redo, which go through Restore. FState must match the task after each step,
 * since the next Push takes it as the state before.
 */
#include "TaskHistory.h"

#include <QApplication>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "ErrorReport.h"
#include "ScopeExit.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "UndoKeys.h"

// One change of the task. Pushed after its change has run, so its first redo has nothing to do.
class TTaskStep final : public QUndoCommand {
 public:
  using TState = TTaskHistory::TState;
  using TMergeKey = TTaskHistory::TMergeKey;

  TTaskStep(TTaskHistory& history, const TMergeKey& key, const TState& before, const TState& after,
            TCellChanges cells)
      : FHistory(history), FKey(key), FBefore(before), FAfter(after), FCells(std::move(cells)) {}

  void undo() override { FHistory.Restore(FBefore, FCells, true, FBefore.Side != FAfter.Side); }
  void redo() override {
    if (!std::exchange(FPushed, false)) FHistory.Restore(FAfter, FCells, false, FBefore.Side != FAfter.Side);
  }
  // QUndoStack never merges a command whose id is -1. The other kinds share 1, so mergeWith has to
  // compare the whole key.
  int id() const override { return FKey.Kind == TMergeKey::None ? -1 : 1; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto& next = static_cast<const TTaskStep&>(*other);
    if (next.FKey != FKey) return false;
    FAfter = next.FAfter;
    if (FKey.Kind == TMergeKey::Typed) {
      // One cell: the text before the first keystroke is all the step needs, unless typing brought it back.
      const TCellChange& first = FCells.front();
      // Typing 5 into 57 and back to 5 leaves first.Text equal to the cell, and the stack drops a
      // step marked obsolete.
      setObsolete(first.Text == FHistory.FGrid.Cell(first.Col, first.Row));
    } else {
      // The order of the changes is kept: for a cell that went a, b, c the list holds a, then b,
      // and undo, walking backwards, writes b and ends on a.
      FCells.insert(FCells.end(), next.FCells.begin(), next.FCells.end());
    }
    return true;
  }

 private:
  TTaskHistory& FHistory;
  const TMergeKey FKey;
  const TState FBefore;
  TState FAfter;
  TCellChanges FCells;
  bool FPushed = true;
};

// FState is initialised after FReadSide, which is still empty here, so Side starts as 0.
TTaskHistory::TTaskHistory(TStringGrid& grid, TSpinEdit& varCount, TSpinEdit& limitCount, QObject* parent)
    : QObject(parent), FGrid(grid), FVarCount(varCount), FLimitCount(limitCount), FState(Current()) {
  connect(&FGrid, &TStringGrid::CellTyped, this, &TTaskHistory::KeepTyped);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // Counting each move of the focus keeps two visits to the same spin edit from sharing a merge
    // key.
    ++FFocusSession;
    FFocused = now;
  });
  for (QWidget* scope : {static_cast<QWidget*>(&FGrid), static_cast<QWidget*>(&FVarCount),
                         static_cast<QWidget*>(&FLimitCount)})
    AddKeys(*scope);
}

void TTaskHistory::AddKeys(QWidget& scope) {
  const auto addShortcut = [&scope](const QList<QKeySequence>& keys, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(&scope);
    shortcut->setKeys(keys);
    // The keys work only while the focus is in this widget or a child of it. With a window-wide
    // context the three equal sets would be ambiguous and activated would not fire.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, &scope, [action] { RunGuarded(action); });
  };
  addShortcut(UndoKeys(), [this] { FSteps.undo(); });
  addShortcut(RedoKeys(), [this] { FSteps.redo(); });
}

void TTaskHistory::SetSideState(std::function<int()> read, std::function<void(int)> write) {
  FReadSide = std::move(read);
  FWriteSide = std::move(write);
  FState = Current();
}

TTaskHistory::TState TTaskHistory::Current() const {
  return {.VarCount = FVarCount.Value(),
          .LimitCount = FLimitCount.Value(),
          .ColCount = FGrid.ColCount(),
          .RowCount = FGrid.RowCount(),
          .Side = FReadSide ? FReadSide() : 0};
}

TTaskHistory::TMergeKey TTaskHistory::SpinKey(TSource source) const {
  // Qt tells of a focus move only after the spin edit losing the focus has handled it, so the number it
  // brings into range then still joins the typing before it.
  if (source == TSource::VarCount && FFocused == &FVarCount)
    return {.Kind = TMergeKey::VarCount, .Session = FFocusSession};
  if (source == TSource::LimitCount && FFocused == &FLimitCount)
    return {.Kind = TMergeKey::LimitCount, .Session = FFocusSession};
  return {};
}

void TTaskHistory::Record(TSource source, const std::function<void()>& change) {
  if (FRecording) {
    change();
    return;
  }
  const TMergeKey key = SpinKey(source);
  FState.Side = Current().Side;  // moved between steps, it is no step's change
  FGrid.HoldUpdates();
  const TScopeExit release([this] { FGrid.ReleaseUpdates(); });
  TCellChanges cells;
  FRecording = true;
  FGrid.SetChangeLog(&cells);
  // The log points at the local cells, so it is detached before they are moved away. The catch
  // runs this too, so a change cut short by an error can still be undone.
  const auto finish = [&] {
    FGrid.SetChangeLog(nullptr);
    FRecording = false;
    Push(key, std::move(cells));
  };
  try {
    change();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void TTaskHistory::KeepTyped(int col, int row, const QString& before, int session) {
  if (FRecording) return;  // already in the log of the change under way
  FState.Side = Current().Side;
  Push({.Kind = TMergeKey::Typed, .Session = session, .Col = col, .Row = row}, {{col, row, before}});
}

void TTaskHistory::Push(const TMergeKey& key, TCellChanges cells) {
  const TState before = FState;
  FState = Current();
  // A step that changes nothing would still cost the user the undone steps, which push deletes.
  if (cells.empty() && before == FState) return;
  FSteps.push(new TTaskStep(*this, key, before, FState, std::move(cells)));
}

void TTaskHistory::Forget() {
  FSteps.clear();
  FState = Current();
}

void TTaskHistory::Restore(const TState& state, TCellChanges& cells, bool backwards, bool side) {
  if (side && FWriteSide) FWriteSide(state.Side);
  FGrid.HoldUpdates();
  const TScopeExit release([this] { FGrid.ReleaseUpdates(); });
  {
    const QSignalBlocker blockVars(FVarCount);
    const QSignalBlocker blockLimits(FLimitCount);
    FVarCount.SetValue(state.VarCount);
    FLimitCount.SetValue(state.LimitCount);
  }
  FGrid.SetColCount(state.ColCount);
  FGrid.SetRowCount(state.RowCount);
  // Each swap leaves the replaced text in the step, so the same list serves the next call in the
  // opposite direction.
  const auto swap = [this](TCellChange& change) {
    QString now = FGrid.Cell(change.Col, change.Row);
    FGrid.SetCell(change.Col, change.Row, change.Text);
    change.Text = std::move(now);
  };
  if (backwards)
    std::for_each(cells.rbegin(), cells.rend(), swap);
  else
    std::for_each(cells.begin(), cells.end(), swap);
  FState = Current();
}
