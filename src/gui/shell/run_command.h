#pragma once
// Every command of the GUI runs through runCommand: an exception that ends the command
// is shown as the application's standard error message with the exception's text, and
// never leaves a Qt slot. The command's own clean-up (scope guards, destructors) runs
// before the message appears.

#include <QString>
#include <exception>
#include <functional>

// Runs `command`; returns false when it ended with an exception (already shown).
bool runCommand(const std::function<void()> &command);

// The text the error message shows for an exception.
QString exceptionText(const std::exception_ptr &exception);

// Shows the standard error message for the exception being handled. Never throws.
void showCurrentException() noexcept;
