#pragma once
// Helpers for the indexing tests: default settings per test, corpus files in a
// temporary folder (which also serves as TMPDIR, so each test sees only its own
// temporary index files), and a compact text form of an index.

#include "core/common/progress.h"
#include "core/indexing/index_dictionary.h"
#include "core/indexing/indexed_file.h"
#include "core/settings/app_settings.h"
#include "support/private_folder_files.h"
#include "support/test_files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cctype>
#include <string>
#include <vector>
#include <gtest/gtest.h>

class IndexingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StopProcessing = false;
        appSettings().SetDefaults();
        FSavedTmpDir = qgetenv("TMPDIR");
        ASSERT_TRUE(FTmp.isValid());
        QDir(FTmp.path()).mkdir(QStringLiteral("tmp"));
        qputenv("TMPDIR", (FTmp.path() + QStringLiteral("/tmp")).toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("TMPDIR", FSavedTmpDir);
        appSettings().SetDefaults();
        StopProcessing = false;
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        return writeTestFile(FTmp.path() + QLatin1Char('/') + name, bytes);
    }

    // The temporary index files that exist now.
    QStringList indexFiles() const { return temporaryIndexFiles(); }
    // The folder they are in.
    QString indexFolder() const { return privateFolderPath(); }

    QString fixture(const QString &name) const
    {
        return QStringLiteral(TARNVALE_FIXTURES "/indexing/") + name;
    }

    QTemporaryDir FTmp;

private:
    QByteArray FSavedTmpDir;
};

// All items of an index:  WORD/POS@start-end  SENT@pos  PARA@pos  SECT#name@pos  MATCH@start-end
inline QString describeIndex(TIndexedFile &file)
{
    QStringList parts;
    file.PrepareIndexBuffer();
    for (file.iMoveToBegining(); !file.iEOF(); file.iStep()) {
        const TIndexItem item = file.iGetCurrIndexItem();
        const QString span = QStringLiteral("@%1-%2").arg(item.LocationStart).arg(item.LocationEnd);
        const QString at = QStringLiteral("@%1").arg(item.LocationStart);
        switch (item.ItemType) {
        case iitWord: {
            const TDicItem &entry = indexDictionary().ItemByIndex(item.IndexID);
            parts << entry.sWord + (entry.sPOS.isEmpty() ? QString() : QLatin1Char('/') + entry.sPOS) + span;
            break;
        }
        case iitSentDelimiter: parts << QStringLiteral("SENT") + at; break;
        case iitParagraphDelimiter: parts << QStringLiteral("PARA") + at; break;
        case iitSectionDelimiter: parts << QStringLiteral("SECT#%1").arg(item.IndexID) + at; break;
        case iitMatch: parts << QStringLiteral("MATCH") + span; break;
        }
    }
    file.FreeIndexBuffer();
    return parts.join(QLatin1Char(' '));
}

// Every item of an index as stored.
inline std::vector<TIndexItem> indexItemsOf(TIndexedFile &file)
{
    std::vector<TIndexItem> items;
    file.PrepareIndexBuffer();
    for (file.iMoveToBegining(); !file.iEOF(); file.iStep())
        items.push_back(file.iGetCurrIndexItem());
    file.FreeIndexBuffer();
    return items;
}

// A row's name as a parameterised test's name: every character other than a letter
// or a digit becomes "_".
inline std::string rowTestName(const char *name)
{
    std::string result = name;
    for (char &c : result)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return result;
}
