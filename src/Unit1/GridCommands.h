#pragma once
// The grid's block commands as the task window carries them out: a paste from the clipboard and the
// emptying of a selection (Delete, Backspace, cut), each one step of the task's history.

#include <QObject>
#include <QRect>

class TSpinEdit;
class TStatusText;
class TStringGrid;
class TTaskHistory;

class TGridCommands : public QObject {
  Q_OBJECT

 public:
  TGridCommands(TStringGrid& grid, TSpinEdit& varCount, TSpinEdit& limitCount, TStatusText& status,
                TTaskHistory& history, QObject* parent);

 private:
  void Clear(const QRect& block);
  // Pastes the clipboard's block from the current cell right and down. Numbers take the locale's decimal
  // separator. A block shaped as a whole task pasted at the first data cell sets both counts first; any
  // other block is cut at the grid's edge, and the status bar tells how much of it was pasted.
  void Paste();

  TStringGrid& FGrid;
  TSpinEdit& FVarCount;
  TSpinEdit& FLimitCount;
  TStatusText& FStatus;
  TTaskHistory& FHistory;
};
