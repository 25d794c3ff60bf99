#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

// Keyboard tests need their window shown and active, as a user's would be.
inline void ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}
