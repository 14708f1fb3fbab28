// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_TESTS_FAKEWINDOW_H
#define TARVOLIN_TESTS_FAKEWINDOW_H

#include "commands/windowoperations.h"
#include "fieldsplitter/fieldsplitter.h"

// A window without widgets, for running the command procedures directly.
class FakeWindow : public Commands::WindowOperations
{
public:
    explicit FakeWindow(const QString &text = {}, FieldSplitterDispatch *splitter = nullptr)
        : input(text)
        , splitter(splitter ? splitter : &ownSplitter)
    { }

    QString text() const override { return input; }
    void appendItems(const Words::WordList &items) override
    {
        list += items.toStringList();
        ++appendCalls;
    }
    void clear() override
    {
        list.clear();
        ++clearCalls;
    }
    Words::WordList arrWords() const override { return words; }
    void setArrWords(const Words::WordList &newWords) override { words = newWords; }
    FieldSplitterDispatch &vsAwk1() override { return *splitter; }
    void showJoined(const QStringList &pieces, const QString &separator) override
    {
        messages.append(pieces.join(separator));
        shownPieces.append(pieces);
        separators.append(separator);
    }

    QString input;
    QStringList list;
    Words::WordList words;
    QStringList messages; // each as the box shows it
    QList<QStringList> shownPieces;
    QStringList separators;
    int clearCalls = 0;
    int appendCalls = 0;

private:
    FieldSplitter ownSplitter;
    FieldSplitterDispatch *splitter;
};

#endif // TARVOLIN_TESTS_FAKEWINDOW_H
