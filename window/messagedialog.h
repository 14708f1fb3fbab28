// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WINDOW_MESSAGEDIALOG_H
#define TARVOLIN_WINDOW_MESSAGEDIALOG_H

#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace MessageDialog {

// Shows text in a modal box with one OK button and no icon, and returns once
// the user dismisses it. The text is shown literally, never as markup, and
// whole: a text that the toolkit's message box would cut or wrap goes into a
// scrolling view within the screen. Either box is at least wide enough for its
// title, its text can be selected, and Ctrl+C copies the text exactly (or the
// selected part of it).
void show(QWidget *parent, const QString &title, const QString &text);

} // namespace MessageDialog

#endif // TARVOLIN_WINDOW_MESSAGEDIALOG_H
