#pragma once
// Shared pieces of the fuzz targets. Each target defines LLVMFuzzerTestOneInput; it
// is linked either with libFuzzer (a clang build with TARNVALE_FUZZ=ON) or with
// replay_main.cpp, which feeds it the saved inputs under tests/fixtures/fuzz/ on
// every test run.
//
// A target may end an input in one of the program's own errors (the user would see
// its message); anything else that escapes -- another exception, a crash, a hang, a
// sanitizer report -- is a fault.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <functional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fuzz {

// Runs `body`, swallowing the program's own errors.
void expectOnlyProgramErrors(const std::function<void()> &body);

// A scratch folder for the whole run; it also serves as TMPDIR, so temporary index
// files land in it and a leaked one is visible.
class Scratch {
public:
    static Scratch &instance();
    // Writes `bytes` to <folder>/<name> (replacing it) and returns the path.
    QString write(const QString &name, const QByteArray &bytes);

private:
    Scratch();
    QTemporaryDir FFolder;
};

// The first input byte picks a settings variant; the rest is the file.
struct SplitInput {
    quint8 variant = 0;
    QByteArray rest;
};
SplitInput splitInput(const uint8_t *data, size_t size);

} // namespace fuzz
