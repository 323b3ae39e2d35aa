/*
 * Tests a path with stat and then a trial open whose descriptor is closed at once. The throwing
 * and the listing function both rest on this one test, in which an empty string means no problem.
 */
#include "core/indexing/corpus_file_access.h"

#include "core/common/errors.h"
#include "core/common/native_file.h"
#include "core/common/native_file_name.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString CorpusFileProblem(const QString &path)
{
    const QByteArray native = NativeFileName(path);
    struct stat status {};
    if (stat(native.constData(), &status) != 0)
        return SystemReason(errno);
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("it is not a regular file");
    // stat needs no read permission on the file itself, so only a real open shows whether reading
    // is allowed.
    const int file = open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (file < 0)
        return SystemReason(errno);
    close(file);
    return QString();
}

void RequireCorpusFile(const QString &path)
{
    const QString problem = CorpusFileProblem(path);
    if (!problem.isEmpty())
        throw FileError::cannot(QStringLiteral("open"), path, problem);
}

QStringList UnreadableCorpusFiles(const QStringList &paths)
{
    // Stays empty when every path passes.
    QStringList unreadable;
    for (const QString &path : paths) {
        const QString problem = CorpusFileProblem(path);
        if (!problem.isEmpty())
            unreadable.append(path + QStringLiteral(": ") + problem);
    }
    return unreadable;
}
