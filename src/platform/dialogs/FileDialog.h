#pragma once
// The open and save file dialogs of the main window. A dialog keeps its settings and the file name last
// confirmed in it; the question itself goes to a chooser, which is a real Qt file dialog in the program and
// a scripted answer in tests (no test ever waits on a modal dialog).

#include <QString>
#include <optional>

class QWidget;

enum class TFileDialogKind { Open, Save };

// What a dialog asks: shown to the chooser each time the dialog executes.
struct TFileDialogRequest {
  TFileDialogKind Kind;
  QString Title;
  QString Filter;      // "shown name|pattern|shown name|pattern..."
  QString DefaultExt;  // without the dot
  QString FileName;    // preset in the name box
};

class TFileChooser {
 public:
  virtual ~TFileChooser() = default;
  // The confirmed file name, or nothing when the user cancels.
  virtual std::optional<QString> Choose(QWidget* parent, const TFileDialogRequest& request) = 0;
};

// Asks with QFileDialog: the open dialog wants an existing file, the save dialog confirms replacing one and
// refuses a read-only file.
class TQtFileChooser final : public TFileChooser {
 public:
  std::optional<QString> Choose(QWidget* parent, const TFileDialogRequest& request) override;
};

class TFileDialog {
 public:
  TFileDialog(TFileDialogKind kind, QString filter, QString defaultExt);

  // Shows the dialog; on confirmation FileName becomes the chosen name, with the default extension
  // appended when it has none and no file of that name exists. Cancelling changes nothing.
  bool Execute(QWidget* parent, TFileChooser& chooser);

  QString Title;
  QString FileName;

 private:
  TFileDialogKind FKind;
  QString FFilter;
  QString FDefaultExt;
};

// "Lintabo файлы|*.ltb|Все файлы|*.*" -> "Lintabo файлы (*.ltb);;Все файлы (*)"
QString QtNameFilters(const QString& filter);
