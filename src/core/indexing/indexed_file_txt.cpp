// Plain-text corpus files: see TxtParser.
#include "core/indexing/indexed_file.h"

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
