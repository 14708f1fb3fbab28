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

bool isListedVariation(char32_t base, char32_t selector)
{
    const VariationSequence wanted{base, selector};
    return std::binary_search(std::begin(VariationSequences), std::end(VariationSequences), wanted);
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
    bool afterPictograph = false; // an emoji, perhaps with its modifier or selector
    qsizetype tagsLeft = 0;       // of a well-formed tag sequence being passed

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
            marked = atStart || previousMarked || !isListedVariation(previous, c);
        } else {
            marked = true;
        }

        if (c == BlackFlag && !marked)
            tagsLeft = tagSequenceAfter(text, i + length);
        if (!(p & Transparent) || marked) {
            joiningBase = p;
            joiningBaseShown = !marked;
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
        previousMarked = marked;
        atStart = false;
        i += length;
    }
    return result;
}

} // namespace VisibleChars
