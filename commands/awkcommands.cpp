// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "commands/awkcommands.h"

#include "commands/windowoperations.h"
#include "fieldsplitter/fieldsplitterdispatch.h"
#include "words/positionline.h"
#include "words/wordlistassembler.h"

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

QVariant readField(FieldSplitterDispatch &splitter, qlonglong number)
{
    return splitter.getProperty(FieldSplitterDispId::Field, {number});
}

// A field that comes as a text is read where it lies in the value, without a copy of its own.
void appendField(WordListAssembler &fields, const QVariant &field)
{
    if (field.metaType() == QMetaType::fromType<QString>())
        fields.append(*static_cast<const QString *>(field.constData()));
    else
        fields.append(field.toString());
}

} // namespace

void listAwk(WindowOperations &window)
{
    window.clear();
    FieldSplitterDispatch &splitter = loadText(window);
    const qlonglong count = splitter.getProperty(FieldSplitterDispId::FieldCount).toLongLong();
    // Each field goes into the list as it is read: no field is kept, none is cut out again.
    WordListAssembler fields(window.text().size(), count);
    // One argument value, renumbered in place for each field.
    QVariant argument = QVariant::fromValue<qlonglong>(0);
    for (qlonglong number = 1; number <= count; ++number) {
        argument.setValue(number);
        appendField(fields, splitter.getProperty(FieldSplitterDispId::Field, argument));
    }
    window.appendItems(fields.take());
}

void positieAwk(WindowOperations &window)
{
    window.appendItem(positionLine(readField(loadText(window), 2).toString()));
}

} // namespace Commands
