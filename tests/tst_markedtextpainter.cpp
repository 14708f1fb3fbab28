// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// What MarkedTextPainter paints on an image, without a widget: the selection where its
// characters stand, the text in its colours, each mark's frame where its character stands, as
// the toolkit paints a text without marks.
#include "display/markedtext.h"
#include "display/markedtextlayout.h"
#include "display/markedtextpainter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

class tst_MarkedTextPainter : public QObject
{
    Q_OBJECT

private slots:
    void selectionTextAndMarks_data();
    void selectionTextAndMarks();
    void asTheToolkitPaints_data();
    void asTheToolkitPaints();
};

namespace {

const QRgb background = qRgb(255, 255, 255);
const MarkedTextPainter::Colors colors{QColor(0, 0, 0), QColor(0, 0, 200), QColor(255, 255, 0)};

QFont testFont()
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(32);
    return font;
}

// The layout's one line painted at origin on an image of size, with selection.
QImage painted(const MarkedTextLayout &layout, QSize size, QPointF origin,
               MarkedTextPainter::Selection selection)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    MarkedTextPainter(&painter, colors)
            .paintLine(layout, *layout.oneLine(), 0, origin, selection, QRectF());
    return image;
}

// Whether a pixel of image within columns [left, right) and rows [top, bottom) passes test.
template<typename Test>
bool anyPixel(const QImage &image, int left, int right, int top, int bottom, Test test)
{
    for (int y = qMax(0, top); y < qMin(bottom, image.height()); ++y) {
        for (int x = qMax(0, left); x < qMin(right, image.width()); ++x) {
            if (test(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

} // namespace

void tst_MarkedTextPainter::selectionTextAndMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("selectionStart");
    QTest::addColumn<qsizetype>("selectionEnd");

    QTest::newRow("plain") << u"abc def"_s << qsizetype(1) << qsizetype(4);
    QTest::newRow("mark-selected") << u"ab\tcd\u00A0ef"_s << qsizetype(1) << qsizetype(4);
    QTest::newRow("marks-apart") << u"ab\tcd\u00A0ef"_s << qsizetype(3) << qsizetype(5);
    QTest::newRow("all") << u"x\u200By\u2009z"_s << qsizetype(0) << qsizetype(5);
    QTest::newRow("right-to-left") << u"\u0645\u0631\u062D\u0628\u0627\t\u0628\u0627\u0644"_s
                                   << qsizetype(2) << qsizetype(7);
}

// The selection's colour fills the selected characters' columns and no others; the text is
// in the text's colour outside it and the selected text's colour within; each mark's frame is
// painted where its character stands, in the colour of its text.
void tst_MarkedTextPainter::selectionTextAndMarks()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, selectionStart);
    QFETCH(qsizetype, selectionEnd);

    const QFont font = testFont();
    const MarkedTextLayout layout(MarkedText::inFont(text, font), font);
    const std::shared_ptr<const LaidOutLines> lines = layout.oneLine();
    const TextLine &line = lines->lines.front();
    const QPointF origin(10.25, 5.5);
    const QImage image = painted(layout, QSize(qCeil(line.naturalWidth) + 20, 60), origin,
                                 {selectionStart, selectionEnd});
    const int top = qFloor(origin.y());
    const int bottom = qCeil(origin.y() + line.height);
    const auto columns = [&](qsizetype from, qsizetype to) {
        const qreal a = layout.cursorToX(*lines, from, 0, origin.x());
        const qreal b = layout.cursorToX(*lines, to, 0, origin.x());
        return std::pair(qRound(qMin(a, b)), qRound(qMax(a, b)));
    };
    const auto isHighlight = [](QRgb pixel) { return pixel == colors.highlight.rgb(); };

    // No selection beyond the line's rows, and beyond its columns only where the selection is
    // cut at a pixel's edge.
    QVERIFY(!anyPixel(image, 0, image.width(), 0, top, isHighlight));
    QVERIFY(!anyPixel(image, 0, image.width(), bottom, image.height(), isHighlight));
    for (qsizetype at = 0; at < text.size(); at = layout.markedText().nextStop(at, 1)) {
        const qsizetype next = layout.markedText().nextStop(at, 1);
        const auto [left, right] = columns(at, next);
        const bool selected = at >= selectionStart && at < selectionEnd;
        const int middle = (top + bottom) / 2;
        QVERIFY2(anyPixel(image, left + 1, right - 1, middle, middle + 1, isHighlight) == selected,
                 qPrintable(u"character %1 at %2..%3"_s.arg(at).arg(left).arg(right)));
        const qsizetype mark = layout.markedText().firstMarkFrom(at);
        const bool marked = mark < layout.marks().size() && layout.marks().at(mark).position == at;
        const QColor shown = selected ? colors.highlightedText : colors.text;
        if (marked) {
            // Its frame and its label, blended in the colour of its text.
            const auto tinted = [&](QRgb pixel) {
                return pixel != background && !isHighlight(pixel)
                        && (selected ? qRed(pixel) > qBlue(pixel) : qGray(pixel) < 200);
            };
            QVERIFY2(anyPixel(image, left, right, top, bottom, tinted),
                     qPrintable(u"no frame for the mark at %1"_s.arg(at)));
        } else if (!text.at(at).isSpace()) {
            QVERIFY2(anyPixel(image, left, right, top, bottom,
                              [&](QRgb pixel) { return pixel == shown.rgb(); }),
                     qPrintable(u"character %1 not in %2"_s.arg(at).arg(shown.name())));
            const QColor other = selected ? colors.text : colors.highlightedText;
            QVERIFY(!anyPixel(image, left + 1, right - 1, top, bottom,
                              [&](QRgb pixel) { return pixel == other.rgb(); }));
        }
    }
}

void tst_MarkedTextPainter::asTheToolkitPaints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("selectionStart");
    QTest::addColumn<qsizetype>("selectionEnd");

    QTest::newRow("plain") << u"Over de brug staat een huis"_s << qsizetype(0) << qsizetype(0);
    QTest::newRow("selected") << u"Over de brug staat een huis"_s << qsizetype(5) << qsizetype(12);
    QTest::newRow("kerning") << u"AVATAR Wo To"_s << qsizetype(2) << qsizetype(6);
    QTest::newRow("right-to-left")
            << u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"_s
            << qsizetype(3) << qsizetype(9);
}

// A text without marks is painted pixel for pixel as the toolkit paints it, its selection too.
void tst_MarkedTextPainter::asTheToolkitPaints()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, selectionStart);
    QFETCH(qsizetype, selectionEnd);

    const QFont font = testFont();
    const MarkedTextLayout layout(MarkedText::inFont(text, font), font);
    QVERIFY(layout.marks().isEmpty());
    const QSize size(qCeil(layout.oneLine()->lines.front().naturalWidth) + 20, 60);
    const QPointF origin(10, 5);
    const QImage ours = painted(layout, size, origin, {selectionStart, selectionEnd});

    QTextLayout toolkit(text, font);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(layout.markedText().ownDirection());
    toolkit.setTextOption(option);
    toolkit.beginLayout();
    QTextLine line = toolkit.createLine();
    line.setNumColumns(int(text.size()));
    toolkit.endLayout();
    QImage theirs(size, QImage::Format_RGB32);
    theirs.fill(background);
    QPainter painter(&theirs);
    painter.setPen(colors.text);
    QTextLayout::FormatRange selection;
    selection.start = int(selectionStart);
    selection.length = int(selectionEnd - selectionStart);
    selection.format.setBackground(colors.highlight);
    selection.format.setForeground(colors.highlightedText);
    toolkit.draw(&painter, origin,
                 selection.length > 0 ? QList{selection} : QList<QTextLayout::FormatRange>{});
    painter.end();
    QCOMPARE(ours, theirs);
}

QTEST_MAIN(tst_MarkedTextPainter)
#include "tst_markedtextpainter.moc"
