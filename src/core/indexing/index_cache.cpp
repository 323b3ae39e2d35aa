// The cache folder, the key, the size limit and clearing; entries themselves are
// written and read in index_cache_entry.cpp.
#include "core/indexing/index_cache.h"

#include "core/common/errors.h"
#include "core/common/native_file.h"
#include "core/common/native_file_name.h"
#include "core/common/private_folder.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Bumped whenever what an entry holds or how a parse numbers and places its items
// changes in a way the program's version does not show.
constexpr int kKeyVersion = 3;

constexpr qint64 kMostBytes = 20LL << 30;

// Settings that only searches, results and windows read: they change no index, so
// a search with another pattern, syntax or distribution finds the file's entry.
// Character mode, which swSyntax chooses, is never kept.
const QSet<QString> &settingsNotIndexed()
{
    static const QSet<QString> names{
        QStringLiteral("stWordPhrase"), QStringLiteral("stRegEx"), QStringLiteral("stWordTag"),
        QStringLiteral("PatternHistory"), QStringLiteral("swSyntax"), QStringLiteral("swArea"),
        QStringLiteral("swDistrOver"), QStringLiteral("srSent"), QStringLiteral("srPara"),
        QStringLiteral("srSect"), QStringLiteral("srText"), QStringLiteral("SeparateBinSetsForEachText"),
        QStringLiteral("SeparateBinSetsForEachSection"), QStringLiteral("SentType"),
        QStringLiteral("SentPercentBins"), QStringLiteral("SentPositions"), QStringLiteral("ParaType"),
        QStringLiteral("ParaPercentBins"), QStringLiteral("ParaPositions"), QStringLiteral("SectType"),
        QStringLiteral("SectPercentBins"), QStringLiteral("SectPositions"), QStringLiteral("TextType"),
        QStringLiteral("TextPercentBins"), QStringLiteral("TextPositions"), QStringLiteral("sdAmpersant"),
        QStringLiteral("sdAt"), QStringLiteral("sdAtMinWords"), QStringLiteral("sdAtMaxWords"),
        QStringLiteral("soForwardBinsPreffered"), QStringLiteral("maSaveWorkspaceOnExit"),
        QStringLiteral("NoBndrsCross"), QStringLiteral("maUseIndexCache"), QStringLiteral("maIndexCacheLimitMB"),
    };
    return names;
}

void dropNotIndexed(XmlElement &element)
{
    std::vector<const XmlElement *> dropped;
    for (const auto &child : element.children()) {
        if (settingsNotIndexed().contains(child->name()))
            dropped.push_back(child.get());
        else
            dropNotIndexed(*child);
    }
    for (const XmlElement *child : dropped)
        element.removeChild(child);
}

// The settings indexing reads, as the settings file writes them.
QByteArray indexingSettings(const TAppSettings &settings)
{
    XmlDocument document;
    settings.ToXml(document);
    dropNotIndexed(document.root());
    return document.toBytes();
}

bool indexesInCharacterMode(const TAppSettings &settings)
{
    return !settings.soWords && settings.swSyntax == 2;
}

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool isEntryName(const char *name)
{
    const size_t length = std::strlen(name);
    return length > 4 && std::strcmp(name + length - 4, ".tvc") == 0;
}

bool isPartName(const char *name)
{
    return std::strstr(name, ".tvc.") != nullptr;
}

// The bytes of the entries as the runs sharing the folder last knew them: a listing's
// total plus what each run added since, in decimal in this file of the folder, read
// and written under the folder's lock. An entry replaced or removed by other means
// counts too much, which only brings the next listing sooner.
constexpr char kSizeRecord[] = "size";

} // namespace

TIndexCacheOptions &indexCacheOptions()
{
    static TIndexCacheOptions options;
    return options;
}

QString IndexCacheFolder()
{
    QString base = QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"));
    // A relative path is to be ignored, as for every XDG folder.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/tarnvale");
}

qint64 IndexCacheLimit()
{
    if (indexCacheOptions().LimitBytes > 0)
        return indexCacheOptions().LimitBytes;
    if (appSettings().maIndexCacheLimitMB > 0)
        return qint64(appSettings().maIndexCacheLimitMB) << 20;
    struct statvfs space {};
    const QString folder = IndexCacheFolder();
    QByteArray probe = QFile::encodeName(folder);
    if (statvfs(probe.constData(), &space) != 0) {
        probe = QFile::encodeName(QFileInfo(folder).absolutePath());
        if (statvfs(probe.constData(), &space) != 0)
            return 0;
    }
    const qint64 free = qint64(space.f_bavail) * qint64(space.f_frsize);
    return std::min(free / 10, kMostBytes);
}

QByteArray IndexCacheKey(const QString &fileName)
{
    if (!indexCacheOptions().Enabled || !appSettings().maUseIndexCache || indexesInCharacterMode(appSettings()))
        return {};
    const QString path = CanonicalNativePath(fileName);
    struct stat status {};
    if (path.isEmpty() || !NativeFileStatus(path, status) || !S_ISREG(status.st_mode))
        return {};
    QByteArray key = "tarnvale index " + QByteArray::number(kKeyVersion) + ' ' + QByteArray(TARNVALE_VERSION) + '\n';
    // The name's own bytes: two names that differ only in bytes that are not UTF-8 would
    // read alike in any decoded form.
    key += NativeFileName(path) + '\n';
    for (const qint64 value : {qint64(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim),
                               qint64(status.st_dev), qint64(status.st_ino)})
        key += QByteArray::number(value) + ' ';
    key += '\n' + indexingSettings(appSettings());
    return key;
}

int ClearIndexCache()
{
    const QString path = IndexCacheFolder();
    const int folder = OpenOwnFolder(path, false);
    if (folder < 0)
        return 0;
    DIR *entries = fdopendir(folder);
    if (!entries) {
        close(folder);
        throw FileError::cannot(QStringLiteral("open folder"), path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    // Under the lock the writers take: the size record goes with the entries.
    flock(folder, LOCK_EX);
    unlinkat(folder, kSizeRecord, 0);
    int removed = 0;
    std::vector<QByteArray> names;
    while (const dirent *entry = readdir(entries)) {
        if (isEntryName(entry->d_name) || isPartName(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    for (const QByteArray &name : names) {
        if (unlinkat(dirfd(entries), name.constData(), 0) == 0) {
            removed += isEntryName(name.constData());
        } else if (errno != ENOENT) {
            const int error = errno;
            closedir(entries);
            throw FileError::cannot(QStringLiteral("remove"), path + u'/' + QFile::decodeName(name),
                                    QString::fromLocal8Bit(std::strerror(error)));
        }
    }
    closedir(entries);
    return removed;
}

namespace {

struct KeptEntry {
    QByteArray name;
    qint64 bytes = 0;
    qint64 used = 0;
};

qint64 readSizeRecord(int folder)
{
    const int record = openat(folder, kSizeRecord, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (record < 0)
        return -1;
    char text[24] = {};
    const ssize_t got = read(record, text, sizeof text - 1);
    close(record);
    bool ok = false;
    const qint64 bytes = got > 0 ? QByteArray(text, int(got)).toLongLong(&ok) : -1;
    return ok && bytes >= 0 ? bytes : -1;
}

void writeSizeRecord(int folder, qint64 bytes)
{
    const int record = openat(folder, kSizeRecord, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (record < 0)
        return;
    const QByteArray text = QByteArray::number(bytes);
    // A record cut short reads as no number: the next run lists the folder.
    if (write(record, text.constData(), size_t(text.size())) != text.size())
        ftruncate(record, 0);
    close(record);
}

// Lists the folder open as `folder`: removes parts left by runs that ended while
// writing, then the least recently used entries while they take more than `limit`.
// Returns the bytes of the entries left, or -1 when the folder cannot be listed.
qint64 trimListed(int folder, qint64 limit)
{
    const int listed = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR *entries = listed < 0 ? nullptr : fdopendir(listed);
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return -1;
    }
    std::vector<KeptEntry> kept;
    qint64 total = 0;
    const qint64 now = qint64(time(nullptr));
    while (const dirent *entry = readdir(entries)) {
        struct stat status {};
        if (fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
            continue;
        // A part left by a run that ended while writing it.
        if (isPartName(entry->d_name)) {
            if (now - status.st_mtim.tv_sec > 3600)
                unlinkat(folder, entry->d_name, 0);
            continue;
        }
        if (!isEntryName(entry->d_name))
            continue;
        kept.push_back({QByteArray(entry->d_name), qint64(status.st_size), nanoseconds(status.st_mtim)});
        total += qint64(status.st_size);
    }
    closedir(entries);
    std::sort(kept.begin(), kept.end(), [](const KeptEntry &a, const KeptEntry &b) { return a.used < b.used; });
    for (const KeptEntry &entry : kept) {
        if (total <= limit)
            break;
        if (unlinkat(folder, entry.name.constData(), 0) == 0)
            total -= entry.bytes;
    }
    return total;
}

} // namespace

// The folder is listed only when what the runs sharing it added may have taken it
// past its limit, not after every entry: a corpus of thousands of small files writes
// thousands of entries. The count is kept in the folder, not in the process, so that
// runs at once each see what the others added.
void TrimIndexCache(int folder, qint64 added) noexcept
{
    try {
        const qint64 limit = IndexCacheLimit();
        if (flock(folder, LOCK_EX) != 0)
            return;
        const qint64 known = readSizeRecord(folder);
        const qint64 total = known >= 0 && known + added <= limit ? known + added : trimListed(folder, limit);
        if (total >= 0)
            writeSizeRecord(folder, total);
        flock(folder, LOCK_UN);
    } catch (...) {
        // The cache only saves time.
    }
}
