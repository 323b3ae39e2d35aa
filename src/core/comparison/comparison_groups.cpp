/*
 * Sorts corpus files into named groups and converts a grouping to and from its text form.
 * GroupCorpusFiles builds one GroupNamer, which prepares what the chosen kind needs, and then asks
 * it for the name of each file in turn. Files with equal names share a group, and an empty name
 * means that the file belongs to none. Expressions are checked by the same function when a
 * grouping is parsed and when files are grouped.
 */
#include "core/comparison/comparison_groups.h"

#include "core/common/errors.h"
#include "core/common/native_file_name.h"
#include "core/common/progress.h"
#include "core/indexing/indexed_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Used for both parsing and writing, so that a text such as "name:^c(.)" survives the round trip.
const QString NamePrefix = QStringLiteral("name:");
const QString AttributePrefix = QStringLiteral("attribute:");

// Capture 1 becomes the group's name, so an expression that compiles but captures nothing, such as
// "^c.", is refused too.
QRegularExpression fileNameExpression(const QString &expression)
{
    const QRegularExpression compiled(expression);
    if (!compiled.isValid())
        throw RegexError::invalid(expression, compiled.errorString());
    if (compiled.captureCount() < 1)
        throw Error(QStringLiteral("the file-name expression \"%1\" has no capture group").arg(expression));
    return compiled;
}

// As shown: a group is named in tables and messages, where a byte of a name that is not
// UTF-8 is U+FFFD, and a file-name expression is written against what the user sees.
QString folderOf(const TIndexedFile &file)
{
    return DisplayFileName(QDir::cleanPath(QFileInfo(file.FileName()).absolutePath()));
}

// Folder names that more than one folder of the corpus has.
QSet<QString> sharedFolderNames(const std::vector<TIndexedFile *> &files)
{
    QHash<QString, QString> folderOfName;
    QSet<QString> shared;
    for (const TIndexedFile *file : files) {
        const QString folder = folderOf(*file);
        const QString name = QFileInfo(folder).fileName();
        // `first` is the folder already recorded for this name, or this folder if the name is new.
        // With /a/x and then /b/x, the second finds /a/x and marks "x" as shared; further files
        // from /a/x change nothing.
        const QString first = folderOfName.value(name, folder);
        folderOfName.insert(name, first);
        if (first != folder)
            shared.insert(name);
    }
    return shared;
}

// Does the work that depends on the whole corpus once, in the constructor, so that groupOf can
// then be called per file.
class GroupNamer {
public:
    GroupNamer(const std::vector<TIndexedFile *> &files, const TComparisonGrouping &grouping) : FGrouping(grouping)
    {
        // A bad expression throws here, before any file has been grouped.
        if (grouping.kind == TComparisonGrouping::Kind::FileName)
            FExpression = fileNameExpression(grouping.argument);
        if (grouping.kind == TComparisonGrouping::Kind::Folder)
            FSharedFolderNames = sharedFolderNames(files);
    }

    // The group of `file`, or an empty text when it belongs to none.
    QString groupOf(const TIndexedFile &file) const
    {
        switch (FGrouping.kind) {
        case TComparisonGrouping::Kind::Folder: {
            const QString folder = folderOf(file);
            const QString name = QFileInfo(folder).fileName();
            // The condition covers both tests. With /a/x, /b/x and /c/y, the groups are "/a/x",
            // "/b/x" and "y". A root folder has no name of its own, and an empty text would leave
            // its files out, so it too goes by its path.
            return FSharedFolderNames.contains(name) || name.isEmpty() ? folder : name;
        }
        case TComparisonGrouping::Kind::FileName:
            return fileNameCapture(file);
        case TComparisonGrouping::Kind::Attribute:
            // An empty attribute value has the same effect as a missing group: the file is left
            // out.
            return file.TextAttribute(FGrouping.argument);
        // This kind does not group files, so every file would get an empty name; callers must not
        // pass it.
        case TComparisonGrouping::Kind::Patterns:
            break;
        }
        return QString();
    }

private:
    // Past its match limit the engine matches nothing: the file would silently be left
    // out of its group.
    QString fileNameCapture(const TIndexedFile &file) const
    {
        const QString name = fileNameOnly(file.FileName());
        const QRegularExpressionMatch match = FExpression.match(name);
        // An ordinary non-match is still valid and only gives an empty capture below; this catches
        // the engine giving up.
        if (!match.isValid())
            throw RegexError::tooComplex(FExpression.pattern(),
                                         QStringLiteral("the expression engine could not finish matching it on the "
                                                        "file name \"%1\"")
                                             .arg(name));
        // The expression may match anywhere in the name unless it is anchored: "^c(.)" puts
        // "cb01.txt" in group "b", and "x1.txt" in none.
        return match.captured(1);
    }

    // A reference, so the grouping passed in must outlive the namer.
    const TComparisonGrouping &FGrouping;
    QRegularExpression FExpression;
    QSet<QString> FSharedFolderNames;
};

} // namespace

// A prefix with nothing after it, such as "name:", falls through to the error, as does "patterns",
// which ComparisonGroupingText can return.
TComparisonGrouping ParseComparisonGrouping(const QString &text)
{
    if (text == QStringLiteral("folder"))
        return {TComparisonGrouping::Kind::Folder, QString()};
    if (text.startsWith(NamePrefix) && text.size() > NamePrefix.size()) {
        const QString expression = text.mid(NamePrefix.size());
        // Reports a bad expression while the text is being parsed, not later when files are
        // grouped.
        CheckFileNameExpression(expression);
        return {TComparisonGrouping::Kind::FileName, expression};
    }
    if (text.startsWith(AttributePrefix) && text.size() > AttributePrefix.size())
        return {TComparisonGrouping::Kind::Attribute, text.mid(AttributePrefix.size())};
    throw Error(QStringLiteral("unknown grouping \"%1\": use folder, name:REGEX or attribute:NAME").arg(text));
}

QString ComparisonGroupingText(const TComparisonGrouping &grouping)
{
    switch (grouping.kind) {
    case TComparisonGrouping::Kind::Folder:
        return QStringLiteral("folder");
    case TComparisonGrouping::Kind::FileName:
        return NamePrefix + grouping.argument;
    case TComparisonGrouping::Kind::Attribute:
        return AttributePrefix + grouping.argument;
    case TComparisonGrouping::Kind::Patterns:
        break;
    }
    return QStringLiteral("patterns");
}

void CheckFileNameExpression(const QString &expression)
{
    fileNameExpression(expression);
}

TFileGroups GroupCorpusFiles(const std::vector<TIndexedFile *> &files, const TComparisonGrouping &grouping)
{
    const GroupNamer namer(files, grouping);
    TFileGroups result;
    // Holds positions rather than pointers, because growing result.groups may move its elements.
    QHash<QString, size_t> groupIndex;
    for (TIndexedFile *file : files) {
        const QString name = namer.groupOf(*file);
        if (name.isEmpty()) {
            result.leftOut.append(file->FileName());
            continue;
        }
        const auto known = groupIndex.constFind(name);
        if (known != groupIndex.constEnd()) {
            result.groups[*known].files.push_back(file);
            continue;
        }
        // The size before push_back is the position the new group is about to take, so these two
        // lines must stay in this order.
        groupIndex.insert(name, result.groups.size());
        result.groups.push_back({name, {file}});
    }
    return result;
}
