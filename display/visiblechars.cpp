// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/visiblechars.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace VisibleChars {

namespace {

constexpr char32_t ZeroWidthNonJoiner = 0x200C;
constexpr char32_t ZeroWidthJoiner = 0x200D;
constexpr char32_t BlackFlag = 0x1F3F4;
constexpr char32_t NoCharacter = 0xFFFFFFFF; // before the first or after the last

// Unicode's abbreviations (NameAliases.txt) of the characters that get a mark.
struct Abbreviation
{
    char32_t code;
    const char *label;
};
constexpr Abbreviation Abbreviations[] = {
        {0x00, "NUL"},    {0x01, "SOH"},    {0x02, "STX"},   {0x03, "ETX"},    {0x04, "EOT"},
        {0x05, "ENQ"},    {0x06, "ACK"},    {0x07, "BEL"},   {0x08, "BS"},     {0x09, "TAB"},
        {0x0A, "LF"},     {0x0B, "VT"},     {0x0C, "FF"},    {0x0D, "CR"},     {0x0E, "SO"},
        {0x0F, "SI"},     {0x10, "DLE"},    {0x11, "DC1"},   {0x12, "DC2"},    {0x13, "DC3"},
        {0x14, "DC4"},    {0x15, "NAK"},    {0x16, "SYN"},   {0x17, "ETB"},    {0x18, "CAN"},
        {0x19, "EM"},     {0x1A, "SUB"},    {0x1B, "ESC"},   {0x1C, "FS"},     {0x1D, "GS"},
        {0x1E, "RS"},     {0x1F, "US"},     {0x7F, "DEL"},   {0x80, "PAD"},    {0x81, "HOP"},
        {0x82, "BPH"},    {0x83, "NBH"},    {0x84, "IND"},   {0x85, "NEL"},    {0x86, "SSA"},
        {0x87, "ESA"},    {0x88, "HTS"},    {0x89, "HTJ"},   {0x8A, "VTS"},    {0x8B, "PLD"},
        {0x8C, "PLU"},    {0x8D, "RI"},     {0x8E, "SS2"},   {0x8F, "SS3"},    {0x90, "DCS"},
        {0x91, "PU1"},    {0x92, "PU2"},    {0x93, "STS"},   {0x94, "CCH"},    {0x95, "MW"},
        {0x96, "SPA"},    {0x97, "EPA"},    {0x98, "SOS"},   {0x99, "SGC"},    {0x9A, "SCI"},
        {0x9B, "CSI"},    {0x9C, "ST"},     {0x9D, "OSC"},   {0x9E, "PM"},     {0x9F, "APC"},
        {0xA0, "NBSP"},   {0xAD, "SHY"},    {0x34F, "CGJ"},  {0x61C, "ALM"},   {0x180B, "FVS1"},
        {0x180C, "FVS2"}, {0x180D, "FVS3"}, {0x180E, "MVS"}, {0x180F, "FVS4"}, {0x200B, "ZWSP"},
        {0x200C, "ZWNJ"}, {0x200D, "ZWJ"},  {0x200E, "LRM"}, {0x200F, "RLM"},  {0x202A, "LRE"},
        {0x202B, "RLE"},  {0x202C, "PDF"},  {0x202D, "LRO"}, {0x202E, "RLO"},  {0x202F, "NNBSP"},
        {0x205F, "MMSP"}, {0x2060, "WJ"},   {0x2066, "LRI"}, {0x2067, "RLI"},  {0x2068, "FSI"},
        {0x2069, "PDI"},  {0xFEFF, "BOM"},
};

bool isVariationSelector(char32_t c)
{
    return (0xFE00 <= c && c <= 0xFE0F) || (0xE0100 <= c && c <= 0xE01EF)
            || (0x180B <= c && c <= 0x180D) || c == 0x180F;
}

bool isTag(char32_t c)
{
    return 0xE0020 <= c && c <= 0xE007F;
}

// Format characters that print: the signs that span the digits after them, and the Egyptian
// hieroglyph controls, which arrange the signs around them.
bool isVisibleFormat(char32_t c)
{
    return (0x600 <= c && c <= 0x605) || c == 0x6DD || c == 0x70F || c == 0x890 || c == 0x891
            || c == 0x8E2 || c == 0x110BD || c == 0x110CD || (0x13430 <= c && c <= 0x1345F);
}

// Default-ignorable code points that are not format characters (DerivedCoreProperties.txt).
bool isOtherIgnorable(char32_t c)
{
    return c == 0x34F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || c == 0x3164
            || c == 0xFFA0 || c == 0x2065 || (0xFFF0 <= c && c <= 0xFFF8)
            || (0xE0000 <= c && c <= 0xE0FFF) || isVariationSelector(c);
}

// Whether c can never be seen or told apart, wherever it stands.
bool alwaysHidden(char32_t c)
{
    if (c == u' ')
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return true;
    case QChar::Other_Format:
        return !isVisibleFormat(c);
    default:
        return isOtherIgnorable(c);
    }
}

bool isEmoji(char32_t c)
{
    return QChar::category(c) == QChar::Symbol_Other;
}

// The script a letter or mark belongs to, a combining mark taking its base's: the scripts
// whose shaping a joiner changes. None for everything else.
QChar::Script joiningScript(const QList<char32_t> &text, qsizetype i)
{
    while (i >= 0 && QChar::script(text.at(i)) == QChar::Script_Inherited)
        --i;
    if (i < 0)
        return QChar::Script_Unknown;
    const char32_t c = text.at(i);
    const bool letterOrMark = QChar::isLetter(c) || QChar::isMark(c);
    switch (QChar::script(c)) {
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Common:
        return QChar::Script_Unknown;
    default:
        return letterOrMark ? QChar::script(c) : QChar::Script_Unknown;
    }
}

// Whether the joiner, variation selector or tag at i belongs to the sequence it stands in.
bool inSequence(const QList<char32_t> &text, qsizetype i, const QList<bool> &marked)
{
    const char32_t c = text.at(i);
    const char32_t before = i > 0 ? text.at(i - 1) : NoCharacter;
    const char32_t after = i + 1 < text.size() ? text.at(i + 1) : NoCharacter;
    const bool baseShown = i > 0 && !marked.at(i - 1) && before != u' ';
    if (c == ZeroWidthJoiner || c == ZeroWidthNonJoiner) {
        if (!baseShown || after == NoCharacter)
            return false;
        const bool emojiBefore = isEmoji(before) || before == 0xFE0F
                || (0x1F3FB <= before && before <= 0x1F3FF); // a skin tone
        if (emojiBefore && isEmoji(after))
            return true;
        const QChar::Script script = joiningScript(text, i - 1);
        return script != QChar::Script_Unknown && QChar::script(after) == script;
    }
    if (isVariationSelector(c))
        return baseShown && !isVariationSelector(before);
    if (isTag(c))
        return before == BlackFlag || (isTag(before) && !marked.at(i - 1));
    return false;
}

QString label(char32_t c)
{
    const auto found = std::find_if(std::begin(Abbreviations), std::end(Abbreviations),
                                    [c](const Abbreviation &a) { return a.code == c; });
    if (found != std::end(Abbreviations))
        return QString::fromLatin1(found->label);
    if (0xFE00 <= c && c <= 0xFE0F)
        return u"VS%1"_s.arg(c - 0xFE00 + 1);
    if (0xE0100 <= c && c <= 0xE01EF)
        return u"VS%1"_s.arg(c - 0xE0100 + 17);
    return QString::number(uint(c), 16).rightJustified(4, u'0').toUpper();
}

} // namespace

QList<Mark> marks(QStringView text)
{
    // One entry per character; a lone surrogate is a character of its own here.
    QList<char32_t> chars;
    QList<qsizetype> starts;
    chars.reserve(text.size());
    starts.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        starts.append(i);
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            chars.append(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            chars.append(c.unicode());
        }
    }

    // Left to right, so that a sequence's earlier members decide for the later ones.
    QList<bool> marked(chars.size(), false);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t c = chars.at(i);
        const bool joinerOrSelector = c == ZeroWidthJoiner || c == ZeroWidthNonJoiner
                || isVariationSelector(c) || isTag(c);
        marked[i] = alwaysHidden(c) && !(joinerOrSelector && inSequence(chars, i, marked));
    }

    QList<Mark> result;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (marked.at(i))
            result.append({starts.at(i), QChar::requiresSurrogates(chars.at(i)) ? 2 : 1,
                           label(chars.at(i))});
    }
    return result;
}

} // namespace VisibleChars
