#pragma once
// A small XML document tree for the program's own files (settings, workspaces, jobs,
// XML settings files). Elements carry attributes (kept in the order they were first
// set) and child elements; the program's files never hold text content.
//
// On disk (written by save(), read by load()):
//   - the bytes FF FE, then UTF-16 little-endian text; no XML declaration;
//   - every element starts on a new line: CR LF and one tab per ancestor, plus one
//     more for an element with children; a childless element is an empty-element tag
//     "<Name a=\"v\"/>", an element with children is its start tag, its children, then
//     CR LF, one tab per ancestor and the end tag; no final line break;
//   - attribute values escape " & < > as &quot; &amp; &lt; &gt;, and tab, LF and CR as
//     &#9; &#10; &#13; (a reader turns them into spaces otherwise); characters XML
//     cannot hold at all (controls, lone surrogates, U+FFFE, U+FFFF) are written as U+FFFD;
//   - Booleans are "0"/"1", integers decimal.
// Reading takes FF FE files as UTF-16 LE (FE FF files as UTF-16 BE) and any other file
// byte by byte: as UTF-8 when the whole file is valid UTF-8, otherwise each byte as a
// Windows-1252 character. Text content, comments and processing instructions are
// dropped (the program's files hold none); names compare case-sensitively. Nothing
// outside the file is ever read: a document that declares entities is refused, and so
// is one nested deeper than XmlMaxDepth elements.
//
// Ownership: a document owns its top-level elements, an element owns its children.
// Pointers and references to elements stay valid until the element is removed.

#include <QByteArray>
#include <QString>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Deeper nesting than this is refused when reading; the program's own files are a few
// levels deep.
constexpr int XmlMaxDepth = 1000;

// An integer text as the program's files write it and its dialogs take it: an optional
// sign and one or more ASCII digits. Empty when `text` is not one, or does not fit.
std::optional<qint64> parseDecimalInteger(const QString &text);

class XmlElement {
public:
    explicit XmlElement(QString name);
    XmlElement(const XmlElement &) = delete;
    XmlElement &operator=(const XmlElement &) = delete;

    const QString &name() const { return FName; }

    // Attributes. A new name goes to the end; setting an existing one keeps its place.
    void setAttribute(const QString &name, const QString &value);
    // Replaces all attributes at once, in the given order. The names must be distinct:
    // a parser that has checked them uses this to avoid a look-up per attribute.
    void assignAttributes(std::vector<std::pair<QString, QString>> attributes);
    void setBool(const QString &name, bool value);
    void setInt(const QString &name, qint64 value);
    bool hasAttribute(const QString &name) const;
    void removeAttribute(const QString &name);
    const std::vector<std::pair<QString, QString>> &attributes() const { return FAttributes; }

    // A file name (native_file_name.h) in attribute `name`: as it is when it is valid
    // UTF-8, so such names are stored as they always were. Otherwise `name` holds the
    // name as shown (U+FFFD for each byte that is not UTF-8) and "<name>Bytes" its exact
    // bytes, percent-encoded; readFileName takes those while `name` still shows them,
    // so the name opens its file again, and a reader that knows only `name` gets what a
    // user would see. readFileName of a missing attribute gives an empty name.
    void setFileName(const QString &name, const QString &fileName);
    QString readFileName(const QString &name) const;

    // Typed reads; a missing attribute gives the default. readBool accepts a decimal
    // number (0 false, other true) or True/False in any case; readInt a decimal number.
    // Anything else throws ConversionError naming this element, the attribute and the text.
    QString readText(const QString &name, const QString &defaultValue = QString()) const;
    bool readBool(const QString &name, bool defaultValue = false) const;
    qint64 readInt(const QString &name, qint64 defaultValue = 0) const;
    // As readInt, for an int field: a number outside minimum..maximum (by default the
    // int range) is a ConversionError too.
    int readInt32(const QString &name, int defaultValue = 0, int minimum = std::numeric_limits<int>::min(),
                  int maximum = std::numeric_limits<int>::max()) const;

    // Children, in document order.
    const std::vector<std::unique_ptr<XmlElement>> &children() const { return FChildren; }
    int childCount() const { return int(FChildren.size()); }
    XmlElement &child(int index) const { return *FChildren.at(size_t(index)); }
    XmlElement &appendChild(const QString &name);
    XmlElement *findChild(const QString &name) const;   // first of that name, or null
    XmlElement &ensureChild(const QString &name);       // first of that name, appended when missing
    XmlElement &needChild(const QString &name) const;   // first of that name; XmlError when missing
    void removeChild(const XmlElement *child);
    void removeChildren();

private:
    QString FName;
    std::vector<std::pair<QString, QString>> FAttributes;
    std::vector<std::unique_ptr<XmlElement>> FChildren;
};

class XmlDocument {
public:
    XmlDocument();
    XmlDocument(XmlDocument &&) noexcept;
    XmlDocument &operator=(XmlDocument &&) noexcept;
    ~XmlDocument();

    // The top-level elements sit under a nameless root; a document may hold several.
    XmlElement &root() { return *FRoot; }
    const XmlElement &root() const { return *FRoot; }
    XmlElement &ensureTop(const QString &name) { return FRoot->ensureChild(name); }
    XmlElement &needTop(const QString &name) const { return FRoot->needChild(name); }
    XmlElement &appendTop(const QString &name) { return FRoot->appendChild(name); }

    // The exact bytes of the file layout above.
    QByteArray toBytes() const;
    // Writes the file completely or not at all (a temporary file renamed into place).
    // Throws FileError.
    void save(const QString &path) const;

    // Parses bytes in the layout above (or any well-formed XML); `sourceName` names the
    // file in error messages. Throws XmlError with line and column.
    static XmlDocument fromBytes(const QByteArray &bytes, const QString &sourceName);
    // Reads and parses a whole file. Throws FileError or XmlError; nothing is returned half.
    static XmlDocument load(const QString &path);

private:
    std::unique_ptr<XmlElement> FRoot;
};
