#pragma once

#include "ui/components/wraplabel.h"

#include <QColor>
#include <QWidget>

class SymbolView;

// A symbol followed by a text that wraps (anywhere, when a word is too long), both in one colour.
class SymbolLabel : public QWidget {
    Q_OBJECT

public:
    SymbolLabel(
        const QString& symbol, const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    void setText(const QString& text);
    void setColor(const QColor& color);

    SymbolView* symbol() const { return m_symbol; }
    WrapLabel* label() const { return m_label; }

private:
    SymbolView* m_symbol;
    WrapLabel* m_label;
};
