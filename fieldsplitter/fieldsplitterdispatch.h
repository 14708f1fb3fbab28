// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_FIELDSPLITTER_FIELDSPLITTERDISPATCH_H
#define TARVOLIN_FIELDSPLITTER_FIELDSPLITTERDISPATCH_H

#include <QVariant>

// The automation ids under which a field splitter offers its operations. They are the
// component's published dispatch ids, which a late-bound caller names by number, so they are
// fixed as they stand; the numbers say nothing of order (the separator, 5, is written before
// the text, 4).
enum class FieldSplitterDispId : int {
    Text = 4,       // written: the text to cut
    Separator = 5,  // written: the field separator
    FieldCount = 9, // read: how many fields the text has
    Field = 17,     // read, one argument (the field number from 1): that field
};

// Late-bound access to a field splitter: every operation is reached by its id
// and every value travels as a QVariant, so any component can stand behind it.
class FieldSplitterDispatch
{
public:
    virtual ~FieldSplitterDispatch() = default;

    virtual void putProperty(FieldSplitterDispId id, const QVariant &value) = 0;
    // argument: the one argument a property takes (the field number), invalid for the others.
    virtual QVariant getProperty(FieldSplitterDispId id, const QVariant &argument = {}) = 0;

protected:
    FieldSplitterDispatch() = default;
    Q_DISABLE_COPY_MOVE(FieldSplitterDispatch)
};

#endif // TARVOLIN_FIELDSPLITTER_FIELDSPLITTERDISPATCH_H
