#include "FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <utility>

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
