// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "commands/awkcommands.h"

#include "commands/windowoperations.h"
#include "fieldsplitter/fieldsplitterdispatch.h"
#include "words/positionline.h"

using namespace Qt::StringLiterals;
using namespace Words;

namespace Commands {

namespace {

// Every use of the component starts by writing both settings, separator first.
FieldSplitterDispatch &loadText(WindowOperations &window)
{
    FieldSplitterDispatch &splitter = window.vsAwk1();
    splitter.putProperty(FieldSplitterDispId::Separator, u" "_s);
    splitter.putProperty(FieldSplitterDispId::Text, window.text());
    return splitter;
}

QString readField(FieldSplitterDispatch &splitter, qlonglong number)
{
    return splitter.getProperty(FieldSplitterDispId::Field, {number}).toString();
}

} // namespace

void listAwk(WindowOperations &window)
{
    window.clear();
    FieldSplitterDispatch &splitter = loadText(window);
    const qlonglong count = splitter.getProperty(FieldSplitterDispId::FieldCount).toLongLong();
    QStringList fields;
    // The loop owns its counter: the component only ever sees a copy of the number.
    for (qlonglong number = 1; number <= count; ++number)
        fields.append(readField(splitter, number));
    window.appendItems(WordList::fromStrings(fields));
}

void positieAwk(WindowOperations &window)
{
    window.appendItem(positionLine(readField(loadText(window), 2)));
}

} // namespace Commands
