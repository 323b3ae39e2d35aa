/*
 * Builds the record by which one search's JSON result can be joined with those of other parts.
 * SearchPartRecord gathers it from the session as it stands, so call it after the search, while
 * its distributions are still in the registry. The fingerprint depends on pattern, syntax and
 * settings but not on the files, which lets parts over different files match.
 */
#include "search_parts.h"

#include "core/common/native_file.h"
#include "core/common/native_file_name.h"
#include "core/indexing/indexed_file.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"
#include "core/shell/chld_forms.h"
#include "core/shell/document_access.h"
#include "core/shell/session.h"
#include "core/statistics/result_merge.h"

#include <QCryptographicHash>
#include <QJsonArray>

namespace {

// Settings that change what a search shows on screen, where it looks or whether indexes
// are kept for the next run, not what it counts.
const char *const SettingsThatCountNothing[] = {"PatternHistory", "maSaveWorkspaceOnExit", "swArea",
                                                "maUseIndexCache", "maIndexCacheLimitMB"};

QByteArray countingSettings(const TAppSettings &settings)
{
    XmlDocument document;
    settings.ToXml(document);
    XmlElement &top = document.ensureTop(QStringLiteral("Settings"));
    // Works on a scratch XML tree, so the session's settings keep these fields; a name the tree
    // lacks is skipped.
    for (const char *name : SettingsThatCountNothing) {
        if (const XmlElement *element = top.findChild(QLatin1String(name)))
            top.removeChild(element);
    }
    return document.toBytes();
}

} // namespace

QString SearchFingerprint(const TSession &session, const QString &pattern, int syntax)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The line feeds keep the two values apart: without them pattern "a1" with syntax 2 and
    // pattern "a" with syntax 12 would both be hashed as "a12".
    hash.addData(pattern.toUtf8() + '\n' + QByteArray::number(syntax) + '\n');
    hash.addData(countingSettings(session.Settings));
    return QString::fromLatin1(hash.result().toHex());
}

QJsonArray RegistryBinShapes(const TChldForms &registry)
{
    QJsonArray shapes;
    for (int i = 0; i < registry.MDIChildCount(); ++i) {
        // A child of another kind, for which the cast gives null, adds no entry, not even an empty
        // one, so positions count distributions and not children.
        if (auto *results = dynamic_cast<TResultsDocumentAccess *>(registry.child(i)))
            shapes.append(DistributionBinShapes(results->resultsDocument()));
    }
    return shapes;
}

QJsonObject SearchPartRecord(const TSession &session, const QString &pattern, int syntax)
{
    QJsonArray files;
    for (int i = 0; i < session.corpusCount(); ++i)
        files.append(DisplayFileName(CanonicalOrAbsolutePath(session.corpusFile(i).FileName())));
    const TAppSettings &settings = session.Settings;
    return {{QStringLiteral("version"), 1},
            {QStringLiteral("fingerprint"), SearchFingerprint(session, pattern, syntax)},
            {QStringLiteral("separate"), settings.SeparateBinSetsForEachText || settings.SeparateBinSetsForEachSection},
            {QStringLiteral("files"), files},
            {QStringLiteral("bins"), RegistryBinShapes(session.ChldForms)}};
}
