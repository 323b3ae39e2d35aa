// A plain-text corpus file indexed under one of several settings (picked by the first
// input byte), then its index walked from start to end.
//
// Inputs are capped at 12 KB (kMaxInputBytes): the reader holds 10,240 characters and
// slides its buffer by 9,216 once the scan passes 9,728, so 12 KB of 8-bit text reaches
// the first fill, a slide and the end of the file after it; every later slide repeats
// the first. Longer inputs only cost time (the saved long inputs still run in the tests).

#include "fuzz_support.h"

#include "corpus_walk.h"

#include "core/settings/app_settings.h"

namespace {

// The variant byte and 12 KB of file.
constexpr size_t kMaxInputBytes = 1 + 12 * 1024;

void applyVariant(TAppSettings &settings, quint8 variant)
{
    settings.SetDefaults();
    settings.psEmbeddedInWord = variant & 1;
    settings.psOutsideOfWord = !(variant & 1) && (variant & 2);
    settings.psBeforeWord = variant & 4;
    settings.tsParagraphsType = (variant >> 3) & 3;
    settings.tsSectionsType = (variant >> 5) & 1 ? 2 : settings.tsSectionsType;
    settings.tsSentencesAbbrevDetect = variant & 0x40;
    if (variant & 0x80) {
        // Character mode: the search expression's matches become index items.
        settings.soWords = false;
        settings.swSyntax = 2;
    }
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
    const QString path = fuzz::Scratch::instance().write(QStringLiteral("corpus.txt"), input.rest);
    fuzz::indexAndWalk(path, QStringLiteral("[a-z]+e\\b"));
    return 0;
}
