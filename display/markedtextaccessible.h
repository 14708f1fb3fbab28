// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKEDTEXTACCESSIBLE_H
#define TARVOLIN_DISPLAY_MARKEDTEXTACCESSIBLE_H

#include <QAccessibleWidget>

class MarkedTextView;

// A MarkedTextView to a screen reader: a read-only, selectable text, as the toolkit presents a
// read-only QTextEdit, whose characters are the text's own, never its marks. Offsets are
// positions in the text; the caret and the one selection are the view's, and a reader may move
// them; rectangles are the characters' (or their marks') boxes on the screen. The layer's
// factory (DisplayAccessibility) makes one for each view.
class MarkedTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit MarkedTextAccessible(MarkedTextView *view);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    MarkedTextView *view() const;
    // The part of the given kind that holds offset, as [start, end).
    std::pair<int, int> segmentAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
    QString segment(std::pair<int, int> range, int *startOffset, int *endOffset) const;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXTACCESSIBLE_H
