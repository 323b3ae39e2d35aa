#include "gui/shell/app_printer.h"

#include <QPrinter>

QPrinter &appPrinter()
{
    // Never destroyed: a printer must not outlive the application object, and static
    // destruction would run after it.
    static QPrinter *printer = new QPrinter;
    return *printer;
}
