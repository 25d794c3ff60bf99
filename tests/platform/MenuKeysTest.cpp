/*
 * Checks that F10 and a lone Alt move the focus from an edit field to the menu bar, and that
 * Escape brings it back. The fixture builds a window with two menus, enables the keys and gives
 * the focus to the edit, where each test key is sent.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include "MenuKeys.h"
#include "ShowActive.h"

namespace {

class MenuKeys : public testing::TestWithParam<Qt::Key> {
 protected:
  void SetUp() override {
    file = window.menuBar()->addMenu(QStringLiteral("Файл"));
    file->addAction(QStringLiteral("Выход"));
    window.menuBar()->addMenu(QStringLiteral("Справка"));
    // The window takes ownership of the edit as its central widget.
    window.setCentralWidget(edit = new QLineEdit);
    EnableMenuKeys(window.menuBar());
    ShowActive(window);
    edit->setFocus();
  }

  QMainWindow window;
  QMenu* file = nullptr;
  QLineEdit* edit = nullptr;
};

TEST_P(MenuKeys, PutTheFocusOnTheFirstMenuTitle) {
  QTest::keyClick(edit, GetParam());
  EXPECT_EQ(QApplication::focusWidget(), window.menuBar());
  EXPECT_EQ(window.menuBar()->activeAction(), file->menuAction());
  EXPECT_FALSE(file->isVisible());  // highlighted, not opened
  QTest::keyClick(window.menuBar(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), edit);
  // The keys must leave no character behind in the edit.
  EXPECT_EQ(edit->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeys, testing::Values(Qt::Key_F10, Qt::Key_Alt),
                         [](const testing::TestParamInfo<Qt::Key>& info) {
                           // Without this the tests would be named by index.
                           return info.param == Qt::Key_F10 ? "F10" : "LoneAlt";
                         });

}  // namespace
