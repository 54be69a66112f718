#include "ui/shortcuts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcut>
#include <QWidget>

void setShortcut(QAbstractButton* button, const QKeySequence& keys, const QString& action)
{
    button->setShortcut(keys);
    nameShortcut(button, keys, action);
}

void nameShortcut(QAbstractButton* button, const QKeySequence& keys, const QString& action)
{
    //: %1 is what the button does, %2 its keyboard shortcut, e.g. "Ctrl+O"
    button->setToolTip(
        QCoreApplication::translate("Shortcuts", "%1 (%2)").arg(action, keys.toString(QKeySequence::NativeText)));
}

void addCloseShortcut(QWidget* window)
{
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
}

void addQuitShortcut(QWidget* window)
{
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window);
    quit->setContext(Qt::ApplicationShortcut);
    QObject::connect(quit, &QShortcut::activated, window, [] {
        QApplication::closeAllWindows();
        // A window that refused to close keeps the application running.
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                return;
        }
        QCoreApplication::quit();
    });
}
