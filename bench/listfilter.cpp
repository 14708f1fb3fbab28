// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// A whole-process filter for bench/run to race against mawk: lists the UTF-8 text of a file with
// one of the window's list commands, without a window, and writes every item on a line of its
// own to standard output. Usage: listfilter function|split|awk FILE
#include "commands/awkcommands.h"
#include "commands/functioncommands.h"
#include "commands/splitcommands.h"
#include "commands/windowoperations.h"
#include "fieldsplitter/fieldsplitter.h"

#include <QByteArray>
#include <QFile>
#include <QStringEncoder>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The commands' window, with standard output for its list.
class FilterWindow : public Commands::WindowOperations
{
public:
    explicit FilterWindow(const QString &text)
        : m_text(text)
    { }

    QString text() const override { return m_text; }
    // Each item and a line feed, in UTF-8, written in one pass into room for the longest such
    // output: an item of plain ASCII a character at a time, any other through the encoder.
    void appendItems(const Words::WordList &items) override
    {
        qsizetype units = 0;
        for (const QStringView item : items.pieces())
            units += item.size();
        QByteArray lines(3 * units + items.size(), Qt::Uninitialized);
        char *out = lines.data();
        QStringEncoder utf8(QStringEncoder::Utf8);
        for (const QStringView item : items.pieces()) {
            if (std::all_of(item.begin(), item.end(), [](QChar c) { return c.unicode() < 0x80; })) {
                for (const QChar c : item)
                    *out++ = char(c.unicode());
            } else {
                out = utf8.appendToBuffer(out, item);
            }
            *out++ = '\n';
        }
        std::fwrite(lines.constData(), 1, size_t(out - lines.constData()), stdout);
    }
    void clear() override { }
    Words::WordList arrWords() const override { return m_words; }
    void setArrWords(const Words::WordList &words) override { m_words = words; }
    FieldSplitterDispatch &vsAwk1() override { return m_splitter; }
    void showJoined(const QStringList &, const QString &) override { }

private:
    QString m_text;
    Words::WordList m_words;
    FieldSplitter m_splitter;
};

} // namespace

int main(int argc, char **argv)
{
    using List = void (*)(Commands::WindowOperations &);
    const struct
    {
        const char *name;
        List list;
    } methods[] = {{"function", Commands::listFunction},
                   {"split", Commands::listSplit},
                   {"awk", Commands::listAwk}};
    List list = nullptr;
    for (const auto &method : methods)
        if (argc == 3 && std::strcmp(argv[1], method.name) == 0)
            list = method.list;
    QFile file(argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    if (!list || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "usage: %s function|split|awk FILE\n", argv[0]);
        return 2;
    }
    FilterWindow window(QString::fromUtf8(file.readAll()));
    list(window);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
