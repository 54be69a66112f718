#pragma once

#include "ui/components/capsulelabel.h"
#include "ui/pages/togglelistview.h"
#include "ui/styledbutton.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

// Helpers for the page tests, which drive a page with the mouse and keyboard.
namespace PageTesting {

// A temporary folder inside the test's private home, so that its files go to the private Trash.
inline std::unique_ptr<QTemporaryDir> homeTree()
{
    return std::make_unique<QTemporaryDir>(QDir::home().filePath(QStringLiteral("treeXXXXXX")));
}

// Shows the page in a window tall enough for every step.
inline bool showPage(QWidget* page)
{
    page->resize(900, 2400);
    page->show();
    return QTest::qWaitForWindowExposed(page);
}

// Clicks the button the way a user does; nothing happens when it is disabled.
inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Chooses the option in the menu as the user does.
inline void choose(QComboBox* menu, const QString& label)
{
    const int index = menu->findText(label);
    QVERIFY(index >= 0);
    menu->setCurrentIndex(index);
    emit menu->activated(index);
}

// Where in a list row a click lands.
enum class RowPart { checkBox, text };

// Clicks the row of the list, on its check box or on its text.
inline void clickRow(ToggleListView* list, int row, RowPart part)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QRect rect = list->visualRect(index);
    auto* delegate = qobject_cast<ToggleRowDelegate*>(list->itemDelegateForIndex(index));
    QPoint point;
    if (part == RowPart::checkBox) {
        point = delegate->checkBoxArea(rect, index).center();
    } else {
        // Right of the check box and the symbol after it, inside the row's text.
        const QRect box = delegate->checkBoxArea(rect, index);
        point = QPoint(box.right() + 60, box.center().y());
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
}

// True when the widget would be seen if the page is.
inline bool shown(const QWidget* widget, const QWidget* page)
{
    return widget->isVisibleTo(page);
}

} // namespace PageTesting
