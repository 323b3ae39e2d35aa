#pragma once
// TChldForms: the registry of open child documents, oldest first. Documents add
// themselves when they are created and remove themselves when they close; the registry
// does not own them, except that CloseAllForms closes each one (which frees it).
//
// While CloseAllForms runs the registry is disabled: the documents' own close handlers
// then cannot remove entries, the walk removes them itself.

#include "core/shell/child_document.h"

#include <functional>
#include <vector>

class TChldForms {
public:
    TChldForms() = default;
    TChldForms(const TChldForms &) = delete;
    TChldForms &operator=(const TChldForms &) = delete;
    // Closes every registered document.
    ~TChldForms();

    void Add(TChildDocument *AForm);
    // Removes the first entry equal to AForm; nothing when disabled or AForm is null.
    void Delete(TChildDocument *AForm);
    // Removes entry Idx (0-based); nothing when disabled or Idx is out of range.
    void DeleteByIdx(int Idx);
    // Closes every document, newest first, and empties the registry. The registry is
    // enabled again afterwards, also when a close throws.
    void CloseAllForms();

    int MDIChildCount() const { return int(MDIChildren.size()); }
    TChildDocument *child(int index) const { return MDIChildren.at(size_t(index)); }
    bool contains(const TChildDocument *AForm) const;
    bool enabled() const { return FEnabled; }

    // Closes, newest first, every document for which `chosen` is true ("Close all" >
    // "All", "Texts", "Results", "Concordances"). The documents remove themselves.
    void CloseWhere(const std::function<bool(const TChildDocument &)> &chosen);
    void CloseKind(TChildKind kind);

    // Closes every text viewer showing `path` (the same spelling; names that differ in
    // letter case are other files).
    void CloseTextDocuments(const QString &path);
    // Tells every document that `file` is about to be freed.
    void NotifyCorpusFileRemoved(const TIndexedFile *file) const;

    // The oldest registered text viewer showing `path` (the same spelling); null when
    // there is none.
    TChildDocument *FindTextDocument(const QString &path) const;

private:
    bool FEnabled = true;
    std::vector<TChildDocument *> MDIChildren;
};
