/*
 * Builds one process-wide session over a few small files and puts it back to defaults between
 * inputs. A caller parses its bytes into a document, has the file names in it redirected, and then
 * hands it to the session. The files are written once, when the session is first asked for, and
 * reset() does not rewrite them.
 */
#include "scratch_session.h"

#include "fuzz_support.h"

#include "core/common/errors.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <array>

namespace fuzz {

namespace {

// A name's hash picks by index, so changing the order or number of entries changes which file a
// saved input reaches.
const std::array<QString, 5> kScratchFiles = {
    QStringLiteral("a.txt"),
    QStringLiteral("u.txt"),
    QStringLiteral("b.xml"),
    QStringLiteral("missing.txt"),
    QStringLiteral("folder"),
};

void writeScratchCorpus()
{
    Scratch &scratch = Scratch::instance();
    scratch.write(QStringLiteral("a.txt"), "One two three. Four five!\n\nSix <b>seven</b> eight? Nine.\n");
    const QString greek = QStringLiteral("Ένα δύο. Τρία!\r\n");
    // Little-endian with its mark: α (U+03B1) is stored as B1 03.
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : greek) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    scratch.write(QStringLiteral("u.txt"), utf16);
    scratch.write(
        QStringLiteral("b.xml"), "<text><p><s>One two.</s><s>Three four five.</s></p><p>Six</p></text>");
    QDir().mkpath(scratch.path(QStringLiteral("folder")));
}

void moveIn(XmlElement &element, const QString &attribute)
{
    // Elements lacking the attribute are left without it, since setting it would alter the input's
    // structure.
    if (element.hasAttribute(attribute))
        element.setAttribute(attribute, ScratchSession::scratchFileName(element.readText(attribute)));
    for (const auto &child : element.children())
        moveIn(*child, attribute);
}

} // namespace

std::optional<XmlDocument> documentInput(
    const uint8_t *data, size_t size, size_t maxBytes, const QString &name)
{
    if (size > maxBytes)
        return std::nullopt;
    try {
        return XmlDocument::fromBytes(
            QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), name);
    } catch (const Error &) {
        // Only Error means "not a document"; other exceptions pass on to the caller.
        return std::nullopt;
    }
}

ScratchSession &ScratchSession::instance()
{
    static ScratchSession session;
    return session;
}

// The comma operator writes the files before FSession's constructor runs.
ScratchSession::ScratchSession()
    : FSession(
        appSettings(), (writeScratchCorpus(), Scratch::instance().path(QStringLiteral("settings3.xml"))))
{
}

QString ScratchSession::scratchFileName(const QString &name)
{
    // An empty name stays empty, so inputs can still exercise an absent file name.
    if (name.isEmpty())
        return name;
    QString last = QFileInfo(name).fileName();
    if (std::find(kScratchFiles.begin(), kScratchFiles.end(), last) == kScratchFiles.end())
        last = kScratchFiles[qHash(name) % kScratchFiles.size()];
    return Scratch::instance().path(last);
}

void ScratchSession::moveFileNames(XmlDocument &document, const QString &attribute)
{
    moveIn(document.root(), attribute);
}

void ScratchSession::reset()
{
    FSession.ChldForms.CloseAllForms();
    FSession.UnloadCorpus();
    FSession.WorkSpaceFile.clear();
    FSession.Settings.SetDefaults();
    Dialogue.clearShown();
    StopProcessing = false;
}

} // namespace fuzz
