#pragma once

#include <QColor>
#include <QWidget>

// One symbol image in one colour, centred in a box of fixed size.
class SymbolView : public QWidget {
    Q_OBJECT

public:
    SymbolView(const QString& name, const QColor& color, int symbolSize, QWidget* parent = nullptr);

    QString symbolName() const { return m_name; }
    QColor color() const { return m_color; }
    void setSymbol(const QString& name);
    void setColor(const QColor& color);
    // The box the symbol is centred in; by default a square just fitting the symbol.
    void setBoxSize(const QSize& size);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    QColor m_color;
    int m_symbolSize;
    QSize m_boxSize;
};
