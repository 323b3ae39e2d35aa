// The desktop program: no command-line options, one main window.
#include "core/common/memory_reuse.h"
#include "gui/shell/application.h"

int main(int argc, char *argv[])
{
    keepFreedMemoryForReuse();
    return runTarnVale(argc, argv);
}
