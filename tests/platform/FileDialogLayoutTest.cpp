/*
 * Opens the real file dialog on a temporary folder and measures the columns of its detail view.
 * Choose blocks until the dialog is closed, so a timer set beforehand does the measuring from
 * within the dialog's event loop and then rejects it. The sizes travel through local variables to
 * the checks at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "FileDialog.h"

namespace {

// The open dialog's detail view shows a whole date and leaves room for the scroll bar of a long folder,
// so that no column is cut at the right edge.
TEST(FileDialogLayout, DetailColumnsShowWholeDatesWithinTheView) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile file(folder.filePath(QStringLiteral("task.ltb")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  // With these zeros the date check fails if the measuring never took place, as 0 is not greater
  // than 0.
  int dateWidth = 0;
  int needed = 0;
  int columnsWidth = 0;
  int room = 0;
  // The captured references stay valid because Choose does not return before the dialog is closed.
  QTimer::singleShot(300, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    const QHeaderView& header = *view->header();
    // Section 3 of Qt's file system model is the modification date.
    dateWidth = header.sectionSize(3);
    needed = view->fontMetrics().horizontalAdvance(
        QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59)), QLocale::ShortFormat));
    for (int column = 0; column < header.count(); ++column)
      if (!header.isSectionHidden(column)) columnsWidth += header.sectionSize(column);
    // A visible scroll bar has already taken its width from the viewport; a hidden one is
    // subtracted here. A viewport of 500 with a hidden bar of 14 leaves 486.
    room = view->viewport()->width() -
           (view->verticalScrollBar()->isVisible() ? 0 : view->verticalScrollBar()->sizeHint().width());
    dialog->reject();
  });
  TQtFileChooser chooser;
  EXPECT_FALSE(chooser.Choose(nullptr, {TFileDialogKind::Open, QStringLiteral("Открыть"),
                                        QStringLiteral("Lintabo файлы|*.ltb"), QStringLiteral("ltb"),
                                        folder.filePath(QStringLiteral("task.ltb"))}));
  EXPECT_GT(dateWidth, needed);
  EXPECT_LE(columnsWidth, room);
}

}  // namespace
