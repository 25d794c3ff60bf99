#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Also when ctest lists the tests, which it does without the tests' environment.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
