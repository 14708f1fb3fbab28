// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// Start-up: the platform the program asks for, the language around the fixed captions, and the
// program's icon.
#include "window/frmmain.h"
#include "window/startup.h"
#include "windowdriver.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void preferredPlatform_data();
    void preferredPlatform();
    void language_data();
    void language();
    void icon();
};

void tst_Startup::preferredPlatform_data()
{
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<bool>("platformArgument");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("x11-session") << "x11"_ba
                                 << ":0"_ba
                                 << ""_ba
                                 << ""_ba << false << ""_ba;
    QTest::newRow("wayland-with-xwayland") << "wayland"_ba
                                           << ":0"_ba
                                           << "wayland-0"_ba
                                           << ""_ba << false << "xcb;wayland"_ba;
    QTest::newRow("wayland-display-only-with-x") << ""_ba
                                                 << ":1"_ba
                                                 << "wayland-1"_ba
                                                 << ""_ba << false << "xcb;wayland"_ba;
    QTest::newRow("wayland-without-x") << "wayland"_ba
                                       << ""_ba
                                       << "wayland-0"_ba
                                       << ""_ba << false << ""_ba;
    QTest::newRow("explicit-variable-wins") << "wayland"_ba
                                            << ":0"_ba
                                            << "wayland-0"_ba
                                            << "wayland"_ba << false << ""_ba;
    QTest::newRow("explicit-argument-wins") << "wayland"_ba
                                            << ":0"_ba
                                            << "wayland-0"_ba
                                            << ""_ba << true << ""_ba;
    QTest::newRow("tty-no-display") << "tty"_ba
                                    << ""_ba
                                    << ""_ba
                                    << ""_ba << false << ""_ba;
}

void tst_Startup::preferredPlatform()
{
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(bool, platformArgument);
    QFETCH(QByteArray, expected);

    const Startup::Environment environment{session, display, waylandDisplay, qpaPlatform,
                                           platformArgument};
    QCOMPARE(Startup::preferredPlatform(environment), expected);
}

void tst_Startup::language_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("undo");

    QTest::newRow("dutch") << u"nl_NL"_s << u"De lijst leegmaken"_s << u"&Ongedaan maken"_s;
    QTest::newRow("c") << u"C"_s << u"Empty the list"_s << u"&Undo"_s;
}

void tst_Startup::language()
{
    QFETCH(QString, locale);
    QFETCH(QString, tooltip);
    QFETCH(QString, undo);
    if (locale != u"C"_s
        && !QFile::exists(u":/i18n/tarvolin_%1.qm"_s.arg(locale.section(u'_', 0, 0))))
        QSKIP("the program is built without its translations (TARVOLIN_TRANSLATIONS=OFF)");

    QLocale::setDefault(QLocale(locale));
    Startup::installTranslations(*qApp);
    const auto uninstall = qScopeGuard([] {
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
    });

    frmMain window;
    using WindowDriver::control;
    QCOMPARE(control<QPushButton>(&window, "cmdClear")->toolTip(), tooltip);
    const std::unique_ptr<QMenu> menu(
            control<QLineEdit>(&window, "txtString")->createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    QCOMPARE(menu->actions().first()->text().section(u'\t', 0, 0), undo);

    // The captions are the program's own in every language.
    QCOMPARE(window.windowTitle(), u"Form1"_s);
    QCOMPARE(control<QPushButton>(&window, "cmdClear")->text(), u"&Clear"_s);
    QCOMPARE(control<QPushButton>(&window, "cmdPositieAwk")->text(), u"Awk"_s);
    QCOMPARE(control<QLineEdit>(&window, "txtString")->text(),
             u"De kat krabt de krullen van de trap "_s);
}

// Without an icon theme (the build tree, Windows) the window still shows the program's icon, in
// every size a title bar, a task list or Alt+Tab asks for, and the Join box shows the same one.
void tst_Startup::icon()
{
    QIcon::setThemeSearchPaths({});
    const QIcon icon = Startup::applicationIcon();
    QVERIFY(!icon.isNull());
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        int opaque = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        }
        QVERIFY2(opaque > size * size / 4, qPrintable(QString::number(size)));
    }

    QApplication::setWindowIcon(icon);
    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, WindowDriver::windowTimeout));
    QCOMPARE(window.windowIcon().cacheKey(), icon.cacheKey());
    qint64 boxIcon = 0;
    QTimer::singleShot(0, &window, [&boxIcon] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        boxIcon = box->windowIcon().cacheKey();
        box->close();
    });
    WindowDriver::press(&window, "cmdJoin");
    QCOMPARE(boxIcon, icon.cacheKey());
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
