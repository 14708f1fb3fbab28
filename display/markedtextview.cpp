// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markedtextview.h"

#include "display/markedtextlayout.h"
#include "display/visiblechars.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar Separator = u';';

// Whether a piece has right-to-left characters of its own: only then can its direction, or
// the bidirectional rules, move anything. Marked characters do not count; they are drawn
// as neutral marks.
bool hasRightToLeft(QStringView piece, const QList<VisibleChars::Mark> &marks)
{
    qsizetype mark = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        while (mark < marks.size() && marks.at(mark).position + marks.at(mark).length <= i)
            ++mark;
        if (mark < marks.size() && marks.at(mark).position <= i)
            continue;
        char32_t c = piece.at(i).unicode();
        if (piece.at(i).isHighSurrogate() && i + 1 < piece.size()
            && piece.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(piece.at(i), piece.at(i + 1));
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

// Consecutive pieces without right-to-left characters share one layout, as their order cannot
// change; a piece with them has a layout, and so a direction, of its own.
struct MarkedTextView::Run
{
    qsizetype start = 0;
    qsizetype length = 0;
    std::unique_ptr<MarkedTextLayout> layout;
};

MarkedTextView::MarkedTextView(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setAccessibleDescription(text);
    build();
}

MarkedTextView::~MarkedTextView() = default;

void MarkedTextView::build()
{
    m_runs.clear();
    QList<VisibleChars::Mark> pending;
    qsizetype pendingStart = 0;
    const auto flush = [&](qsizetype end) {
        if (end <= pendingStart && !(end == 0 && m_text.isEmpty()))
            return;
        Run run;
        run.start = pendingStart;
        run.length = end - pendingStart;
        for (VisibleChars::Mark &mark : pending)
            mark.position -= pendingStart;
        run.layout = std::make_unique<MarkedTextLayout>(m_text.sliced(run.start, run.length),
                                                        pending, font(), Qt::LeftToRight);
        m_runs.push_back(std::move(run));
        pending.clear();
        pendingStart = end;
    };
    qsizetype start = 0;
    while (true) {
        qsizetype end = m_text.indexOf(Separator, start);
        if (end < 0)
            end = m_text.size();
        const QStringView piece = QStringView(m_text).sliced(start, end - start);
        QList<VisibleChars::Mark> marks = VisibleChars::marks(piece);
        if (hasRightToLeft(piece, marks)) {
            flush(start);
            Run run;
            run.start = start;
            run.length = piece.size();
            run.layout = std::make_unique<MarkedTextLayout>(piece.toString(), marks, font());
            m_runs.push_back(std::move(run));
            pendingStart = end;
        } else {
            for (VisibleChars::Mark &mark : marks) {
                mark.position += start;
                pending.append(mark);
            }
        }
        if (end == m_text.size())
            break;
        start = end + 1;
    }
    flush(m_text.size());

    // The cursor stands between characters as a person counts them, and on either side of
    // every mark.
    m_stops = QList<bool>(m_text.size() + 1, false);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, m_text);
    for (qsizetype at = 0; at >= 0; at = graphemes.toNextBoundary())
        m_stops[at] = true;
    for (const Run &run : m_runs) {
        for (const QTextLayout::FormatRange &range : run.layout->textLayout().formats()) {
            m_stops[run.start + range.start] = true;
            m_stops[run.start + range.start + range.length] = true;
            for (int i = 1; i < range.length; ++i)
                m_stops[run.start + range.start + i] = false;
        }
    }
    m_laidOutWidth = -2;
}

void MarkedTextView::setWrapping(bool wrap)
{
    m_wrap = wrap;
    m_laidOutWidth = -2;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

// Lays the runs out one after the other on rows of width, or all on one row when width is
// negative. All rows are equally high, so that lines in different fonts share a baseline.
void MarkedTextView::layOut(int width) const
{
    if (!m_wrap)
        width = -1;
    if (width == m_laidOutWidth)
        return;
    m_laidOutWidth = width;
    const QFontMetricsF metrics(font());
    qreal ascent = metrics.ascent();
    qreal descent = metrics.descent();
    QList<qreal> naturalWidths;
    m_oneLineWidth = 0;
    for (const Run &run : m_runs) {
        run.layout->layout(-1, -1);
        const QTextLine line = run.layout->textLayout().lineAt(0);
        ascent = qMax(ascent, line.ascent());
        descent = qMax(descent, line.descent());
        naturalWidths.append(run.layout->naturalWidth());
        m_oneLineWidth += naturalWidths.last();
    }
    m_ascent = std::ceil(ascent);
    m_rowHeight = m_ascent + std::ceil(descent);

    int row = 0;
    qreal x = 0;
    const auto place = [&](QTextLine line, qreal left) {
        line.setPosition(QPointF(left, row * m_rowHeight + m_ascent - line.ascent()));
    };
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        MarkedTextLayout &layout = *m_runs[i].layout;
        const qreal natural = naturalWidths.at(qsizetype(i));
        if (width < 0 || x + natural <= width) {
            place(layout.textLayout().lineAt(0), x);
            x += natural;
            continue;
        }
        if (x > 0 && (natural <= width || width - x < metrics.height())) {
            ++row;
            x = 0;
        }
        if (natural <= width - x) {
            place(layout.textLayout().lineAt(0), x);
            x += natural;
            continue;
        }
        layout.layout(width - x, width);
        QTextLayout &lines = layout.textLayout();
        for (int l = 0; l < lines.lineCount(); ++l) {
            if (l > 0) {
                ++row;
                x = 0;
            }
            place(lines.lineAt(l), x);
        }
        x += lines.lineAt(lines.lineCount() - 1).naturalTextWidth();
    }
    m_rowCount = row + 1;
}

int MarkedTextView::lineCount() const
{
    layOut(contentsRect().width());
    return m_rowCount;
}

QSize MarkedTextView::sizeHint() const
{
    layOut(-1);
    const QMargins margins = contentsMargins();
    const QSize oneLine(qCeil(m_oneLineWidth) + 1 + margins.left() + margins.right(),
                        qCeil(m_rowHeight) + margins.top() + margins.bottom());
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
    layOut(width - margins.left() - margins.right());
    const int height = qCeil(m_rowCount * m_rowHeight) + margins.top() + margins.bottom();
    layOut(contentsRect().width());
    return height;
}

QString MarkedTextView::selectedText() const
{
    return m_text.sliced(selectionStart(), selectionEnd() - selectionStart());
}

void MarkedTextView::select(qsizetype anchor, qsizetype cursor)
{
    m_anchor = qBound(qsizetype(0), anchor, m_text.size());
    m_cursor = qBound(qsizetype(0), cursor, m_text.size());
    update();
    emit cursorMoved(cursorRect(m_cursor).toAlignedRect());
}

void MarkedTextView::copy() const
{
    QGuiApplication::clipboard()->setText(selectionStart() < selectionEnd() ? selectedText()
                                                                            : m_text);
}

void MarkedTextView::selectAll()
{
    select(0, m_text.size());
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
    layOut(contentsRect().width());
    QPainter painter(this);
    const QPoint origin = contentsRect().topLeft();
    painter.translate(origin);
    const QRectF clip = QRectF(event->rect()).translated(-origin);
    const QPalette::ColorGroup group = isEnabled()
            ? (isActiveWindow() || hasFocus() ? QPalette::Active : QPalette::Inactive)
            : QPalette::Disabled;
    const MarkedTextLayout::Colors colors{palette().color(group, foregroundRole()),
                                          palette().color(group, QPalette::Highlight),
                                          palette().color(group, QPalette::HighlightedText)};
    for (const Run &run : m_runs) {
        const QTextLayout &lines = run.layout->textLayout();
        if (lines.lineCount() == 0)
            continue;
        const QRectF first = lines.lineAt(0).rect();
        const QRectF last = lines.lineAt(lines.lineCount() - 1).rect();
        if (last.bottom() < clip.top() || first.top() > clip.bottom())
            continue;
        run.layout->draw(&painter, colors, selectionStart() - run.start, selectionEnd() - run.start,
                         clip);
    }
    if (hasFocus()) {
        painter.fillRect(cursorRect(m_cursor), colors.text);
    }
}

void MarkedTextView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}

QRectF MarkedTextView::cursorRect(qsizetype position) const
{
    layOut(contentsRect().width());
    for (const Run &run : m_runs) {
        if (position > run.start + run.length)
            continue;
        const QTextLayout &lines = run.layout->textLayout();
        const int local = int(qMax(qsizetype(0), position - run.start));
        QTextLine line = lines.lineForTextPosition(local);
        if (!line.isValid())
            line = lines.lineAt(lines.lineCount() - 1);
        const qreal x = line.cursorToX(local);
        return QRectF(qFloor(x), line.y(), 1, line.height()).translated(contentsRect().topLeft());
    }
    return {};
}

qsizetype MarkedTextView::positionAt(QPointF point) const
{
    layOut(contentsRect().width());
    point -= contentsRect().topLeft();
    const int row = qBound(0, int(std::floor(point.y() / m_rowHeight)), m_rowCount - 1);
    qsizetype best = m_text.size();
    qreal distance = qInf();
    for (const Run &run : m_runs) {
        const QTextLayout &lines = run.layout->textLayout();
        for (int l = 0; l < lines.lineCount(); ++l) {
            const QTextLine line = lines.lineAt(l);
            if (int(std::floor((line.y() + line.ascent() - m_ascent) / m_rowHeight + 0.5)) != row)
                continue;
            const qreal left = line.x();
            const qreal right = left + line.naturalTextWidth();
            const qreal away = point.x() < left ? left - point.x()
                    : point.x() > right         ? point.x() - right
                                                : 0;
            if (away < distance) {
                distance = away;
                best = run.start + line.xToCursor(point.x());
            }
        }
    }
    while (!m_stops.at(best))
        --best;
    return best;
}

qsizetype MarkedTextView::nextStop(qsizetype position, int step) const
{
    do {
        position += step;
    } while (position > 0 && position < m_text.size() && !m_stops.at(position));
    return qBound(qsizetype(0), position, m_text.size());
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
    const qreal rowHeight = m_rowHeight;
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
             [&] { return nextStop(m_cursor, 1); }},
            {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
             [&] { return nextStop(m_cursor, -1); }},
            {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
             [&] { return positionAt(QPointF(left, here.center().y())); }},
            {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine,
             [&] { return positionAt(QPointF(right, here.center().y())); }},
            {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
             [&] { return positionAt(QPointF(here.x(), here.center().y() - rowHeight)); }},
            {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine,
             [&] { return positionAt(QPointF(here.x(), here.center().y() + rowHeight)); }},
            {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
             [] { return qsizetype(0); }},
            {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument,
             [this] { return m_text.size(); }},
    };
    for (const Move &move : moves) {
        if (event->matches(move.move) || event->matches(move.select)) {
            moveCursor(move.to(), event->matches(move.select));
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
    moveCursor(positionAt(event->position()), event->modifiers() & Qt::ShiftModifier);
}

void MarkedTextView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        moveCursor(positionAt(event->position()), true);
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
