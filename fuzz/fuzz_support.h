#pragma once
// Shared pieces of the fuzz targets. Each target defines LLVMFuzzerTestOneInput; it
// is linked either with libFuzzer (a clang build with TARNVALE_FUZZ=ON) or with
// replay_main.cpp, which feeds it the saved inputs under tests/fixtures/fuzz/ on
// every test run.
//
// A target may end an input in one of the program's own errors (the user would see
// its message); anything else that escapes -- another exception, a crash, a hang, a
// sanitizer report, a broken promise checked with fuzz::require -- is a fault.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <functional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace fuzz {

// For LLVMFuzzerInitialize: makes libFuzzer try no input longer than `maxBytes` (and cut
// longer saved ones) unless the command line sets -max_len itself. Each target says
// why its cap loses nothing.
int capInputLength(int *argc, char ***argv, size_t maxBytes);

// Runs `body`, swallowing the program's own errors.
void expectOnlyProgramErrors(const std::function<void()> &body);

// Aborts (so libFuzzer keeps the input) when a promise of the code does not hold.
void require(bool condition, const char *what);

// A scratch folder for the whole run; it also serves as TMPDIR, so temporary index
// files land in it and a leaked one is visible. It lies in memory (/dev/shm) where the
// system has such a folder, so writing an input to a file costs no disk work.
class Scratch {
public:
    static Scratch &instance();
    // Writes `bytes` to <folder>/<name> (replacing it) and returns the path.
    QString write(const QString &name, const QByteArray &bytes);
    QString path(const QString &name) const;

private:
    Scratch();
    QTemporaryDir FFolder;
};

// Aborts when a temporary index file is left in the scratch folder.
void abortOnLeftIndexFiles();

// The first input byte picks a settings variant; the rest is the file.
struct SplitInput {
    quint8 variant = 0;
    QByteArray rest;
};
SplitInput splitInput(const uint8_t *data, size_t size);

// Takes typed values off the front of an input; reads past its end give zeros.
class InputReader {
public:
    InputReader(const uint8_t *data, size_t size)
        : FData(data)
        , FSize(size)
    {
    }
    quint8 byte();
    quint16 uint16();
    qint64 int64();
    // Up to `count` bytes.
    QByteArray take(size_t count);
    // Everything not taken yet.
    QByteArray rest();
    bool atEnd() const { return FPos >= FSize; }

private:
    const uint8_t *FData;
    size_t FSize;
    size_t FPos = 0;
};

} // namespace fuzz
