// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// libFuzzer target: properties of the word methods that hold for every UTF-16 text.
#include "expectedwords.h"
#include "fieldsplitter/fieldsplitter.h"
#include "words/getword.h"
#include "words/spacesplit.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace Words;

namespace {

void check(bool holds, const char *property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

// The first byte picks how the rest becomes text: as raw UTF-16 code units, or
// byte by byte from the characters that matter most to the methods.
QString decode(const uint8_t *data, size_t size)
{
    if (size == 0)
        return {};
    QString text;
    if (data[0] & 1) {
        const char16_t alphabet[] = {u'a',   u'b',   u' ',   u' ',   u'\t', u'\n', u'\r',  0,
                                     0xD800, 0xDC00, 0xD83D, 0xDC08, u';',  u'&',  0x0301, 0x05E9};
        for (size_t i = 1; i < size; ++i)
            text.append(QChar(alphabet[data[i] % std::size(alphabet)]));
    } else {
        for (size_t i = 1; i + 1 < size; i += 2)
            text.append(QChar(char16_t(data[i] | data[i + 1] << 8)));
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = decode(data, size);
    const QStringList pieces = ExpectedWords::pieces(text);

    const WordList split = spaceSplit(text);
    check(split.join(u" ") == text, "the space split joined with spaces gives the text");
    check(split.toStringList() == ExpectedWords::split(text),
          "the space split cuts at every space");

    for (qsizetype k = 1; k <= pieces.size() + 2; ++k)
        check(GetWord(text, k, u' ') == pieces.value(k - 1),
              "GetWord gives piece k, and the empty text beyond the last");

    check(functionListing(text, u' ').toStringList() == ExpectedWords::function(text),
          "the Function listing runs to the first empty piece, which ends it");

    const QStringList fields = ExpectedWords::awk(text);
    FieldSplitter splitter;
    splitter.putProperty(FieldSplitterDispId::Separator, u" "_s);
    splitter.putProperty(FieldSplitterDispId::Text, text);
    const qlonglong count = splitter.getProperty(FieldSplitterDispId::FieldCount).toLongLong();
    check(count == fields.size(), "the field count is the number of blank-separated runs");
    for (qlonglong i = 0; i <= count + 1; ++i)
        check(splitter.getProperty(FieldSplitterDispId::Field, i).toString() == fields.value(i - 1),
              "field i is the i-th blank-separated run, empty outside 1..count");
    for (qlonglong i = count; i >= 1; --i)
        check(splitter.getProperty(FieldSplitterDispId::Field, i).toString() == fields.value(i - 1),
              "field i reads the same in any order");

    splitter.putProperty(FieldSplitterDispId::Separator, u";"_s);
    check(splitter.getProperty(FieldSplitterDispId::FieldCount).toLongLong()
                  == (text.isEmpty() ? 0 : text.count(u';') + 1),
          "any other separator splits at each occurrence");
    return 0;
}
