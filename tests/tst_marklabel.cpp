// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// The marks' labels as a person reads them at the smallest sizes they meet: Windows' own 8 point
// at 96 dpi, and the screen's scale of 1, 1.5 and 2. Capitals tall enough to read, and
// look-alike characters (0/O/D, 1/I/L/7, 3/9, 6/8/B) apart by several pixels, whatever font the
// text is in.
#include "display/markedtextview.h"
#include "display/marklabel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_MarkLabel : public QObject
{
    Q_OBJECT

private slots:
    void labelsInAView_data();
    void labelsInAView();
    void alphabetApart_data();
    void alphabetApart();
};

namespace {

// The fewest pixels by which two labels that differ in one character must differ.
constexpr int Apart = 3;
// The least height of a label's capitals at a scale of 1, in pixels.
constexpr int LeastCapitals = 7;

// The pixels of image dark enough to be a label's ink, not its frame's grey edge or fill.
QList<QPoint> ink(const QImage &image)
{
    QList<QPoint> dark;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96)
                dark.append({x, y});
        }
    }
    return dark;
}

int inkHeight(const QImage &image)
{
    int top = image.height();
    int bottom = -1;
    for (const QPoint &p : ink(image)) {
        top = qMin(top, p.y());
        bottom = qMax(bottom, p.y());
    }
    return bottom - top + 1;
}

int pixelsApart(const QImage &a, const QImage &b)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            apart += (qGray(a.pixel(x, y)) < 96) != (qGray(b.pixel(x, y)) < 96);
    }
    return apart;
}

// The smallest font of a Windows desktop, 8 points at 96 dpi, in a face of the tests' set.
QFont smallFont()
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    return font;
}

void addScales()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<qreal>("scale");
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        const QByteArray at = " at " + QByteArray::number(scale);
        QTest::newRow(QByteArray("application's font" + at).constData())
                << QApplication::font() << scale;
        QTest::newRow(QByteArray("8 points at 96 dpi" + at).constData()) << smallFont() << scale;
    }
}

// What the mark of the one marked character of text looks like in a view of font on a screen
// of scale, its frame and what is inside, on white.
QImage markOf(const QString &text, const QFont &font, qreal scale)
{
    QWidget holder;
    MarkedTextView view({text}, u";"_s, &holder);
    view.setFont(font);
    view.ensurePolished();
    view.resize(view.oneLineWidth(), QFontMetrics(font).height() * 2);
    QImage image((QSizeF(view.size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    view.render(&image);
    const QRectF frame = view.characterRect(1);
    const QRect pixels(QPoint(qFloor(frame.left() * scale), qFloor(frame.top() * scale)),
                       QPoint(qCeil(frame.right() * scale), qCeil(frame.bottom() * scale)));
    return image.copy(pixels);
}

} // namespace

void tst_MarkLabel::labelsInAView_data()
{
    addScales();
}

// Marks whose labels differ in a look-alike character, as the view paints them: the same size,
// apart, and with capitals of the least height at that scale.
void tst_MarkLabel::labelsInAView()
{
    QFETCH(QFont, font);
    QFETCH(qreal, scale);

    const QList<std::pair<QString, QString>> pairs = {
            {u"\u2003"_s, u"\u2009"_s}, // 2003, 2009
            {u"\u2006"_s, u"\u2008"_s}, // 2006, 2008
            {u"\u2001"_s, u"\u2007"_s}, // 2001, 2007
            {u"\uE000"_s, u"\uE00D"_s}, // E000, E00D
            {u"\uE008"_s, u"\uE00B"_s}, // E008, E00B
    };
    const int least = qFloor(LeastCapitals * scale);
    for (const auto &[first, second] : pairs) {
        const QString name = u"U+%1 and U+%2"_s.arg(first.at(0).unicode(), 4, 16, QChar(u'0'))
                                     .arg(second.at(0).unicode(), 4, 16, QChar(u'0'));
        const QImage a = markOf(u"x"_s + first + u"y"_s, font, scale);
        const QImage b = markOf(u"x"_s + second + u"y"_s, font, scale);
        QVERIFY2(a.size() == b.size(), qPrintable(name));
        QVERIFY2(inkHeight(a) >= least && inkHeight(b) >= least,
                 qPrintable(u"%1: capitals %2 and %3 px high"_s.arg(name)
                                    .arg(inkHeight(a))
                                    .arg(inkHeight(b))));
        QVERIFY2(pixelsApart(a, b) >= Apart,
                 qPrintable(u"%1: %2 px apart"_s.arg(name).arg(pixelsApart(a, b))));
    }
}

void tst_MarkLabel::alphabetApart_data()
{
    addScales();
}

// Every character labels are written in, each in the frame a mark of it gets: apart from every
// other, and none wider or taller than its frame.
void tst_MarkLabel::alphabetApart()
{
    QFETCH(QFont, font);
    QFETCH(qreal, scale);

    const QString alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    const qreal height = QFontMetricsF(font).height();
    const qreal gap = MarkLabel::gap(font);
    const QRectF frame(gap, 0, MarkLabel::width(font, u"0"_s) - 2 * gap, height);
    QList<QImage> glyphs;
    for (const QChar c : alphabet) {
        QImage image((QSizeF(frame.right() + gap, height) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter(&image);
        MarkLabel::paint(&painter, frame, QString(c), Qt::black, MarkLabel::labelFont(font));
        painter.end();
        const QList<QPoint> dark = ink(image);
        QVERIFY2(!dark.isEmpty(), qPrintable(QString(c)));
        for (const QPoint &p : dark) {
            QVERIFY2(p.x() >= qFloor(frame.left() * scale) && p.x() < qCeil(frame.right() * scale),
                     qPrintable(QString(c) + u" leaves its frame"_s));
        }
        glyphs.append(image);
    }
    for (qsizetype i = 0; i < alphabet.size(); ++i) {
        for (qsizetype j = i + 1; j < alphabet.size(); ++j) {
            const int apart = pixelsApart(glyphs.at(i), glyphs.at(j));
            QVERIFY2(apart >= Apart,
                     qPrintable(u"%1 and %2: %3 px apart"_s.arg(alphabet.at(i))
                                        .arg(alphabet.at(j))
                                        .arg(apart)));
        }
    }
}

QTEST_MAIN(tst_MarkLabel)
#include "tst_marklabel.moc"
