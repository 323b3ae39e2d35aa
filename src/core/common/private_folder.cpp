#include "core/common/private_folder.h"

#include "core/common/errors.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kTokenLength = 8;
// Subfolders of a private folder hold files, not further folders.
constexpr int kRemovedDepth = 2;

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Letters and digits the system's random source gives: names no one can foresee.
QString randomToken()
{
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::array<quint32, kTokenLength> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    QString token;
    for (const quint32 r : random)
        token += QLatin1Char(kChars[r % (sizeof(kChars) - 1)]);
    return token;
}

bool isProcessFolderName(const char *name)
{
    const char *at = name;
    while (*at >= '0' && *at <= '9')
        ++at;
    if (at == name || *at != '-')
        return false;
    return std::strlen(at + 1) == size_t(kTokenLength);
}

QString userFolderPath()
{
    return QDir::tempPath() + QStringLiteral("/Tarnvale-") + QString::number(geteuid());
}

FileError unusable(const QString &folder, const QString &reason)
{
    return FileError(QStringLiteral("cannot use the folder %1 for temporary files: %2").arg(folder, reason));
}

// The user folder, opened and checked: a real folder of this user's that no one else
// may enter. Made when missing and `make` is set; -1 when missing otherwise.
int openUserFolder(const QString &path, bool make)
{
    const QByteArray native = QFile::encodeName(path);
    int folder = -1;
    // Another run that ends removes the folder when it is empty, also between the two
    // steps here: it is made again.
    for (int attempt = 0;; ++attempt) {
        if (make && mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            throw FileError::cannot(QStringLiteral("create folder"), path, reasonOf(errno));
        folder = open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder >= 0 || errno != ENOENT || !make || attempt == 100)
            break;
    }
    if (folder < 0) {
        if (errno == ENOENT && !make)
            return -1;
        if (errno == ENOTDIR || errno == ELOOP)
            throw unusable(path, QStringLiteral("it is not a folder"));
        throw FileError::cannot(QStringLiteral("open folder"), path, reasonOf(errno));
    }
    auto closeIt = qScopeGuard([folder] { close(folder); });
    struct stat status {};
    if (fstat(folder, &status) != 0)
        throw FileError::cannot(QStringLiteral("open folder"), path, reasonOf(errno));
    if (status.st_uid != geteuid())
        throw unusable(path, QStringLiteral("it belongs to another user"));
    if ((status.st_mode & 077) != 0)
        throw unusable(path, QStringLiteral("other users may enter it (mode %1)")
                                 .arg(status.st_mode & 0777, 3, 8, QLatin1Char('0')));
    closeIt.dismiss();
    return folder;
}

// A listing of the folder open as `folder`, on a handle of its own (closedir closes
// it); null when none can be had.
DIR *listingOf(int folder) noexcept
{
    const int listed = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listed < 0)
        return nullptr;
    DIR *entries = fdopendir(listed);
    if (!entries)
        close(listed);
    return entries;
}

// Removes what the folder `folder` holds, subfolders `depth` deep.
void removeContents(int folder, int depth) noexcept
{
    DIR *entries = listingOf(folder);
    if (!entries)
        return;
    // Entries removed while listing may hide others from the same pass.
    for (bool removed = true; removed;) {
        removed = false;
        rewinddir(entries);
        while (const dirent *entry = readdir(entries)) {
            const char *name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                continue;
            if (unlinkat(folder, name, 0) == 0) {
                removed = true;
                continue;
            }
            if ((errno != EISDIR && errno != EPERM) || depth == 0)
                continue;
            const int sub = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) {
                removeContents(sub, depth - 1);
                close(sub);
            }
            removed = unlinkat(folder, name, AT_REMOVEDIR) == 0 || removed;
        }
    }
    closedir(entries);
}

// Removes the subfolders of the user folder whose process has ended: their lock is
// free. The caller holds the user folder's lock, so none is being made meanwhile.
void removeEndedIn(int userFolder) noexcept
{
    DIR *entries = listingOf(userFolder);
    if (!entries)
        return;
    std::vector<QByteArray> ended;
    while (const dirent *entry = readdir(entries)) {
        if (!isProcessFolderName(entry->d_name))
            continue;
        const int sub = openat(userFolder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0)
            continue;
        if (flock(sub, LOCK_EX | LOCK_NB) == 0) {
            removeContents(sub, kRemovedDepth);
            ended.emplace_back(entry->d_name);
        }
        close(sub);
    }
    closedir(entries);
    for (const QByteArray &name : ended)
        unlinkat(userFolder, name.constData(), AT_REMOVEDIR);
}

// Removes the user folder at `path` when it is empty and still the folder `locked`
// (opened from that path, and locked) is. The lock guards the folder that was opened:
// had another process removed it while we waited for the lock and a third made the
// folder again, the path would name a new folder whose maker holds its lock, about to
// make its subfolder in it.
void removeUserFolderIfEmpty(int locked, const QString &path) noexcept
{
    const QByteArray native = QFile::encodeName(path);
    struct stat held {}, named {};
    if (fstat(locked, &held) == 0 && held.st_nlink > 0 && lstat(native.constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
        rmdir(native.constData());  // fails while any process has a folder in it
}

} // namespace

// Every private folder of the process. Never destroyed: a signal may end the process
// while static objects are being destroyed.
struct PrivateFolders {
    std::mutex mutex;
    bool ended = false;
    std::shared_ptr<TPrivateFolder> current;
    std::vector<TPrivateFolder *> live;

    static PrivateFolders &instance()
    {
        static PrivateFolders *folders = new PrivateFolders;
        return *folders;
    }

    // The caller holds `mutex`.
    void removeAll() noexcept
    {
        ended = true;
        QStringList userFolders;
        for (TPrivateFolder *folder : live) {
            removeContents(folder->FHandle, kRemovedDepth);
            rmdir(QFile::encodeName(folder->FPath).constData());
            if (!userFolders.contains(folder->FUserFolder))
                userFolders.append(folder->FUserFolder);
        }
        // The user folder goes once no process has a folder in it.
        for (const QString &path : userFolders) {
            try {
                const int userFolder = openUserFolder(path, false);
                if (userFolder >= 0 && flock(userFolder, LOCK_EX) == 0)
                    removeUserFolderIfEmpty(userFolder, path);
                if (userFolder >= 0)
                    close(userFolder);
            } catch (const Error &) {
                // Not ours to remove.
            }
        }
    }

    // A subfolder of the user folder for this process, locked; null when the user
    // folder was removed before it was locked. The caller holds `mutex`;
    // `userFolder` is open and checked.
    std::shared_ptr<TPrivateFolder> make(const QString &userPath, int userFolder)
    {
        flock(userFolder, LOCK_EX);  // until `userFolder` is closed
        struct stat status {};
        if (fstat(userFolder, &status) != 0 || status.st_nlink == 0)
            return nullptr;
        removeEndedIn(userFolder);
        QString name;
        for (int attempt = 0;; ++attempt) {
            name = QString::number(getpid()) + u'-' + randomToken();
            if (mkdirat(userFolder, QFile::encodeName(name).constData(), 0700) == 0)
                break;
            if (errno != EEXIST || attempt == 100)
                throw FileError::cannot(QStringLiteral("create a folder in"), userPath, reasonOf(errno));
        }
        const int folder = openat(userFolder, QFile::encodeName(name).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0 || flock(folder, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (folder >= 0)
                close(folder);
            throw FileError::cannot(QStringLiteral("open folder"), userPath + u'/' + name, reasonOf(error));
        }
        std::shared_ptr<TPrivateFolder> made(new TPrivateFolder(userPath, userPath + u'/' + name, folder));
        live.push_back(made.get());
        return made;
    }
};

namespace {

// Whether `folder` is still the one of that name in the (checked) user folder.
bool stillInPlace(int folder, int userFolder, const QString &name)
{
    struct stat held {}, named {};
    return fstat(folder, &held) == 0 && held.st_nlink > 0
           && fstatat(userFolder, QFile::encodeName(name).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

TPrivateFolder::TPrivateFolder(QString userFolder, QString path, int handle)
    : FUserFolder(std::move(userFolder)), FPath(std::move(path)), FHandle(handle)
{
}

std::shared_ptr<TPrivateFolder> TPrivateFolder::current()
{
    static const struct RemovedAtExit {
        ~RemovedAtExit() { RemovePrivateFolders(); }
    } removedAtExit;
    const QString userPath = userFolderPath();
    PrivateFolders &folders = PrivateFolders::instance();
    // A folder replaced goes after the lock is given back: its removal takes the lock.
    std::shared_ptr<TPrivateFolder> replaced;
    const std::lock_guard lock(folders.mutex);
    if (folders.ended)
        throw FileError(QStringLiteral("cannot make temporary files: the program is ending"));
    // Another process may remove the user folder it found empty between our opening
    // and locking it; it is made again then.
    for (int attempt = 0;; ++attempt) {
        const int userFolder = openUserFolder(userPath, true);
        const auto closeUserFolder = qScopeGuard([userFolder] { close(userFolder); });
        const std::shared_ptr<TPrivateFolder> &held = folders.current;
        if (held && held->FUserFolder == userPath
            && stillInPlace(held->FHandle, userFolder, held->FPath.section(u'/', -1)))
            return held;
        std::shared_ptr<TPrivateFolder> made = folders.make(userPath, userFolder);
        if (made) {
            replaced = std::exchange(folders.current, std::move(made));
            return folders.current;
        }
        if (attempt == 3)
            throw FileError::cannot(QStringLiteral("create folder"), userPath, reasonOf(ENOENT));
    }
}

TPrivateFolder::~TPrivateFolder()
{
    PrivateFolders &folders = PrivateFolders::instance();
    const std::lock_guard lock(folders.mutex);
    std::erase(folders.live, this);
    if (!folders.ended) {
        removeContents(FHandle, kRemovedDepth);
        rmdir(QFile::encodeName(FPath).constData());
    }
    close(FHandle);
}

int TPrivateFolder::createFile(const QString &suffix, QString &name)
{
    PrivateFolders &folders = PrivateFolders::instance();
    const std::lock_guard lock(folders.mutex);
    for (int attempt = 0;; ++attempt) {
        if (folders.ended)
            throw FileError(QStringLiteral("cannot make temporary files: the program is ending"));
        name = randomToken() + suffix;
        const int file = openat(FHandle, QFile::encodeName(name).constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file >= 0)
            return file;
        if (errno != EEXIST || attempt == 100)
            throw FileError::cannot(QStringLiteral("create a temporary file in"), FPath, reasonOf(errno));
    }
}

int TPrivateFolder::openFile(const QString &name, int flags) const
{
    return openat(FHandle, QFile::encodeName(name).constData(), flags | O_NOFOLLOW | O_CLOEXEC);
}

void TPrivateFolder::removeFile(const QString &name) const noexcept
{
    unlinkat(FHandle, QFile::encodeName(name).constData(), 0);
}

// Linked by the handle, not by a path: the file linked is the one that was opened
// and checked, even when its name now stands for another.
bool TPrivateFolder::linkFile(int handle, const QString &suffix, QString &name)
{
    const QByteArray source = "/proc/self/fd/" + QByteArray::number(handle);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = randomToken() + suffix;
        if (linkat(AT_FDCWD, source.constData(), FHandle, QFile::encodeName(name).constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

QString TPrivateFolder::createSubfolder(const QString &prefix)
{
    PrivateFolders &folders = PrivateFolders::instance();
    const std::lock_guard lock(folders.mutex);
    for (int attempt = 0;; ++attempt) {
        if (folders.ended)
            throw FileError(QStringLiteral("cannot make temporary files: the program is ending"));
        const QString name = prefix + randomToken();
        if (mkdirat(FHandle, QFile::encodeName(name).constData(), 0700) == 0)
            return filePath(name);
        if (errno != EEXIST || attempt == 100)
            throw FileError::cannot(QStringLiteral("create a temporary folder in"), FPath, reasonOf(errno));
    }
}

void TPrivateFolder::removeSubfolder(const QString &path) const noexcept
{
    const QByteArray native = QFile::encodeName(path.section(u'/', -1));
    const int sub = openat(FHandle, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (sub < 0)
        return;
    removeContents(sub, kRemovedDepth - 1);
    close(sub);
    unlinkat(FHandle, native.constData(), AT_REMOVEDIR);
}

int OpenOwnFolder(const QString &path, bool make)
{
    return openUserFolder(path, make);
}

void RemoveFoldersOfEndedProcesses() noexcept
{
    try {
        const QString path = userFolderPath();
        const int userFolder = openUserFolder(path, false);
        if (userFolder < 0)
            return;
        if (flock(userFolder, LOCK_EX) == 0) {
            removeEndedIn(userFolder);
            removeUserFolderIfEmpty(userFolder, path);
        }
        close(userFolder);
    } catch (const Error &) {
        // A folder that must not be used is reported when the first file is made.
    }
}

void RemovePrivateFolders() noexcept
{
    PrivateFolders &folders = PrivateFolders::instance();
    const std::lock_guard lock(folders.mutex);
    folders.removeAll();
}

void EndProcess(int status) noexcept
{
    PrivateFolders &folders = PrivateFolders::instance();
    // Kept locked: no thread makes a file after the folders are gone.
    folders.mutex.lock();
    folders.removeAll();
    _exit(status);
}
