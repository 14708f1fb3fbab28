#include "window/frmmain.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"tarvolin"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVOLIN_VERSION));
    QGuiApplication::setDesktopFileName(u"org.tarvolin.Tarvolin"_s);

    frmMain window;
    window.show();
    return QApplication::exec();
}
