// The desktop program: no command-line options, one main window.
#include "gui/shell/application.h"

int main(int argc, char *argv[])
{
    return runTarnVale(argc, argv);
}
