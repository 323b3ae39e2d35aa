#pragma once
// TPrivateFolder: the folder where this process keeps its temporary files (the index
// files of the corpus, the command-line tool's copy of the settings):
//
//     <tmp>/Tarnvale-<uid>/<pid>-<token>/
//
// <tmp> is the system temporary folder (TMPDIR honoured). The user folder
// "Tarnvale-<uid>" is the user's alone: it is made with mode 0700 and, before every
// use, checked to be a real folder (not a link) owned by the user that no one else may
// enter. One that is not is never used: FileError names it.
//
// Each process has a subfolder of its own, locked (flock) for as long as it lives; the
// system drops the lock however the process ends. Whoever makes a subfolder first
// removes every subfolder whose lock it can take, the files of processes that are no
// longer running (RemoveFoldersOfEndedProcesses does the same at start).
//
// Files are made and opened again relative to the subfolder's handle, with O_NOFOLLOW,
// never by a path someone could have replaced. The folder holds two handles (the
// subfolder, kept open with its lock, and none per file), so open handles never grow
// with the corpus.
//
// Lifetime: current() hands out shared references; the folder for the present TMPDIR
// stays until the process ends, one for a TMPDIR no longer in force goes with its last
// reference. A folder that goes removes everything in it. EndProcess() removes every
// folder of the process at once (a signal, a closed pipe) and ends it.
//
// Thread-safe: files may be made from any thread.

#include <QString>
#include <memory>

class TPrivateFolder {
public:
    // The folder for the current temporary folder, made when missing or gone. Throws
    // FileError when the user folder cannot be made or must not be used.
    static std::shared_ptr<TPrivateFolder> current();

    ~TPrivateFolder();
    TPrivateFolder(const TPrivateFolder &) = delete;
    TPrivateFolder &operator=(const TPrivateFolder &) = delete;

    // The folder's path, for messages and for files that are opened by name.
    const QString &path() const { return FPath; }
    QString filePath(const QString &name) const { return FPath + u'/' + name; }

    // Makes a new empty file named <random><suffix>, open for reading and writing;
    // returns its handle (the caller closes it) and sets `name`. Throws FileError.
    int createFile(const QString &suffix, QString &name);
    // Opens the file `name` of this folder (flags as open(2), O_NOFOLLOW and
    // O_CLOEXEC added); -1 with errno set when it cannot.
    int openFile(const QString &name, int flags) const;
    void removeFile(const QString &name) const noexcept;
    // Gives the open file `handle` (a file elsewhere on the same file system) a new
    // name <random><suffix> in this folder and sets `name`; false when it cannot
    // (another file system, a system without /proc).
    bool linkFile(int handle, const QString &suffix, QString &name);
    // Makes a new subfolder <prefix><random> (mode 0700) and returns its path; it goes
    // with the folder unless removed before. Throws FileError.
    QString createSubfolder(const QString &prefix);
    // Removes a subfolder made by createSubfolder (its path) with what it holds.
    void removeSubfolder(const QString &path) const noexcept;

private:
    TPrivateFolder(QString userFolder, QString path, int handle);
    friend struct PrivateFolders;

    QString FUserFolder;
    QString FPath;
    int FHandle;  // the subfolder, open and locked
};

// Opens the folder `path` (made, mode 0700, when missing and `make` is set) and
// checks it as the user folder is checked: a real folder of this user's that no one
// else may enter. Returns its handle (the caller closes it), or -1 when it is missing
// and not to be made. Throws FileError when it must not be used.
int OpenOwnFolder(const QString &path, bool make);

// Removes the subfolders of processes no longer running from the user folder of the
// current temporary folder, when there is one to be used, and the user folder when
// that leaves it empty. Never throws.
void RemoveFoldersOfEndedProcesses() noexcept;

// Removes every private folder of this process (and the user folder when that is left
// empty). Files are no longer made afterwards. Never throws.
void RemovePrivateFolders() noexcept;

// RemovePrivateFolders, then ends the process at once with `status`.
[[noreturn]] void EndProcess(int status) noexcept;
