#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Симплекс-метод линейного программирования"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
