#pragma once
// The About box: names the program, its version and its licence, credits its makers and links to the user
// guide.
// Created hidden once at start-up and shown modally from the Help menu for as long as the program runs.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TLinkLabel;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  // Centres the box on the screen at its first showing; later showings keep the place it was closed at.
  void setVisible(bool visible) override;

  QFrame* const Panel1;
  QLabel* const ProductName;
  QLabel* const Version;
  QLabel* const Label2;
  QLabel* const Label4;
  QLabel* const Label3;
  QLabel* const Label5;
  QLabel* const Comments;
  TLinkLabel* const Label1;
  QLabel* const License;
  QPushButton* const OKButton;

 public slots:
  void OKButtonClick();
  // Closes the box and opens the user guide: the guide is read beside the task, which a modal box would
  // keep out of reach.
  void Label1Click();

 protected:
  // Escape does not close the box: it has no cancel button, only OK (Enter) and the title bar's close button.
  void keyPressEvent(QKeyEvent* event) override;
};
