// SearchPattern: marking the dictionary entries (PrepareDictionary and its variants).
// The matching work is done once per distinct entry and slot, never per word of the
// corpus.

#include "core/search/search_pattern.h"

#include "core/common/errors.h"
#include "core/indexing/index_dictionary.h"
#include "core/search/term_text_matcher.h"
#include "core/settings/app_settings.h"

#include <QRegularExpression>
#include <vector>

void SearchPattern::PrepareDictionary(const TIndexDictionary &dictionary)
{
    FSlots.reset(dictionary.ItemsCount(), SlotCount());
    try {
        if (FWords)
            PrepareDictionaryWord(dictionary);
        else
            PrepareDictionaryCharacter(dictionary);
    } catch (...) {
        UnPrepareDictionary();
        throw;
    }
}

void SearchPattern::PrepareDictionaryWord(const TIndexDictionary &dictionary)
{
    switch (FSyntax) {
    case 1: markByWildcards(dictionary, false); break;
    case 2: markByRegularExpressions(dictionary); break;
    case 3: markByWildcards(dictionary, true); break;
    default: break;  // no entry fills any slot
    }
}

// A regular expression in character mode was applied by indexing (the index marks its
// matches), so only the other two syntaxes mark entries here.
void SearchPattern::PrepareDictionaryCharacter(const TIndexDictionary &dictionary)
{
    switch (FSyntax) {
    case 1: markByWildcards(dictionary, false); break;
    case 3: markByWildcards(dictionary, true); break;
    default: break;
    }
}

void SearchPattern::markByWildcards(const TIndexDictionary &dictionary, bool withPartOfSpeech)
{
    const int entries = dictionary.ItemsCount();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const TermTextMatcher word(FSlotTerms.at(slot));
        const TermTextMatcher partOfSpeech(FSlotTermsPos.at(slot));
        const bool checkPartOfSpeech = withPartOfSpeech && !FSlotTermsPos.at(slot).isEmpty();
        for (int entry = 0; entry < entries; ++entry) {
            const TDicItem &item = dictionary.ItemByIndex(entry);
            if (word.matches(item.sWord) && (!checkPartOfSpeech || partOfSpeech.matches(item.sPOS)))
                FSlots.add(entry, slot);
        }
    }
}

// Every expression is compiled before any entry is marked, so a faulty one fails the
// search before any work is done. An expression need not cover the whole word.
void SearchPattern::markByRegularExpressions(const TIndexDictionary &dictionary)
{
    const QRegularExpression::PatternOptions options = appSettings().soCaseSensitive
        ? QRegularExpression::NoPatternOption
        : QRegularExpression::CaseInsensitiveOption;
    std::vector<QRegularExpression> expressions;
    for (const QString &term : FSlotTerms) {
        QRegularExpression expression(term, options);
        if (!expression.isValid())
            throw RegexError::invalid(term, expression.errorString());
        expression.optimize();
        expressions.push_back(std::move(expression));
    }
    const int entries = dictionary.ItemsCount();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        for (int entry = 0; entry < entries; ++entry) {
            const QString &word = dictionary.ItemByIndex(entry).sWord;
            const QRegularExpressionMatch match = expressions[size_t(slot)].match(word);
            if (match.hasMatch())
                FSlots.add(entry, slot);
            // The engine gives up past its match limit: taken as no match, the word
            // would silently be missing from the counts.
            else if (!match.isValid())
                throw RegexError::tooComplex(FSlotTerms.at(slot), QStringLiteral("the expression engine could not "
                                                                                 "finish matching it on the word \"%1\"")
                                                                      .arg(word));
        }
    }
}
