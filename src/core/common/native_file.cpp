/*
 * Each function turns its QString name into bytes with NativeFileName just before a POSIX call,
 * and takes names the system hands back through FileNameFromNative. Failure travels as a return
 * value, either false, an empty path or strerror's words, so errno has to be read before another
 * call can change it. FileNameShownAs works in the opposite direction: it lists folders to find
 * the entry behind a name whose bytes were lost, and FileNameOfUrl ends in it.
 */
#include "core/common/native_file.h"

#include "core/common/native_file_name.h"

#include <QDir>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The one entry of `folder` that shows as `shown`, or empty when none or several do.
QString entryShownAs(const QString &folder, const QString &shown)
{
    DIR *entries = opendir(NativeFileName(folder).constData());
    if (!entries)
        return QString();
    QString found;
    int matches = 0;
    while (const dirent *entry = readdir(entries)) {
        const QString name = FileNameFromNative(entry->d_name);
        // Counting goes on after the first hit because a second one makes the choice ambiguous:
        // entries E8.txt and E9.txt, each starting with that single raw byte, both show as
        // U+FFFD.txt, so `matches` reaches 2 and the result is empty.
        if (DisplayFileName(name) == shown && ++matches == 1)
            found = name;
    }
    closedir(entries);
    return matches == 1 ? found : QString();
}

} // namespace

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool NativeFileStatus(const QString &name, struct stat &status)
{
    return stat(NativeFileName(name).constData(), &status) == 0;
}

bool IsNativeRegularFile(const QString &name)
{
    struct stat status { };
    return NativeFileStatus(name, status) && S_ISREG(status.st_mode);
}

bool NativeFileExists(const QString &name)
{
    struct stat status { };
    return NativeFileStatus(name, status);
}

QString OpenNativeFile(QFile &file, const QString &name, QIODevice::OpenMode mode)
{
    const bool writing = mode.testFlag(QIODevice::WriteOnly);
    const int flags = (writing ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY) | O_CLOEXEC | O_NOCTTY;
    int handle = -1;
    do
        handle = ::open(NativeFileName(name).constData(), flags, 0666);
    while (handle < 0 && errno == EINTR);
    if (handle < 0)
        return SystemReason(errno);
    if (!file.open(handle, mode, QFileDevice::AutoCloseHandle)) {
        // QFile has not taken the descriptor when its open fails, so it must be closed here or it
        // leaks.
        const QString reason = file.errorString();
        ::close(handle);
        return reason;
    }
    return QString();
}

QString AbsoluteNativePath(const QString &name)
{
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    // With a null buffer getcwd allocates the result by malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
    const QString base = folder ? FileNameFromNative(folder.get()) : QDir::currentPath();
    return QDir::cleanPath(base + u'/' + name);
}

QString CanonicalNativePath(const QString &name)
{
    if (name.isEmpty())
        return QString();
    const std::unique_ptr<char, decltype(&std::free)> resolved(
        realpath(NativeFileName(name).constData(), nullptr), &std::free);
    return resolved ? FileNameFromNative(resolved.get()) : QString();
}

QString CanonicalOrAbsolutePath(const QString &name)
{
    const QString canonical = CanonicalNativePath(name);
    return canonical.isEmpty() ? AbsoluteNativePath(name) : canonical;
}

QString FileNameShownAs(const QString &shown)
{
    constexpr QChar kReplacement(0xFFFD);
    if (!shown.contains(kReplacement) || !QDir::isAbsolutePath(shown) || NativeFileExists(shown))
        return shown;
    const QStringList parts = QDir::cleanPath(shown).split(u'/');
    QString path;
    // The path starts with a slash, so parts[0] is empty and is skipped. `path` holds the parts
    // already resolved, so each lookup lists the real folder.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString next = path + u'/' + parts[i];
        if (parts[i].contains(kReplacement) && !NativeFileExists(next)) {
            const QString entry = entryShownAs(path.isEmpty() ? QStringLiteral("/") : path, parts[i]);
            if (entry.isEmpty())
                return shown;
            next = path + u'/' + entry;
        }
        path = next;
    }
    return path;
}

QString FileNameOfUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return QString();
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing.
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return FileNameShownAs(FileNameFromNative(path));
}
