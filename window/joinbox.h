// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WINDOW_JOINBOX_H
#define TARVOLIN_WINDOW_JOINBOX_H

#include <QDialog>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QDialogButtonBox;
class QScrollArea;
QT_END_NAMESPACE

class MarkedTextView;

// The modal box that shows the pieces of a Join, joined by their separator, with one OK button
// and no icon. The message is plain text shown whole: on one line in a compact box when it fits
// within a comfortable width, else wrapped, and scrolling when it is taller than the screen
// allows. The box is wide enough for its title, stays within the screen and has a fixed size,
// as a message box has.
//
// Ctrl+C copies the message's own characters (the selected ones, or all of them when nothing is
// selected) and Ctrl+A selects all of it, wherever the focus is. To a screen reader the box is an
// alert whose description is the message, announced when the box opens.
class JoinBox : public QDialog
{
    Q_OBJECT

public:
    JoinBox(const QString &title, const QStringList &pieces, const QString &separator,
            QWidget *parent = nullptr);

    // The joined text.
    QString message() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitToScreen(const QString &title);

    MarkedTextView *m_view;
    QScrollArea *m_scroller;
    QDialogButtonBox *m_buttons;
};

#endif // TARVOLIN_WINDOW_JOINBOX_H
