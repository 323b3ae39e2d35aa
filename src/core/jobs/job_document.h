#pragma once
// TJobDocument: a batch job file (.tvj) in memory. The file is an XML document of the
// program's own layout with four top-level elements, written in this order:
//
//   SearchPatterns   one child Item per pattern, holding the search-settings group
//                    (syntax, area, last pattern of each syntax, distributions,
//                    separate counts) as it stood when the pattern was added or edited
//   Settings         the whole settings object, in the layout of the settings file
//   CorpusFiles      one child File per corpus file, attribute Name = the full path
//   Result           attributes FileName (path of the result) and FileType
//                    (1 workspace file, 2 text file of distribution tables,
//                    3 text file of one comparison of the patterns)
//
// Reading looks the top-level elements up by name (ensured, so a missing one reads as
// empty and a missing FileType as 0). The document owns its elements; references
// returned by the pattern operations stay valid until that pattern is removed.

#include "core/settings/xml_document.h"

#include <QString>
#include <QStringList>

class TAppSettings;

enum TJobResultType {
    jrtWorkspace = 1,
    jrtTextFile = 2,
    // One comparison of all the patterns, as a text file; a version without
    // comparisons reads such a job and writes no result for it.
    jrtComparison = 3,
};

class TJobDocument {
public:
    // An empty job: only the SearchPatterns element.
    TJobDocument();
    // Reads a job file. Throws FileError or XmlError; nothing is returned half.
    static TJobDocument load(const QString &fileName);

    // The pattern items (children of SearchPatterns), in order.
    XmlElement &searchPatterns() { return *FSearchPatterns; }
    // Appends an Item with the search-settings group of `settings`.
    XmlElement &addPattern(const TAppSettings &settings);
    // Rewrites an existing Item from `settings`; the item keeps its place.
    static void replacePattern(XmlElement &item, const TAppSettings &settings);
    void removePattern(const XmlElement &item);

    // Keeps the pattern items, replaces everything else by `settings`, the corpus
    // files and the result, and writes the file. Throws FileError; an existing file
    // is replaced completely or left as it was.
    void SaveJobToXML(const QString &fileName, const TAppSettings &settings, const QStringList &corpusFiles,
                      const QString &resultFileName, TJobResultType resultType);

    // The parts a run reads.
    QStringList corpusFiles();
    QString resultFileName();
    qint64 resultFileType();   // 0 when missing; any value as stored

    XmlDocument &document() { return FDocument; }

private:
    explicit TJobDocument(XmlDocument document);

    XmlDocument FDocument;
    XmlElement *FSearchPatterns;
};
