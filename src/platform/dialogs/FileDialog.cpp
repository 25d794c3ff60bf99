#include "FileDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <utility>

namespace {

// Qt's own dialog opens too small for its Russian texts: names, sizes and dates come out cut short.
constexpr QSize kRoomyDialog(760, 480);

// Widens the detail view's columns to what their texts need, the name column taking the room left over.
// Done once the dialog is shown, when the view's width is known.
void FitDetailColumns(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (view == nullptr) return;
  QHeaderView& header = *view->header();
  const QFontMetrics metrics(view->font());
  const int padding = 2 * metrics.averageCharWidth() + view->iconSize().width() / 2;
  // The model's texts: sizes such as "999,9 КиБ", the type of a folder, a date in the system's short form.
  const QString samples[] = {
      QStringLiteral("9999,9 КиБ"), QCoreApplication::translate("QAbstractFileIconProvider", "Folder"),
      QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59)), QLocale::ShortFormat)};
  int others = 0;
  for (int column = 1; column <= 3 && column < header.count(); ++column) {
    header.resizeSection(column,
                         std::max(header.sectionSize(column),
                                  metrics.horizontalAdvance(samples[column - 1]) + padding));
    others += header.sectionSize(column);
  }
  // The scroll bar of a long folder shows only once the folder is read: its room is kept free from the start.
  const QScrollBar& scrollBar = *view->verticalScrollBar();
  const int room = view->viewport()->width() - (scrollBar.isVisible() ? 0 : scrollBar.sizeHint().width());
  header.resizeSection(0, std::max(metrics.averageCharWidth() * 16, room - others));
}

}  // namespace

TFileDialog::TFileDialog(TFileDialogKind kind, QString filter, QString defaultExt)
    : FKind(kind), FFilter(std::move(filter)), FDefaultExt(std::move(defaultExt)) {}

bool TFileDialog::Execute(QWidget* parent, TFileChooser& chooser) {
  const auto chosen = chooser.Choose(parent, {FKind, Title, FFilter, FDefaultExt, FileName});
  if (!chosen || chosen->isEmpty()) return false;
  FileName = *chosen;
  // A file named without an extension is taken as it is when it exists.
  const QFileInfo info(FileName);
  if (info.suffix().isEmpty() && !FileName.endsWith(u'.') && !info.exists()) FileName += u'.' + FDefaultExt;
  return true;
}

QString QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // "*.*" means every file where it comes from; here it would leave out the names without a dot.
    const QString pattern = parts[i + 1] == QStringLiteral("*.*") ? QStringLiteral("*") : parts[i + 1];
    filters << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
  }
  return filters.join(QStringLiteral(";;"));
}

std::optional<QString> TQtFileChooser::Choose(QWidget* parent, const TFileDialogRequest& request) {
  QFileDialog dialog(parent, request.Title);
  dialog.setNameFilter(QtNameFilters(request.Filter));
  dialog.setSizeGripEnabled(true);
  dialog.resize(dialog.size().expandedTo(kRoomyDialog));
  QTimer::singleShot(0, &dialog, [&dialog] { FitDetailColumns(dialog); });
  if (request.Kind == TFileDialogKind::Open) {
    // No default suffix here: the dialog would add it to the name of an existing file without one and
    // then refuse the name. Execute adds it only to a name that does not exist.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    // Added before the dialog asks whether to replace a file, so that it asks about the right one.
    dialog.setDefaultSuffix(request.DefaultExt);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const QString name = dialog.selectedFiles().constFirst();
    const QFileInfo info(name);
    if (request.Kind == TFileDialogKind::Save && info.exists() && !info.isWritable()) {
      QMessageBox::warning(&dialog, request.Title,
                           QStringLiteral("Файл %1 доступен только для чтения.").arg(name));
      continue;
    }
    return name;
  }
  return std::nullopt;
}
