// Lintabo: the program entry. It takes no command-line arguments.

#include <QApplication>

#include "FontSubstitutes.h"
#include "QtTranslations.h"
#include "Unit1.h"
#include "about.h"

int main(int, char** argv) {
  // Only the program name reaches Qt, so no argument can change what the program does.
  int argumentCount = 1;
  QApplication application(argumentCount, argv);
  // The application title; message boxes of the error report carry it as their caption.
  QApplication::setApplicationName(QStringLiteral("Симплекс-метод линейного программирования"));

  InstallFontSubstitutes();
  InstallQtTranslations(application);

  TfrmMain frmMain;
  TAboutBox AboutBox(&frmMain);
  frmMain.SetAboutBox(&AboutBox);
  frmMain.show();
  return QApplication::exec();
}
