#pragma once
// The keys of a window's undo and redo. Line edits take them for their own text unless told not to.

#include <QKeySequence>
#include <QList>

class QKeyEvent;

QList<QKeySequence> UndoKeys();  // Ctrl+Z
QList<QKeySequence> RedoKeys();  // Ctrl+Y, Ctrl+Shift+Z
bool IsUndoOrRedoKey(const QKeyEvent& event);
