/*
 * Turns the exception that ends a command into one message for the user: runCommand catches it,
 * showCurrentException picks up the exception in flight and exceptionText words it by its type.
 */
#include "gui/shell/run_command.h"

#include "core/common/errors.h"
#include "core/common/user_dialogue.h"
#include "gui/shell/dialogue_service.h"

#include <new>

QString exceptionText(const std::exception_ptr &exception)
{
    try {
        // Rethrowing gives access to the type behind the pointer, which must not be null. Handlers
        // run from specific to general, as bad_alloc is a std::exception too.
        std::rethrow_exception(exception);
    } catch (const Error &error) {
        return error.message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Out of memory.");
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error.");
    }
}

void showCurrentException() noexcept
{
    try {
        userDialogue().error(exceptionText(std::current_exception()));
    } catch (...) {
        // Nothing is left to tell the user with.
    }
}

bool runCommand(const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (...) {
        showCurrentException();
        return false;
    }
}
