// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/visiblechars.h"

#include "display/codepoints.h"
#include "unicodetables.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace VisibleChars {

namespace {

using namespace UnicodeTables;
using CodePoints::decode;
using CodePoints::Decoded;

constexpr quint16 AnyJoiningScript = 1;

constexpr char32_t ZeroWidthNonJoiner = 0x200C;
constexpr char32_t ZeroWidthJoiner = 0x200D;
constexpr char32_t EmojiPresentation = 0xFE0F;
constexpr char32_t BlackFlag = 0x1F3F4;
constexpr char32_t CancelTag = 0xE007F;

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
    return CodePoints::hexLabel(c);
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
        } else if (CodePoints::isVariationSelector(c)) {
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
