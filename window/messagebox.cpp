#include "window/messagebox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace MessageBox {

namespace {

QRect availableGeometry(const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Whether an ordinary message box would show text within the screen: it wraps
// long lines at about half the screen's width but grows in height without limit.
bool fitsOrdinaryBox(const QWidget *parent, const QString &text)
{
    const QRect screen = availableGeometry(parent);
    const int wrapWidth = qMax(200, qMin(screen.width() / 2, 500));
    const QFontMetrics metrics(parent ? parent->font() : QFont());
    const QRect needed = metrics.boundingRect(QRect(0, 0, wrapWidth, 0),
                                              Qt::TextWrapAnywhere | Qt::TextExpandTabs, text);
    return needed.height() <= screen.height() / 2;
}

void showScrolling(QWidget *parent, const QString &title, const QString &text)
{
    QDialog box(parent);
    box.setObjectName(QStringLiteral("longMessageBox"));
    box.setWindowTitle(title);

    auto *view = new QPlainTextEdit(&box);
    view->setObjectName(QStringLiteral("message"));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setPlainText(text);
    view->setAccessibleName(QObject::tr("Message"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(view);
    layout->addWidget(buttons);

    const QRect screen = availableGeometry(parent);
    box.resize(qMin(640, screen.width() * 4 / 5), qMin(480, screen.height() * 4 / 5));
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    box.exec();
}

} // namespace

void show(QWidget *parent, const QString &title, const QString &text)
{
    if (!fitsOrdinaryBox(parent, text)) {
        showScrolling(parent, title, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace MessageBox
