/*
 * Applies fonts and colours to widgets through their palettes, and builds labels and drop-down
 * menus already styled that way.
 */
#include "ui/textstyle.h"

#include <QComboBox>
#include <QLabel>

void styleText(QWidget* widget, const QFont& font, const QColor& color)
{
    widget->setFont(font);
    QPalette palette = widget->palette();
    // Setting the colour in all three groups keeps the text the same when the window loses focus
    // or the widget is disabled. Three roles are set because widget classes differ in which one
    // they draw text with.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    widget->setPalette(palette);
}

QColor textColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

QLabel* makeLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text shows markup characters literally, where QLabel would otherwise guess the format.
    label->setTextFormat(Qt::PlainText);
    styleText(label, font, color);
    return label;
}

void labelMenu(QComboBox* menu, const QString& title)
{
    menu->setAccessibleName(title);
    menu->setAccessibleDescription(title);
}

QComboBox* makeMenu(const QStringList& labels, const QFont& font, const QColor& tint, QWidget* parent)
{
    auto* menu = new QComboBox(parent);
    menu->addItems(labels);
    menu->setFont(font);
    QPalette palette = menu->palette();
    // Without a group argument, setColor changes the role in every colour group.
    palette.setColor(QPalette::ButtonText, tint);
    palette.setColor(QPalette::Text, tint);
    palette.setColor(QPalette::Highlight, tint);
    menu->setPalette(palette);
    menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return menu;
}
