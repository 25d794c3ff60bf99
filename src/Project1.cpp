// Lintabo: the program entry. lintabo [FILE] opens the window, with FILE opened as the Open command would.

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <span>
#include <variant>

#include "FontSubstitutes.h"
#include "ProgramArguments.h"
#include "QtTranslations.h"
#include "Unit1.h"
#include "about.h"

int main(int argc, char** argv) {
  const auto parsed = ParseProgramArguments(std::span<const char* const>(argv + 1, argv + argc));
  if (const auto* print = std::get_if<TPrintAndExit>(&parsed)) {
    std::fputs(print->Text.c_str(), print->ExitCode == 0 ? stdout : stderr);
    return print->ExitCode;
  }
  const TStartWindow& start = std::get<TStartWindow>(parsed);

  // Only the program name reaches Qt, so no argument can change what the program does.
  int argumentCount = 1;
  QApplication application(argumentCount, argv);
  // The application title; message boxes of the error report carry it as their caption.
  QApplication::setApplicationName(QStringLiteral("Симплекс-метод линейного программирования"));
  // Names the desktop entry, so that a Wayland shell shows the window under the program's own name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(LINTABO_APP_ID));

  InstallFontSubstitutes();
  InstallQtTranslations(application);

  TfrmMain frmMain;
  TAboutBox AboutBox(&frmMain);
  frmMain.SetAboutBox(&AboutBox);
  // As if the name had been confirmed in the Open (or Import) dialog, which gives full paths.
  if (start.File) frmMain.OpenFile(QFileInfo(QString::fromLocal8Bit(*start.File)).absoluteFilePath());
  frmMain.show();
  return QApplication::exec();
}
