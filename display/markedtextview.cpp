// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markedtextview.h"

#include "display/markedtextflow.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleHints>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

MarkedTextView::MarkedTextView(const QStringList &pieces, const QString &separator, QWidget *parent)
    : QWidget(parent)
    , m_pieces(pieces)
    , m_separator(separator)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    build();
}

MarkedTextView::~MarkedTextView() = default;

void MarkedTextView::build()
{
    m_flow = std::make_unique<MarkedTextFlow>(m_pieces, m_separator, font());
}

QString MarkedTextView::text() const
{
    return m_flow->text();
}

const MarkedText &MarkedTextView::markedText() const
{
    return m_flow->markedText();
}

// The flow laid out for a contents width: on one line unless the view wraps.
MarkedTextFlow &MarkedTextView::flow(int width) const
{
    m_flow->layOut(m_wrap ? width : -1);
    return *m_flow;
}

void MarkedTextView::setWrapping(bool wrap)
{
    m_wrap = wrap;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

int MarkedTextView::lineCount() const
{
    return flow(contentsRect().width()).lineCount();
}

int MarkedTextView::oneLineWidth() const
{
    const QMargins margins = contentsMargins();
    // One pixel more for the cursor after the last character.
    return qCeil(m_flow->oneLineWidth()) + 1 + margins.left() + margins.right();
}

QSize MarkedTextView::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QSize oneLine(oneLineWidth(),
                        qCeil(m_flow->lineHeight()) + margins.top() + margins.bottom());
    if (!m_wrap)
        return oneLine;
    const int width = qMin(oneLine.width(), 640);
    return QSize(width, heightForWidth(width));
}

QSize MarkedTextView::minimumSizeHint() const
{
    if (!m_wrap)
        return sizeHint();
    const QMargins margins = contentsMargins();
    return QSize(QFontMetrics(font()).height() * 4 + margins.left() + margins.right(),
                 QFontMetrics(font()).height() + margins.top() + margins.bottom());
}

bool MarkedTextView::hasHeightForWidth() const
{
    return m_wrap;
}

int MarkedTextView::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const MarkedTextFlow &laidOut = flow(width - margins.left() - margins.right());
    return qCeil(laidOut.lineCount() * laidOut.lineHeight()) + margins.top() + margins.bottom();
}

QString MarkedTextView::selectedText() const
{
    return text().sliced(selectionStart(), selectionEnd() - selectionStart());
}

void MarkedTextView::select(qsizetype anchor, qsizetype cursor)
{
    const qsizetype oldStart = selectionStart();
    const qsizetype oldEnd = selectionEnd();
    const qsizetype oldCursor = m_cursor;
    m_anchor = qBound(qsizetype(0), anchor, text().size());
    m_cursor = qBound(qsizetype(0), cursor, text().size());
    update();
    emit revealRequested(cursorRect(m_cursor).toAlignedRect());
    // What a screen reader hears of it, as for the toolkit's own text.
    if (selectionStart() != oldStart || selectionEnd() != oldEnd) {
        QAccessibleTextSelectionEvent selected(this, int(selectionStart()), int(selectionEnd()));
        selected.setCursorPosition(int(m_cursor));
        QAccessible::updateAccessibility(&selected);
    } else if (m_cursor != oldCursor) {
        QAccessibleTextCursorEvent moved(this, int(m_cursor));
        QAccessible::updateAccessibility(&moved);
    }
}

QRect MarkedTextView::characterRect(qsizetype position) const
{
    return flow(contentsRect().width())
            .characterRect(position)
            .translated(contentsRect().topLeft())
            .toAlignedRect();
}

std::pair<qsizetype, qsizetype> MarkedTextView::lineRange(qsizetype position) const
{
    return flow(contentsRect().width()).lineRange(position);
}

void MarkedTextView::reveal(qsizetype start, qsizetype end)
{
    QRect rect = cursorRect(start).toAlignedRect();
    if (end > start)
        rect = rect.united(cursorRect(end).toAlignedRect());
    emit revealRequested(rect);
}

void MarkedTextView::copy() const
{
    QGuiApplication::clipboard()->setText(selectionStart() < selectionEnd() ? selectedText()
                                                                            : text());
}

void MarkedTextView::selectAll()
{
    select(0, text().size());
    offerSelection();
}

// What a person selected is also the X primary selection, as in the toolkit's own text.
void MarkedTextView::offerSelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && selectionStart() < selectionEnd())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

bool MarkedTextView::event(QEvent *event)
{
    // Copy and Select All are this view's, before any shortcut of the window around it.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::FontChange) {
        build();
        updateGeometry();
    }
    return QWidget::event(event);
}

void MarkedTextView::paintEvent(QPaintEvent *event)
{
    const MarkedTextFlow &laidOut = flow(contentsRect().width());
    QPainter painter(this);
    const QPoint origin = contentsRect().topLeft();
    painter.translate(origin);
    const QRectF clip = QRectF(event->rect()).translated(-origin);
    const QPalette::ColorGroup group
            = MarkedTextPainter::colorGroup(isEnabled(), isActiveWindow() || hasFocus());
    const MarkedTextPainter::Colors colors{palette().color(group, foregroundRole()),
                                           palette().color(group, QPalette::Highlight),
                                           palette().color(group, QPalette::HighlightedText)};
    laidOut.paint(&painter, colors, selectionStart(), selectionEnd(), clip);
    if (hasFocus()) {
        painter.fillRect(laidOut.cursorRect(m_cursor), colors.text);
    }
}

void MarkedTextView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}

QRectF MarkedTextView::cursorRect(qsizetype position) const
{
    return flow(contentsRect().width()).cursorRect(position).translated(contentsRect().topLeft());
}

qsizetype MarkedTextView::positionAt(QPointF point) const
{
    return flow(contentsRect().width()).positionAt(point - contentsRect().topLeft());
}

void MarkedTextView::moveCursor(qsizetype position, bool keepAnchor)
{
    select(keepAnchor ? m_anchor : position, position);
}

void MarkedTextView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    const QRectF here = cursorRect(m_cursor);
    const qreal lineHeight = m_flow->lineHeight();
    const qreal left = contentsRect().left();
    const qreal right = contentsRect().right() + 1;
    struct Move
    {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        std::function<qsizetype()> to;
    };
    const Move moves[] = {
            {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
             [&] { return m_flow->nextStop(m_cursor, 1); }},
            {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
             [&] { return m_flow->nextStop(m_cursor, -1); }},
            {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
             [&] { return positionAt(QPointF(left, here.center().y())); }},
            {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine,
             [&] { return positionAt(QPointF(right, here.center().y())); }},
            {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
             [&] { return positionAt(QPointF(here.x(), here.center().y() - lineHeight)); }},
            {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine,
             [&] { return positionAt(QPointF(here.x(), here.center().y() + lineHeight)); }},
            {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
             [] { return qsizetype(0); }},
            {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument,
             [this] { return text().size(); }},
    };
    for (const Move &move : moves) {
        if (event->matches(move.move) || event->matches(move.select)) {
            moveCursor(move.to(), event->matches(move.select));
            if (event->matches(move.select))
                offerSelection();
            return;
        }
    }
    // Everything else (Tab, Enter, Esc...) is for the box.
    event->ignore();
}

void MarkedTextView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QStyleHints *hints = QGuiApplication::styleHints();
    const bool tripleClick = m_sinceDoubleClick.isValid()
            && !m_sinceDoubleClick.hasExpired(hints->mouseDoubleClickInterval())
            && (event->position() - m_doubleClickPoint).manhattanLength()
                    < hints->startDragDistance();
    m_sinceDoubleClick.invalidate();
    if (tripleClick) {
        selectAll();
        return;
    }
    m_dragging = true;
    moveCursor(positionAt(event->position()), event->modifiers() & Qt::ShiftModifier);
}

void MarkedTextView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        moveCursor(positionAt(event->position()), true);
}

void MarkedTextView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    offerSelection();
}

void MarkedTextView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    m_dragging = false;
    const auto [start, end] = wordAt(event->position());
    select(start, end);
    offerSelection();
    m_sinceDoubleClick.start();
    m_doubleClickPoint = event->position();
}

// The word (or the run of spaces or punctuation, as the toolkit's text has it) under point.
std::pair<qsizetype, qsizetype> MarkedTextView::wordAt(QPointF point) const
{
    const QString all = text();
    qsizetype position = positionAt(point);
    // The character under the pointer, rather than the one after the nearest gap.
    if (position > 0) {
        const qsizetype before = m_flow->nextStop(position, -1);
        const QRect box = characterRect(before);
        if (point.x() >= box.left() && point.x() <= box.right())
            position = before;
    }
    if (position >= all.size())
        return {all.size(), all.size()};
    return m_flow->markedText().segmentAt(QTextBoundaryFinder::Word, position);
}

void MarkedTextView::contextMenuEvent(QContextMenuEvent *event)
{
    // In the toolkit's own words, which its translations cover.
    const char *const context = "QWidgetTextControl";
    QMenu menu(this);
    QAction *copyAction = menu.addAction(QCoreApplication::translate(context, "&Copy"), this,
                                         &MarkedTextView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    menu.addSeparator();
    QAction *all = menu.addAction(QCoreApplication::translate(context, "Select All"), this,
                                  &MarkedTextView::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

void MarkedTextView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void MarkedTextView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
