#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// Gives the widget's text the font and colour.
void styleText(QWidget* widget, const QFont& font, const QColor& color);

// The colour the widget's text is drawn in.
QColor textColor(const QWidget* widget);

// A plain label with the text, font and colour.
QLabel* makeLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);
