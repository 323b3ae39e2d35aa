/*
 * Keeps a batch job as one XML document that is edited in place. Pattern changes go straight into
 * the document, while settings, corpus files and result are put there only on saving. The readers
 * fetch their element by name at each call.
 */
#include "core/jobs/job_document.h"

#include "core/settings/app_settings.h"

namespace {

const QString SearchPatternsName = QStringLiteral("SearchPatterns");
const QString CorpusFilesName = QStringLiteral("CorpusFiles");
const QString ResultName = QStringLiteral("Result");

} // namespace

TJobDocument::TJobDocument()
    : TJobDocument(XmlDocument())
{
}

// FDocument is declared before FSearchPatterns, so the document has been moved in by the time
// ensureTop yields the element to point at.
TJobDocument::TJobDocument(XmlDocument document)
    : FDocument(std::move(document))
    , FSearchPatterns(&FDocument.ensureTop(SearchPatternsName))
{
}

TJobDocument TJobDocument::load(const QString &fileName)
{
    return TJobDocument(XmlDocument::load(fileName));
}

XmlElement &TJobDocument::addPattern(const TAppSettings &settings)
{
    XmlElement &item = FSearchPatterns->appendChild(QStringLiteral("Item"));
    settings.SearchSettingsToXML(item);
    return item;
}

void TJobDocument::replacePattern(XmlElement &item, const TAppSettings &settings)
{
    // Old children go first, or the previous settings would stay beside the new ones.
    item.removeChildren();
    settings.SearchSettingsToXML(item);
}

void TJobDocument::removePattern(const XmlElement &item)
{
    FSearchPatterns->removeChild(&item);
}

void TJobDocument::SaveJobToXML(const QString &fileName, const TAppSettings &settings,
                                const QStringList &corpusFiles, const QString &resultFileName,
                                TJobResultType resultType)
{
    XmlElement &top = FDocument.root();
    // Runs from the last child down, so a removal shifts no index still to be visited: with
    // SearchPatterns first of four, 3, 2 and 1 go and 0 stays, which keeps FSearchPatterns valid.
    for (int i = top.childCount() - 1; i >= 0; --i) {
        if (top.child(i).name() != SearchPatternsName)
            top.removeChild(&top.child(i));
    }
    settings.ToXml(FDocument);
    XmlElement &files = FDocument.appendTop(CorpusFilesName);
    for (const QString &file : corpusFiles)
        files.appendChild(QStringLiteral("File")).setFileName(QStringLiteral("Name"), file);
    XmlElement &result = FDocument.appendTop(ResultName);
    result.setFileName(QStringLiteral("FileName"), resultFileName);
    result.setInt(QStringLiteral("FileType"), resultType);
    // The document has already changed by now, so when this throws, the new content remains in
    // memory.
    FDocument.save(fileName);
}

QStringList TJobDocument::corpusFiles()
{
    QStringList files;
    for (const auto &file : FDocument.ensureTop(CorpusFilesName).children())
        files.append(file->readFileName(QStringLiteral("Name")));
    return files;
}

QString TJobDocument::resultFileName()
{
    return FDocument.ensureTop(ResultName).readFileName(QStringLiteral("FileName"));
}

qint64 TJobDocument::resultFileType()
{
    return FDocument.ensureTop(ResultName).readInt(QStringLiteral("FileType"));
}
