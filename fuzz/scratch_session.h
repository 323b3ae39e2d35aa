#pragma once
// A session over a small corpus in the scratch folder, for the targets that read the
// program's own documents (workspaces, jobs) the way the program does after the XML
// reader has parsed them.
//
// File names in an input are moved into the scratch folder before the program sees
// them, so a run reads and writes nothing outside it: a name keeps only its last part
// when that is one of the scratch files, and otherwise stands for one of them chosen by
// the name. The scratch files are a plain-text file, a UTF-16 file, an XML file, a
// name no file has and a folder. The file-name cache, which only grows while the
// program runs, thus stays small however long the run.

#include "core/common/progress.h"
#include "core/shell/headless_documents.h"
#include "core/shell/scripted_dialogue.h"
#include "core/shell/session.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

class XmlDocument;

namespace fuzz {

// The input parsed as an XML document; none when it is longer than `maxBytes` or is not
// one (the XML reader has a target of its own).
std::optional<XmlDocument> documentInput(
    const uint8_t *data, size_t size, size_t maxBytes, const QString &name);

class ScratchSession {
public:
    static ScratchSession &instance();

    // Rewrites every attribute named `attribute`, anywhere in the document, to a
    // scratch file name.
    static void moveFileNames(XmlDocument &document, const QString &attribute);
    // The scratch file a name stands for.
    static QString scratchFileName(const QString &name);

    // Closes every document, frees the corpus and resets the settings, so each input
    // starts from the same session.
    void reset();

    TSession &session() { return FSession; }
    THeadlessDocumentFactory Factory;
    ScriptedDialogue Dialogue;
    ProgressSink Progress;

private:
    ScratchSession();
    TSession FSession;
};

} // namespace fuzz
