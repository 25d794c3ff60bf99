/*
 * Builds the undo and redo key sequences and matches a key event against them by exact key and
 * modifiers.
 */
#include "UndoKeys.h"

#include <QKeyEvent>

QList<QKeySequence> UndoKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_Z)}; }

QList<QKeySequence> RedoKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

bool IsUndoOrRedoKey(const QKeyEvent& event) {
  const QKeySequence pressed(event.keyCombination());
  return UndoKeys().contains(pressed) || RedoKeys().contains(pressed);
}
