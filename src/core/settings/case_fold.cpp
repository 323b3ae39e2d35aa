/*
 * Folds text unit for unit, so an index into the folded text fits the source text too. foldedText
 * lets foldingNeeded choose between returning the text itself, ASCII arithmetic, and the Unicode
 * tables of QChar. The returned view points into the caller's text or into scratch, so it is valid
 * only while that storage stays unchanged.
 */
#include "core/settings/case_fold.h"

char32_t foldCase(char32_t c)
{
    if (c < 0x80)
        return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
    const char32_t folded = QChar::toCaseFolded(c);
    const char32_t upper = QChar::toUpper(folded);
    // The upper case is taken only if it folds back: ς gives σ, then Σ, which folds to σ, so Σ is
    // used; ı gives I, which folds to i, so ı stays.
    const char32_t fold = QChar::toCaseFolded(upper) == folded ? upper : folded;
    // A fold that changed the UTF-16 length would shift every position after it.
    return QChar::requiresSurrogates(fold) == QChar::requiresSurrogates(c) ? fold : c;
}

namespace {

// 0: folding changes nothing; 1: only ASCII letters change; 2: other characters too.
int foldingNeeded(QStringView text)
{
    int needed = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return 2;
        if (u >= 'a' && u <= 'z')
            needed = 1;
    }
    return needed;
}

} // namespace

QStringView foldedText(QStringView text, QString &scratch)
{
    const int needed = foldingNeeded(text);
    if (needed == 0)
        return text;
    if (scratch.size() != text.size())
        scratch.resize(text.size());
    QChar *target = scratch.data();
    const qsizetype n = text.size();
    if (needed == 1) {
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = text[i].unicode();
            target[i] = QChar(u >= 'a' && u <= 'z' ? char16_t(u - ('a' - 'A')) : u);
        }
        return scratch;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (!c.isHighSurrogate() || i + 1 == n || !text[i + 1].isLowSurrogate()) {
            target[i] = foldCaseUnit(c);
            continue;
        }
        // foldCase keeps the UTF-16 length, so the result still needs a pair and fills exactly
        // these two units.
        const char32_t folded = foldCase(QChar::surrogateToUcs4(c, text[i + 1]));
        target[i] = QChar(QChar::highSurrogate(folded));
        target[i + 1] = QChar(QChar::lowSurrogate(folded));
        ++i;
    }
    return scratch;
}

QString foldedText(QStringView text)
{
    QString scratch;
    const QStringView folded = foldedText(text, scratch);
    // Equal pointers mean the fold was written to scratch; otherwise the view is still the
    // caller's text and must be copied.
    return folded.data() == scratch.constData() ? scratch : folded.toString();
}
