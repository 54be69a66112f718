#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QWidget;

// Gives the widget's text the font and colour.
void styleText(QWidget* widget, const QFont& font, const QColor& color);

// The colour the widget's text is drawn in.
QColor textColor(const QWidget* widget);

// A plain label with the text, font and colour.
QLabel* makeLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);

// Tells screen readers the menu's title. On Linux Qt names a menu by its current option, so the
// title goes in the description too.
void labelMenu(QComboBox* menu, const QString& title);

// A drop-down menu of the labels in the font, its text and highlight in the tint, as wide as its
// longest label.
QComboBox* makeMenu(const QStringList& labels, const QFont& font, const QColor& tint, QWidget* parent = nullptr);
