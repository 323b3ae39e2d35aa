#include "core/search/file_name_cache.h"

#include "core/settings/xml_document.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

// Regression: names were lower-cased, so a corpus file whose path has capitals could not
// be opened again through its cache entry; on this platform such names are other files.
TEST(FileNameCache, KeepsTheSpellingAndTellsNamesDifferingInCaseApart)
{
    const QString mixed = QStringLiteral("/Data/Cache-Case.txt");
    const QString lower = QStringLiteral("/data/cache-case.txt");
    const int first = CacheFileName(mixed);
    const int second = CacheFileName(lower);

    EXPECT_NE(second, first);
    EXPECT_EQ(CacheFileName(mixed), first) << "the same name is cached once";
    EXPECT_EQ(cachedFileName(first), mixed);
    EXPECT_EQ(cachedFileName(second), lower);

    XmlDocument document;
    XmlElement &element = document.appendTop(QStringLiteral("FNCache"));
    SaveFileNamesCacheToXml(element);
    ASSERT_EQ(element.childCount(), cachedFileNamesCount());
    EXPECT_EQ(element.child(first).name(), QStringLiteral("CI"));
    EXPECT_EQ(element.child(first).readText(QStringLiteral("FileName")), mixed);
}
