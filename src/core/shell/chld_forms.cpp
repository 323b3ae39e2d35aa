#include "core/shell/chld_forms.h"

#include <algorithm>

TChldForms::~TChldForms()
{
    CloseAllForms();
}

void TChldForms::Add(TChildDocument *AForm)
{
    MDIChildren.push_back(AForm);
}

void TChldForms::Delete(TChildDocument *AForm)
{
    if (!FEnabled || !AForm)
        return;
    const auto found = std::find(MDIChildren.begin(), MDIChildren.end(), AForm);
    if (found != MDIChildren.end())
        DeleteByIdx(int(found - MDIChildren.begin()));
}

void TChldForms::DeleteByIdx(int Idx)
{
    if (!FEnabled || Idx < 0 || Idx >= MDIChildCount())
        return;
    MDIChildren.erase(MDIChildren.begin() + Idx);
}

void TChldForms::CloseAllForms()
{
    // Enabled again on every way out, so a failed close does not leave the registry deaf.
    struct Reenable {
        bool &enabled;
        ~Reenable() { enabled = true; }
    } reenable{FEnabled};
    FEnabled = false;
    while (!MDIChildren.empty()) {
        TChildDocument *newest = MDIChildren.back();
        if (newest)
            newest->closeChild();
        MDIChildren.pop_back();
    }
}

bool TChldForms::contains(const TChildDocument *AForm) const
{
    return AForm && std::find(MDIChildren.begin(), MDIChildren.end(), AForm) != MDIChildren.end();
}

void TChldForms::CloseWhere(const std::function<bool(const TChildDocument &)> &chosen)
{
    // A closing document removes its own entry, so the walk goes from the newest down
    // and re-checks the bound after each close.
    for (int i = MDIChildCount() - 1; i >= 0; --i) {
        if (i >= MDIChildCount())
            continue;
        TChildDocument *document = MDIChildren[size_t(i)];
        if (document && chosen(*document))
            document->closeChild();
    }
}

void TChldForms::CloseKind(TChildKind kind)
{
    CloseWhere([kind](const TChildDocument &document) { return document.childKind() == kind; });
}

namespace {
// Paths are compared as spelt: file names on this platform are case-sensitive, so a
// path that differs only in letter case names another file.
bool showsFile(const TChildDocument &document, const QString &path)
{
    return document.childKind() == TChildKind::Text && document.shownFileName() == path;
}
} // namespace

void TChldForms::CloseTextDocuments(const QString &path)
{
    CloseWhere([&path](const TChildDocument &document) { return showsFile(document, path); });
}

void TChldForms::NotifyCorpusFileRemoved(const TIndexedFile *file) const
{
    for (TChildDocument *document : MDIChildren)
        if (document)
            document->corpusFileRemoved(file);
}

TChildDocument *TChldForms::FindTextDocument(const QString &path) const
{
    for (TChildDocument *document : MDIChildren) {
        if (document && showsFile(*document, path))
            return document;
    }
    return nullptr;
}
