// XML corpus files. The XML corpus parser replaces this placeholder; until it lands,
// an XML file is indexed as having no items.
#include "core/indexing/indexed_file.h"

void TIndexedFile::DoParceXML()
{
}
