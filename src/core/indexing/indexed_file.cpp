#include "core/indexing/indexed_file.h"

#include "core/common/progress.h"
#include "core/indexing/dictionary_word_folder.h"
#include "core/indexing/index_dictionary.h"
#include "core/indexing/index_store.h"
#include "core/settings/app_settings.h"

#include <QDateTime>
#include <QFileInfo>
#include <cstring>
#include <stdexcept>

TIndexedFile::TIndexedFile()
    : FStore(std::make_unique<IndexStore>(QString())), FFolder(std::make_unique<DictionaryWordFolder>())
{
}

// The store deletes the temporary index file.
TIndexedFile::~TIndexedFile() = default;

void TIndexedFile::SetFileName(const QString &AFileName)
{
    const QFileInfo info(AFileName);
    if (!info.exists() || info.isDir())
        return;
    FFileName = AFileName;
    FStore->setCorpusFile(AFileName);
    FParsed = false;
    ParceIt();
}

void TIndexedFile::ParceIt()
{
    Fpf = ProgressForm;
    struct ProgressRelease {
        ProgressSink *&sink;
        ~ProgressRelease() { sink = nullptr; }
    } release{Fpf};
    if (Fpf) {
        Fpf->setText(QStringLiteral("Building index for file ") + fileNameOnly(FFileName));
        Fpf->processEvents();
    }
    DoParce();
}

TIndexedFile::TFileStamp TIndexedFile::stampOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

bool TIndexedFile::ChangedSinceIndexing() const
{
    return FParsed && stampOf(FFileName) != FIndexedStamp;
}

void TIndexedFile::DoParce()
{
    FParsed = false;
    // Taken before reading, so that a change made while the file is read shows later.
    const TFileStamp stamp = stampOf(FFileName);
    FStore->allocateWindow();
    FSectionNames = QStringList{QString()};
    prevSecNameIndex = 0;
    InitIndexedData();
    try {
        if (QFileInfo(FFileName).suffix().toUpper() == QLatin1String("XML"))
            DoParceXML();
        else
            DoParceTXT();
        TotalIndexedItems = FStore->finishWriting() - 1;
        FIndexedStamp = stamp;
        FParsed = true;
    } catch (...) {
        FreeIndexFileOnFailure();
        throw;
    }
    FreeIndexBuffer();
}

// The old index goes before a new one is built.
void TIndexedFile::InitIndexedData()
{
    FStore->discard();
    TotalIndexedItems = -1;
}

// A failed parse leaves no index behind: no window, no temporary file.
void TIndexedFile::FreeIndexFileOnFailure() noexcept
{
    FStore->releaseWindow();
    FStore->discard();
    TotalIndexedItems = -1;
    FParsed = false;
}

void TIndexedFile::PrepareIndexBuffer()
{
    FStore->allocateWindow();
}

void TIndexedFile::FreeIndexBuffer()
{
    FStore->releaseWindow();
}

void TIndexedFile::iMoveToBegining()
{
    FStore->load(0);
    FStore->seek(0);
}

bool TIndexedFile::iEOF() const
{
    return FStore->eof();
}

void TIndexedFile::iStep()
{
    FStore->seek(FStore->currentPos() + 1);
}

TIndexItem TIndexedFile::iGetCurrIndexItem() const
{
    return FStore->eof() ? TIndexItem{} : FStore->current();
}

void TIndexedFile::iSeek(qint64 APos)
{
    FStore->seek(APos);
}

qint64 TIndexedFile::iGetCurPos() const
{
    return FStore->currentPos();
}

std::span<const TIndexItem> TIndexedFile::iItemsHeld() const
{
    return FStore->heldFromCursor();
}

QString TIndexedFile::GetSectionName(int index) const
{
    if (index < 0 || index >= FSectionNames.size())
        throw std::out_of_range("section name index out of range");
    return FSectionNames[index];
}

QString TIndexedFile::IndexedDataToString()
{
    const TIndexDictionary &dictionary = indexDictionary();
    QString text;
    for (iMoveToBegining(); !iEOF(); iStep()) {
        const TIndexItem item = iGetCurrIndexItem();
        switch (item.ItemType) {
        case iitWord: {
            const TDicItem &entry = dictionary.ItemByIndex(item.IndexID);
            text += QLatin1Char(' ') + entry.sWord + QLatin1Char('(') + entry.sPOS + QLatin1Char(')');
            break;
        }
        case iitSentDelimiter: text += QLatin1String(" <SENT>"); break;
        case iitParagraphDelimiter: text += QLatin1String(" <PARA>"); break;
        case iitSectionDelimiter: text += QLatin1String(" <SECT>"); break;
        case iitMatch: text += QLatin1String(" <MATCH>"); break;
        }
    }
    return text;
}

void TIndexedFile::CopyMemory(void *Destination, const void *Source, quint32 Length)
{
    std::memmove(Destination, Source, Length);
}

void TIndexedFile::AddIndexItem(TIndexItemType type, int indexId, qint64 insertAt, qint64 locationStart,
                                qint64 locationEnd, int lineNo)
{
    TIndexItem item;
    item.ItemType = type;
    item.IndexID = indexId;
    item.LocationStart = locationStart;
    item.LocationEnd = locationEnd;
    item.LineNo = lineNo;
    FStore->add(item, insertAt);
}

qint64 TIndexedFile::NextIndexNumber() const
{
    return FStore->nextIndexNumber();
}

int TIndexedFile::WindowItemsCount() const
{
    return FStore->windowItemsCount();
}

int TIndexedFile::AddWordToDictionary(QStringView word, QStringView pos)
{
    return FFolder->addWordOnce(indexDictionary(), word, pos, appSettings().soCaseSensitive);
}

int TIndexedFile::AddSectionName(const QString &name)
{
    FSectionNames.append(name);
    return static_cast<int>(FSectionNames.size()) - 1;
}

void TIndexedFile::SetSectionName(int index, const QString &name)
{
    if (index < 0 || index >= FSectionNames.size())
        throw std::out_of_range("section name index out of range");
    FSectionNames[index] = name;
}
