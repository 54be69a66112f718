/*
 * Declares a capsule that keeps its colours and insets from construction on, while its text may
 * change through setText(), which asks for a new layout and a repaint when the text differs from
 * the one held.
 */
#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

// A short text on a capsule of one colour.
class CapsuleLabel : public QWidget {
    Q_OBJECT

public:
    CapsuleLabel(const QFont& font, const QColor& textColor, const QColor& fill, const QMargins& insets,
        QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor textColor() const { return m_textColor; }
    QColor fill() const { return m_fill; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_textColor;
    QColor m_fill;
    QMargins m_insets;
};
