// XML corpus files: see XmlCorpusParser.
#include "core/indexing/indexed_file.h"

#include "core/indexing/xml_corpus_parser.h"
#include "core/indexing/xml_index_target.h"
#include "core/settings/app_settings.h"

namespace {

// The XML parser's items go into the file's index and section-name list.
class IndexedFileTarget : public XmlIndexTarget {
public:
    explicit IndexedFileTarget(TIndexedFile &file) : FFile(file) {}

    void addWord(QStringView word, QStringView pos, qint64 start, qint64 end, bool beforeLast) override
    {
        const int wordNumber = FFile.WordNumber(word, pos);
        // With beforeLast the word takes the position one below the next index number, for example
        // 41 when NextIndexNumber() is 42. Otherwise -1 is passed, as addBoundary does when it
        // asks for no particular position.
        const qint64 insertAt = beforeLast ? FFile.NextIndexNumber() - 1 : -1;
        FFile.AddIndexItem(iitWord, wordNumber, insertAt, start, end);
    }
    void addBoundary(TIndexItemType type, int indexId, qint64 start) override
    {
        FFile.AddIndexItem(type, indexId, -1, start, 0);
    }
    int windowItemsCount() const override { return FFile.WindowItemsCount(); }
    void setSectionName(int index, const QString &name) override { FFile.SetSectionName(index, name); }
    void setSectionLabel(int index, const QString &label) override { FFile.SetSectionLabel(index, label); }
    int addSectionName() override
    {
        // The entry starts with an empty name, and its index is kept in the file as well as
        // returned, so that setSectionName can fill in the name later under that index.
        FFile.prevSecNameIndex = FFile.AddSectionName(QString());
        return FFile.prevSecNameIndex;
    }

private:
    TIndexedFile &FFile;
};

} // namespace

// The parser reports what it finds through the target, which writes straight into this file's
// index. Encoding, byte order mark and root attributes are taken from the parser after parse() has
// run.
void TIndexedFile::DoParceXML()
{
    IndexedFileTarget target(*this);
    XmlCorpusParser parser(appSettings(), target);
    parser.parse(FFileName, Fpf);
    FileIsUnicode = parser.fileIsUnicode();
    FUnicodeBOM = parser.bigEndianMark();
    SetTextAttributes(parser.rootAttributes());
    // XML corpora are always indexed word by word.
    FParcedForCharacterRegex = false;
}
