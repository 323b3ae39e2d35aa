#pragma once
// TermTextMatcher: MatchPattern(text, term) for one term against many dictionary
// entries. The term is folded once; a term without wildcards is compared for equality,
// and MatchPattern runs only for texts that folding could change (anything but plain
// ASCII without lower-case letters). The answers are exactly those of MatchPattern
// under the settings in force at construction.

#include <QString>

class TermTextMatcher {
public:
    explicit TermTextMatcher(const QString &term);
    bool matches(const QString &text) const;

private:
    QString FFolded;
    bool FLiteral = false;
    bool FCaseSensitive = false;
};
