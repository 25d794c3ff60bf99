#include "GridDelegate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPersistentModelIndex>
#include <limits>
#include <memory>

#include "UndoKeys.h"

TGridDelegate::TGridDelegate(TGridEditorHooks hooks, QObject* parent)
    : QStyledItemDelegate(parent), FHooks(std::move(hooks)) {}

QWidget* TGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  // A cell may hold a text longer than a line edit's default limit; opening the editor must not cut it.
  editor->setMaxLength(std::numeric_limits<int>::max());
  const QPersistentModelIndex cell(index);
  const int session = ++FSession;
  connect(editor, &QLineEdit::textChanged, editor, [this, cell, session](const QString& text) {
    if (cell.isValid()) FHooks.Typed(cell, text, session);
  });
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor, &QWidget::customContextMenuRequested, editor,
          [this, editor](const QPoint& at) { ShowEditorMenu(*editor, at); });
  return editor;
}

void TGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // Each keystroke written to the cell comes back here from the view; setting the same text again
  // would move the cursor to the end.
  const auto* line = qobject_cast<QLineEdit*>(editor);
  if (line && line->text() == index.data(Qt::EditRole).toString()) return;
  QStyledItemDelegate::setEditorData(editor, index);
}

bool TGridDelegate::eventFilter(QObject* editor, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        key->modifiers().testFlag(Qt::ControlModifier))
      return false;
  }
  if (event->type() == QEvent::ShortcutOverride && IsUndoOrRedoKey(*static_cast<QKeyEvent*>(event)))
    return true;  // left unaccepted, so the window's shortcut takes the key
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (line && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
    return Paste(*line);
  return QStyledItemDelegate::eventFilter(editor, event);
}

bool TGridDelegate::Paste(QLineEdit& line) const {
  QString text = QGuiApplication::clipboard()->text();
  // Spreadsheets end even a single cell with a line break; that one is not part of the value.
  const qsizetype lineBreak = text.endsWith(QStringLiteral("\r\n")) ? 2 : text.endsWith(u'\n') ? 1 : 0;
  text.chop(lineBreak);
  if (text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r')) {
    FHooks.PasteBlock();
    return true;
  }
  if (lineBreak > 0) {
    line.insert(text);
    return true;
  }
  return false;
}

// The editor's own menu, with its paste going the way Ctrl+V goes.
void TGridDelegate::ShowEditorMenu(QLineEdit& line, const QPoint& at) const {
  const std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
  // Qt names the menu's actions by their texts only, each ending with its key after a tab.
  const QString pasteKey = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions()) {
    if (!action->text().endsWith(pasteKey)) continue;
    action->disconnect();
    connect(action, &QAction::triggered, &line, [this, &line] {
      if (!Paste(line)) line.paste();
    });
  }
  menu->exec(line.mapToGlobal(at));
}
