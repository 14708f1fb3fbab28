// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markedtextaccessible.h"

#include "display/markedtext.h"
#include "display/markedtextview.h"

MarkedTextAccessible::MarkedTextAccessible(MarkedTextView *view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{ }

MarkedTextView *MarkedTextAccessible::view() const
{
    return static_cast<MarkedTextView *>(widget());
}

void *MarkedTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State MarkedTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.selectableText = true;
    state.multiLine = view()->hasHeightForWidth();
    return state;
}

QString MarkedTextAccessible::text(QAccessible::Text type) const
{
    // As for the toolkit's text edit, the value is the text.
    if (type == QAccessible::Value)
        return view()->text();
    return QAccessibleWidget::text(type);
}

void MarkedTextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = int(view()->selectionStart());
        *endOffset = int(view()->selectionEnd());
    }
}

int MarkedTextAccessible::selectionCount() const
{
    return view()->selectionStart() < view()->selectionEnd() ? 1 : 0;
}

// The view has one selection: adding one replaces it.
void MarkedTextAccessible::addSelection(int startOffset, int endOffset)
{
    view()->select(startOffset, endOffset);
}

void MarkedTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        view()->select(view()->cursorPosition(), view()->cursorPosition());
}

void MarkedTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        view()->select(startOffset, endOffset);
}

int MarkedTextAccessible::cursorPosition() const
{
    return int(view()->cursorPosition());
}

void MarkedTextAccessible::setCursorPosition(int position)
{
    view()->select(position, position);
}

QString MarkedTextAccessible::text(int startOffset, int endOffset) const
{
    const QString all = view()->text();
    const int start = qBound(0, startOffset, int(all.size()));
    const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
    return all.sliced(start, end - start);
}

std::pair<int, int> MarkedTextAccessible::segmentAt(
        int offset, QAccessible::TextBoundaryType boundaryType) const
{
    const int size = characterCount();
    offset = qBound(0, offset, size);
    QTextBoundaryFinder::BoundaryType finderType = QTextBoundaryFinder::Grapheme;
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        break;
    case QAccessible::WordBoundary:
        finderType = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        finderType = QTextBoundaryFinder::Sentence;
        break;
    case QAccessible::LineBoundary: {
        const auto [start, end] = view()->lineRange(offset);
        return {int(start), int(end)};
    }
    case QAccessible::ParagraphBoundary:
    case QAccessible::NoBoundary:
        return {0, size};
    }
    const auto [start, end] = view()->markedText().segmentAt(finderType, offset);
    return {int(start), int(end)};
}

QString MarkedTextAccessible::segment(std::pair<int, int> range, int *startOffset,
                                      int *endOffset) const
{
    *startOffset = range.first;
    *endOffset = range.second;
    return text(range.first, range.second);
}

QString MarkedTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    return segment(segmentAt(offset, boundaryType), startOffset, endOffset);
}

QString MarkedTextAccessible::textBeforeOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const
{
    const int start = segmentAt(offset, boundaryType).first;
    if (start <= 0)
        return segment({0, 0}, startOffset, endOffset);
    return segment(segmentAt(start - 1, boundaryType), startOffset, endOffset);
}

QString MarkedTextAccessible::textAfterOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const
{
    const int size = characterCount();
    int end = segmentAt(offset, boundaryType).second;
    // A line's end can be where the line after it starts.
    std::pair<int, int> next = segmentAt(end, boundaryType);
    while (next.first < end && next.second <= end && end < size)
        next = segmentAt(++end, boundaryType);
    if (end >= size)
        return segment({size, size}, startOffset, endOffset);
    return segment(next, startOffset, endOffset);
}

int MarkedTextAccessible::characterCount() const
{
    return int(view()->text().size());
}

QRect MarkedTextAccessible::characterRect(int offset) const
{
    const QRect rect = view()->characterRect(offset);
    return QRect(view()->mapToGlobal(rect.topLeft()), rect.size());
}

int MarkedTextAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = view()->mapFromGlobal(point);
    if (!view()->rect().contains(local))
        return -1;
    return int(view()->positionAt(local));
}

void MarkedTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    view()->reveal(startIndex, endIndex);
}

QString MarkedTextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The text has one look throughout.
    Q_UNUSED(offset)
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
