#pragma once

#include <QLineEdit>
#include <QStyledItemDelegate>
#include <functional>

// What the cell editor hands back to its grid.
struct TGridEditorHooks {
  // Each change typed into the editor; `session` is the same for all changes of one opening of an editor.
  std::function<void(const QModelIndex& cell, const QString& text, int session)> Typed;
  // A paste of a block of cells (a text with tabs or line breaks) into the editor: the grid takes it.
  std::function<void()> PasteBlock;
};

// The in-place cell editor of a string grid. Every change typed into it is handed on at once, so whoever
// reads the grid while the editor is open sees the text as it stands. The editor keeps no undo of its own:
// the undo and redo keys go on to the window.
class TGridDelegate : public QStyledItemDelegate {
 public:
  TGridDelegate(TGridEditorHooks hooks, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 protected:
  // Leaves Ctrl+Tab and Ctrl+Shift+Tab to the grid, which moves the focus out with them; passes the undo
  // keys to the window and a pasted block to the grid.
  bool eventFilter(QObject* editor, QEvent* event) override;

 private:
  // A paste into the editor, from Ctrl+V or its menu: a block goes to the grid, a single value that ends
  // with a line break goes in without it. False when the editor's own paste is to do it.
  bool Paste(QLineEdit& line) const;
  void ShowEditorMenu(QLineEdit& line, const QPoint& at) const;

  TGridEditorHooks FHooks;
  mutable int FSession = 0;
};
