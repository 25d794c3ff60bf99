#pragma once
// The history of changes to the task, for undo and redo: every change to the grid's texts, to its size and
// to the two spin edits. A step keeps only the cells its change touched (see TCellChange), so a step over a
// full grid costs what the change itself cost. Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, in the grid
// (its cell editor included) and in the spin edits.

#include <QObject>
#include <QUndoStack>
#include <functional>

#include "CellChange.h"

class QWidget;
class TSpinEdit;
class TStringGrid;

class TTaskHistory : public QObject {
  Q_OBJECT

 public:
  // Where a change comes from. Changes of one spin edit that follow each other while it keeps the focus
  // are one step, so a number typed digit by digit (laying the grid out for each) is undone at once.
  enum class TSource { Command, VarCount, LimitCount };

  TTaskHistory(TStringGrid& grid, TSpinEdit& varCount, TSpinEdit& limitCount, QObject* parent);

  // Runs `change` and keeps what it did as one step, also when it ends by an error. A change run inside
  // another belongs to the outer one. Texts typed into a cell editor are kept without being asked for: one
  // step for each opening of the editor.
  void Record(TSource source, const std::function<void()>& change);
  // Drops every step: the task as it stands is where the history starts.
  void Forget();
  // The task as it stands is the one in its file: the history is clean until the next change.
  void MarkSaved() { FSteps.setClean(); }
  // A state kept beside the grid that a step brings back only where its own change moved it: the integer
  // box, which is not in the history, says "all whole" or "none" only while no column carries a mark.
  void SetSideState(std::function<int()> read, std::function<void(int)> write);
  const QUndoStack& Steps() const { return FSteps; }

 private:
  friend class TTaskStep;

  struct TState {
    int VarCount;
    int LimitCount;
    int ColCount;
    int RowCount;
    int Side;
    bool operator==(const TState&) const = default;
  };
  // What lets a step take in the next one.
  struct TMergeKey {
    enum { None, Typed, VarCount, LimitCount } Kind = None;
    int Session = 0;
    int Col = 0;
    int Row = 0;
    bool operator==(const TMergeKey&) const = default;
  };

  TState Current() const;
  TMergeKey SpinKey(TSource source) const;
  void Push(const TMergeKey& key, TCellChanges cells);
  void KeepTyped(int col, int row, const QString& before, int session);
  void AddKeys(QWidget& scope);
  // Brings back a state: the spin edits without their change handlers (which would lay the grid out
  // anew), the grid's size, then the cells, swapped one by one in the order that undoes or redoes them.
  void Restore(const TState& state, TCellChanges& cells, bool backwards, bool side);

  TStringGrid& FGrid;
  TSpinEdit& FVarCount;
  TSpinEdit& FLimitCount;
  std::function<int()> FReadSide;
  std::function<void(int)> FWriteSide;
  QUndoStack FSteps;
  TState FState;  // as the last step left it
  bool FRecording = false;
  int FFocusSession = 0;
  QWidget* FFocused = nullptr;
};
