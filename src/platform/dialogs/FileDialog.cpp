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
  if (QFileInfo(FileName).suffix().isEmpty() && !FileName.endsWith(u'.')) FileName += u'.' + FDefaultExt;
  return true;
}

QString QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
  return filters.join(QStringLiteral(";;"));
}

std::optional<QString> TQtFileChooser::Choose(QWidget* parent, const TFileDialogRequest& request) {
  QFileDialog dialog(parent, request.Title);
  dialog.setNameFilter(QtNameFilters(request.Filter));
  dialog.setDefaultSuffix(request.DefaultExt);
  dialog.setSizeGripEnabled(true);
  if (request.Kind == TFileDialogKind::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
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
