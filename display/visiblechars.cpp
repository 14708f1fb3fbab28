// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/visiblechars.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace VisibleChars {

namespace {

struct Abbreviation
{
    char32_t code;
    const char16_t *label;
};

struct VariationSequence
{
    char32_t base;
    char32_t selector;

    friend auto operator<=>(const VariationSequence &, const VariationSequence &) = default;
};

// Where a letter of a script whose letters join stands: joined to neither side, to the next
// letter only, to both, to the one before only.
enum Position : quint8 { Isolate = 1, Initial = 2, Medial = 4, Final = 8 };

struct PositionalVariation
{
    char32_t base;
    char32_t selector;
    quint8 positions; // Position bits
};

struct CodeRange
{
    char32_t first;
    char32_t last;
};

// The tables, generated from the Unicode Character Database by display/unicode/generate.
#include "visiblecharstable.inc"

// What the tables tell of a character (the generator writes these bits).
enum Prop : quint16 {
    Hidden = 1 << 0, // marked wherever it stands, unless a sequence below takes it in
    Combining = 1 << 1,
    Pictographic = 1 << 2,
    EmojiModifier = 1 << 3,
    Transparent = 1 << 4, // passed over when letters join
    Virama = 1 << 5,      // or an invisible stacker: the letters around it conjoin
    JoinsPreceding = 1 << 6,
    JoinsFollowing = 1 << 7,
    LetterOrMark = 1 << 8,
    Abbreviated = 1 << 9,
};
constexpr int ScriptShift = 10;
constexpr quint16 AnyJoiningScript = 1;

constexpr char32_t ZeroWidthNonJoiner = 0x200C;
constexpr char32_t ZeroWidthJoiner = 0x200D;
constexpr char32_t EmojiPresentation = 0xFE0F;
constexpr char32_t BlackFlag = 0x1F3F4;
constexpr char32_t CancelTag = 0xE007F;

quint16 props(char32_t c)
{
    constexpr int middle = HighShift - LowShift;
    const quint16 block
            = Blocks[(Runs[c >> HighShift] << middle) + ((c >> LowShift) & ((1u << middle) - 1))];
    return PropsValues[Values[(block << LowShift) + (c & ((1u << LowShift) - 1))]];
}

// The script of a letter or mark of a script that joins or conjoins its letters; 0 for any
// other character.
quint16 joiningScript(quint16 p)
{
    return p >> ScriptShift;
}

bool sameScript(quint16 a, quint16 b)
{
    const quint16 sa = joiningScript(a);
    const quint16 sb = joiningScript(b);
    return sa != 0 && sb != 0 && (sa == sb || sa == AnyJoiningScript || sb == AnyJoiningScript);
}

bool isVariationSelector(char32_t c)
{
    return std::any_of(std::begin(VariationSelectors), std::end(VariationSelectors),
                       [c](const CodeRange &r) { return r.first <= c && c <= r.last; });
}

bool isTagContent(char32_t c)
{
    return 0xE0020 <= c && c <= 0xE007E;
}

// Whether base and selector make a listed sequence where the base stands at position.
bool isListedVariation(char32_t base, char32_t selector, Position position)
{
    const VariationSequence wanted{base, selector};
    if (!std::binary_search(std::begin(VariationSequences), std::end(VariationSequences), wanted))
        return false;
    const auto found = std::lower_bound(
            std::begin(PositionalVariations), std::end(PositionalVariations), wanted,
            [](const PositionalVariation &v, const VariationSequence &w) {
                return VariationSequence{v.base, v.selector} < w;
            });
    const bool positional = found != std::end(PositionalVariations) && found->base == base
            && found->selector == selector;
    return !positional || (found->positions & position);
}

struct Decoded
{
    char32_t c;
    qsizetype length; // in code units
};

// The character at i; a lone surrogate is a character of its own here.
Decoded decode(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(i + 1)), 2};
    return {c.unicode(), 1};
}

// How many characters after a black flag at i make a well-formed tag sequence with it: tags
// ending with a cancel tag. 0 if they do not.
qsizetype tagSequenceAfter(QStringView text, qsizetype i)
{
    qsizetype count = 0;
    while (i < text.size()) {
        const Decoded d = decode(text, i);
        if (d.c == CancelTag)
            return count == 0 ? 0 : count + 1;
        if (!isTagContent(d.c))
            return 0;
        ++count;
        i += d.length;
    }
    return 0;
}

// Whether a letter (its props base) joins what follows it from i on, past the marks that join
// nothing, as the list shapes it: a character that gets a mark stands apart. A joiner joins it
// where it stays unmarked, before a letter of its script.
bool joinsNext(QStringView text, qsizetype i, quint16 base)
{
    if (!(base & JoinsFollowing))
        return false;
    while (i < text.size()) {
        const Decoded d = decode(text, i);
        const quint16 p = props(d.c);
        if ((p & Transparent) && !(p & Hidden)) {
            i += d.length;
            continue;
        }
        if (d.c == ZeroWidthJoiner) {
            const quint16 after = i + d.length < text.size() ? props(decode(text, i + d.length).c)
                                                             : quint16(Hidden);
            return !(after & Hidden) && (after & LetterOrMark) && sameScript(base, after);
        }
        // A marked character that stops here joins nothing (the joiner is the only one that
        // would).
        return (p & JoinsPreceding) && sameScript(base, p);
    }
    return false;
}

QString hexLabel(char32_t c)
{
    QString label(c > 0xFFFF ? (c > 0xFFFFF ? 6 : 5) : 4, Qt::Uninitialized);
    QChar *out = label.data() + label.size();
    for (qsizetype i = 0; i < label.size(); ++i, c >>= 4)
        *--out = QLatin1Char("0123456789ABCDEF"[c & 0xF]);
    return label;
}

QString label(char32_t c, quint16 p)
{
    if (p & Abbreviated) {
        const auto found = std::lower_bound(
                std::begin(Abbreviations), std::end(Abbreviations), c,
                [](const Abbreviation &a, char32_t code) { return a.code < code; });
        // Refers to the table's own text: the labels of a long text cost no copies.
        return QString::fromRawData(reinterpret_cast<const QChar *>(found->label),
                                    std::char_traits<char16_t>::length(found->label));
    }
    return hexLabel(c);
}

} // namespace

QString unicodeVersion()
{
    return QString::fromLatin1(UnicodeVersionText);
}

QList<Mark> marks(QStringView text)
{
    QList<Mark> result;
    // What came before, as far as the sequences need it, in one pass from left to right.
    char32_t previous = 0;
    quint16 previousProps = 0;
    bool previousMarked = false;
    bool atStart = true;
    quint16 joiningBase = 0; // the last letter before any transparent marks after it
    bool joiningBaseShown = false;
    bool joiningBaseIsJoiner = false;
    bool previousJoinedBefore = false; // a letter joined to the one before it
    bool afterPictograph = false;      // an emoji, perhaps with its modifier or selector
    qsizetype tagsLeft = 0;            // of a well-formed tag sequence being passed

    for (qsizetype i = 0; i < text.size();) {
        const auto [c, length] = decode(text, i);
        const quint16 p = props(c);
        bool marked = false;
        if (tagsLeft > 0) {
            --tagsLeft;
        } else if (!(p & Hidden)) {
            // A combining mark on a mark would be a tick on its frame, too small to see.
            marked = (p & Combining) && previousMarked;
        } else if (c == ZeroWidthJoiner || c == ZeroWidthNonJoiner) {
            const bool hasNext = i + length < text.size();
            const quint16 found = hasNext ? props(decode(text, i + length).c) : 0;
            const quint16 next = (found & Hidden) ? 0 : found;
            const bool previousShown = !atStart && !previousMarked;
            // Emoji sequences are joined by the joiner alone.
            const bool emoji = c == ZeroWidthJoiner && afterPictograph && (next & Pictographic);
            const bool conjoined = previousShown
                    && (((previousProps & Virama) && (next & LetterOrMark))
                        || ((next & Virama) && (previousProps & LetterOrMark)))
                    && sameScript(previousProps, next);
            // A non-joiner parts two letters that would join; a joiner joins one that can.
            const bool facing = c == ZeroWidthJoiner
                    ? (joiningBase & JoinsFollowing) || (next & JoinsPreceding)
                    : (joiningBase & JoinsFollowing) && (next & JoinsPreceding);
            const bool joined = joiningBaseShown && (next & LetterOrMark) && facing
                    && sameScript(joiningBase, next);
            marked = !(hasNext && (emoji || conjoined || joined));
        } else if (isVariationSelector(c)) {
            // Some sequences are listed for the forms a joining letter takes in some positions.
            const bool after = joinsNext(text, i + length, previousProps);
            const Position position
                    = previousJoinedBefore ? (after ? Medial : Final) : (after ? Initial : Isolate);
            marked = atStart || previousMarked || !isListedVariation(previous, c, position);
        } else {
            marked = true;
        }

        if (c == BlackFlag && !marked)
            tagsLeft = tagSequenceAfter(text, i + length);
        const bool joinedBefore = !marked && (p & JoinsPreceding) && joiningBaseShown
                && (joiningBase & JoinsFollowing)
                && (joiningBaseIsJoiner || sameScript(joiningBase, p));
        if (!(p & Transparent) || marked) {
            joiningBase = p;
            joiningBaseShown = !marked;
            joiningBaseIsJoiner = c == ZeroWidthJoiner;
        }
        if (marked)
            afterPictograph = false;
        else if (p & Pictographic)
            afterPictograph = true;
        else if (!((p & EmojiModifier) || c == EmojiPresentation))
            afterPictograph = false;

        if (marked)
            result.append({i, length, label(c, p)});
        previous = c;
        previousProps = p;
        previousJoinedBefore = joinedBefore;
        previousMarked = marked;
        atStart = false;
        i += length;
    }
    return result;
}

} // namespace VisibleChars
