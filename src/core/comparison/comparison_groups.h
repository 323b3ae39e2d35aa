#pragma once
// How a comparison makes its groups: one per pattern over the whole corpus, or one
// pattern over groups of corpus files named by each file's folder, by a capture of an
// expression on its name, or by an attribute its markup gives the text.
//
// Groups of files come in the order of their first file in the corpus. Files whose
// name does not match the expression (or whose capture is empty), and files without
// the attribute, belong to no group and are left out of the comparison.

#include <QString>
#include <QStringList>

#include <vector>

class TIndexedFile;

struct TComparisonGrouping {
    enum class Kind { Patterns, Folder, FileName, Attribute };
    Kind kind = Kind::Patterns;
    QString argument;  // the expression (FileName) or the attribute's name (Attribute)

    bool groupsFiles() const { return kind != Kind::Patterns; }
};

// "folder", "name:REGEX" or "attribute:NAME" (the forms of the command line). Throws
// Error naming what is wrong; RegexError for an expression that does not compile.
TComparisonGrouping ParseComparisonGrouping(const QString &text);
// The form ParseComparisonGrouping reads; "patterns" for Patterns.
QString ComparisonGroupingText(const TComparisonGrouping &grouping);
// Throws RegexError, or Error when the expression has no capture group.
void CheckFileNameExpression(const QString &expression);

struct TFileGroup {
    QString name;
    std::vector<TIndexedFile *> files;  // in corpus order; not owned
};

struct TFileGroups {
    std::vector<TFileGroup> groups;
    QStringList leftOut;  // full names of the files in no group, in corpus order
};

// Folder groups are named by the folder's own name, or by its full path where two
// folders of the corpus share a name. Throws as ParseComparisonGrouping for a bad
// expression, and RegexError for one the engine cannot finish on a file's name.
// `grouping` must group files.
TFileGroups GroupCorpusFiles(const std::vector<TIndexedFile *> &files, const TComparisonGrouping &grouping);
