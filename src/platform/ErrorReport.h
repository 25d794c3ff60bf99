#pragma once

#include <QString>
#include <functional>

// The program's report of an error that its event handler did not catch itself.
//
// Every event handler runs its body through RunGuarded. An exception that leaves the body is shown in a
// message box (caption: the application display name, the error icon, OK only) and the program goes
// on; no exception ever unwinds through Qt's own frames.
void RunGuarded(const std::function<void()>& handlerBody) noexcept;

// The text of the box for an error's message: the message with a period appended when it is not empty
// and its last character sorts after the period.
QString ErrorReportText(const QString& message);
