#pragma once
// The user guide: a Russian HTML page built into the program and read in a window of its own, beside the
// task rather than over it, and left open while the user works.

#include <QDialog>

class QTextBrowser;

// Where the guide lives among the program's resources.
inline constexpr char kUserGuideSource[] = "qrc:/guide/guide.html";

class THelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent);

  // Shows the window, in front, at the section named by `anchor` (a name from the guide's contents, such
  // as "files"), or where the reader left it when none is named.
  void ShowTopic(const QString& anchor = {});

  QTextBrowser* const Browser;
};

// The one guide window of `owner`'s window, made on first use and owned by that window; shown at `anchor`.
THelpWindow* ShowUserGuide(QWidget* owner, const QString& anchor = {});
