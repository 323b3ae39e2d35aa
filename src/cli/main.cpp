// tarnvale-cli: the program without a screen.
#include <cstdio>
#include <cstring>

static const char *const Usage =
    "Usage: tarnvale-cli run JOB.tvj\n"
    "       tarnvale-cli search [options] --pattern P FILE...\n"
    "       tarnvale-cli --help\n";

int main(int argc, char *argv[])
{
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    std::fputs(Usage, stderr);
    return 1;
}
