// The desktop program: no command-line options, one main window.
#include "core/common/ending_signals.h"
#include "core/common/memory_reuse.h"
#include "core/common/private_folder.h"
#include "gui/shell/application.h"

int main(int argc, char *argv[])
{
    EndOnSignals();
    keepFreedMemoryForReuse();
    RemoveFoldersOfEndedProcesses();
    return runTarnVale(argc, argv);
}
