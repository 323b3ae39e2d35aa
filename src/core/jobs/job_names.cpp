/*
 * Turns job names into paths in the job folder and back, and picks a free path for a job that runs
 * once. Names carry no extension; it is added on the way to a path and cut off when the folder is
 * listed.
 */
#include "core/jobs/job_names.h"

#include "core/common/errors.h"
#include "core/shell/user_profile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const int MaxRunOnceJobs = 100000;

} // namespace

QString JobFolder()
{
    return GetUserProfileDir() + QStringLiteral("Tarnvale/Jobs/");
}

QString JobFilePath(const QString &name)
{
    return JobFolder() + name + QStringLiteral(".tvj");
}

QString JobNameProblem(const QString &name)
{
    if (name.contains(u'/'))
        return QStringLiteral("The name of new batch job may not contain \"/\".");
    // all_of is true for an empty range, so an empty name is excluded first and gets no message
    // here.
    if (!name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'.'; }))
        return QStringLiteral("The name of new batch job may not consist of dots only.");
    return QString();
}

QStringList LoadJobNames()
{
    const QDir folder(JobFolder());
    // Case-sensitive: a name is turned back into "<name>.tvj", which must be the same file.
    const QDir::Filters entries =
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::CaseSensitive;
    QStringList names = folder.entryList({QStringLiteral("*.tvj")}, entries, QDir::Unsorted);
    for (QString &name : names)
        name.chop(4);
    return names;
}

QString GetJobName(bool runOnce, const QString &name)
{
    if (!runOnce)
        return JobFilePath(name);
    // The lowest free number wins: with TVJob_1 and TVJob_3 present the result is TVJob_2. Nothing
    // is created here, and `name` is ignored.
    for (int n = 1; n <= MaxRunOnceJobs; ++n) {
        const QString path = JobFilePath(QStringLiteral("TVJob_%1").arg(n));
        if (!QFileInfo::exists(path))
            return path;
    }
    throw FileError::cannot(QStringLiteral("create a job in"), JobFolder(),
                            QStringLiteral("TVJob_1 to TVJob_%1 are all taken").arg(MaxRunOnceJobs));
}

QString WithResultExtension(const QString &fileName, bool asWorkspace)
{
    // A dot before the last slash belongs to a folder: "/a.b/out" is returned unchanged, while
    // "/a.b/out.csv" becomes "/a.b/out.txt" or "/a.b/out.twf".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < fileName.lastIndexOf(QLatin1Char('/')))
        return fileName;
    return fileName.left(dot) + (asWorkspace ? QStringLiteral(".twf") : QStringLiteral(".txt"));
}
