// Plain-text and token-per-line corpus files: see TxtParser and TokenLineParser.
#include "core/indexing/indexed_file.h"

#include "core/indexing/token_line_parser.h"
#include "core/indexing/txt_parser.h"
#include "core/settings/app_settings.h"

// The parser works on this object itself; the flag it ends with is copied back after run()
// returns.
void TIndexedFile::DoParceTXT()
{
    TxtParser parser(*this, appSettings());
    parser.run();
    FParcedForCharacterRegex = parser.parsedForCharacterRegex();
}

void TIndexedFile::DoParceTokenLines(TCorpusFormat format)
{
    TokenLineParser parser(*this, appSettings(), format);
    parser.run();
    // Like XML corpora, token files are always indexed word by word.
    FParcedForCharacterRegex = false;
}
