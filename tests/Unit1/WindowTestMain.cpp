/*
 * Sets Qt's platform and scale variables before the application object exists, because Qt reads
 * them while constructing it, then runs the registered tests and returns their result.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "FontSubstitutes.h"

int main(int argc, char** argv) {
#ifdef LINTABO_TEST_SCREEN
  // A screen of the test's own, and its scale.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LINTABO_TEST_SCREEN);
  qputenv("QT_SCALE_FACTOR", LINTABO_TEST_SCALE);
#else
  qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Симплекс-метод линейного программирования"));
  InstallFontSubstitutes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
