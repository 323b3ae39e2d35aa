#include "core/settings/xml_presets.h"

#include "core/common/errors.h"
#include "core/settings/app_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Punctuation that running text (TEI sentences written out) and punctuation elements
// hold. "_" is left out: it is the part-of-speech delimiter, which never breaks words.
const QString PresetWordDelimiters = QStringLiteral(",. ;/\\:'\"`~-=+()[]{}!");

// What both presets share: sentences and words in elements of their own, the word the
// element's text, sections named by "n".
void defineTokenElements(TAppSettings &s, const QString &sectionNames, const QString &posAttribute)
{
    s.xmlOwnTagWord = true;
    s.xmlOwnTagSentence = true;
    s.xmlWordDelims = PresetWordDelimiters;
    s.xmlPOSInsideWord = false;
    s.xmlPOSDelimiter = QLatin1Char('_');
    s.xmlPOSBeforeWord = false;
    s.xmlPOSStartTAG.clear();
    s.xmlPOSStopTag.clear();
    s.xmlWordTempl = {QStringLiteral("w"), QString(), QString()};
    s.xmlWordTagWordAttribName.clear();
    s.xmlWordTagPOSAttribName = posAttribute;
    s.xmlSentenceTempl = {QStringLiteral("s"), QString(), QString()};
    s.xmlParagraphTempl = {QStringLiteral("p"), QString(), QString()};
    s.xmlSectionTempl = {sectionNames, QString(), QString()};
    s.xmlSectionNameDetectionType = xsndtCusAttrName;
    s.xmlSectionDetectionAttrName = QStringLiteral("n");
}

// A <text> is a section too, so the texts of a teiCorpus file stay apart and words
// outside any division (front and back matter) are not counted with the last one.
void defineTei(TAppSettings &s)
{
    defineTokenElements(s, QStringLiteral("div*|text"), QStringLiteral("pos"));
}

void defineBnc(TAppSettings &s)
{
    defineTokenElements(s, QStringLiteral("div"), QStringLiteral("c5"));
}

QString installedPresetsFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" TARNVALE_PRESETS_FROM_BIN));
}

} // namespace

const std::vector<TXmlPreset> &XmlPresets()
{
    static const std::vector<TXmlPreset> presets{
        {QStringLiteral("tei.xxs"), QStringLiteral("TEI"), defineTei},
        {QStringLiteral("bnc.xxs"), QStringLiteral("BNC XML"), defineBnc},
    };
    return presets;
}

QString XmlPresetsFolder()
{
    const QString installed = installedPresetsFolder();
    if (QFileInfo(installed + QStringLiteral("/tei.xxs")).isFile())
        return installed;
    return QStringLiteral(TARNVALE_SOURCE_DIR "/data/presets");
}

QString XmlPresetFile(const QString &fileName)
{
    const QString path = XmlPresetsFolder() + QLatin1Char('/') + fileName;
    if (!QFileInfo(path).isFile())
        throw FileError::cannot(QStringLiteral("find the XML settings preset"), path,
                                QStringLiteral("No such file or directory"));
    return path;
}
