// An XML corpus file indexed under one of several settings (picked by the first input
// byte), then its index walked from start to end.
//
// Inputs are capped at 4 KB (kMaxInputBytes): expat hands over one node at a time and
// the indexer handles each on its own, so what a long document shows a short one
// shows as well.

#include "fuzz_support.h"

#include "corpus_walk.h"

#include "core/settings/app_settings.h"

namespace {

// The variant byte and 4 KB of file.
constexpr size_t kMaxInputBytes = 1 + 4 * 1024;

void applyVariant(TAppSettings &settings, quint8 variant)
{
    settings.SetDefaults();
    settings.xmlOwnTagWord = variant & 1;
    settings.xmlOwnTagSentence = variant & 2;
    settings.xmlPOSBeforeWord = variant & 4;
    settings.xmlPOSInsideWord = variant & 8;
    settings.xmlSectionNameDetectionType = TXMLSectionNameDetectionType((variant >> 4) & 3);
    if (settings.xmlOwnTagWord) {
        settings.xmlWordTempl.NodeName = QStringLiteral("w");
        settings.xmlWordTagWordAttribName = (variant & 0x40) ? QStringLiteral("lemma") : QString();
        settings.xmlWordTagPOSAttribName = QStringLiteral("pos");
    }
    if (settings.xmlOwnTagSentence)
        settings.xmlSentenceTempl.NodeName = QStringLiteral("s");
    settings.xmlParagraphTempl.NodeName = QStringLiteral("p");
    settings.xmlSectionTempl.NodeName = QStringLiteral("div");
    settings.xmlSectionDetectionAttrName = QStringLiteral("n");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return fuzz::capInputLength(argc, argv, kMaxInputBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::SplitInput input = fuzz::splitInput(data, size);
    applyVariant(appSettings(), input.variant);
    const QString path = fuzz::Scratch::instance().write(QStringLiteral("corpus.xml"), input.rest);
    fuzz::indexAndWalk(path, QString());
    return 0;
}
