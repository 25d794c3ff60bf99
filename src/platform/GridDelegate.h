#pragma once

#include <QStyledItemDelegate>

// The in-place cell editor of a string grid. Every change typed into it is written to the cell at once,
// so whoever reads the grid while the editor is open sees the text as it stands.
class TGridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 protected:
  // Leaves Ctrl+Tab and Ctrl+Shift+Tab to the grid, which moves the focus out with them.
  bool eventFilter(QObject* object, QEvent* event) override;
};
