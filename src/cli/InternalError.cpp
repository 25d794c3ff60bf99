/*
 * Runs an action and turns any C++ exception leaving it into a prefixed message; normal completion
 * gives no value.
 */
#include "InternalError.h"

#include <exception>

std::optional<QString> InternalErrorOf(const std::function<void()>& action) {
  const QString prefix = QStringLiteral("Внутренняя ошибка программы: ");
  try {
    action();
  } catch (const std::exception& error) {
    return prefix + QString::fromUtf8(error.what());
  } catch (...) {
    return prefix + QStringLiteral("Unknown error");
  }
  return std::nullopt;
}
