#pragma once

#include <QAccessible>
#include <QLinearGradient>
#include <QWidget>

// One line of text filled with a gradient that spans the drawn text. When the width is too small
// the text shrinks, down to a smallest scale, before it is cut.
class GradientText : public QWidget {
    Q_OBJECT

public:
    GradientText(const QString& text, const QFont& font, const QLinearGradient& gradient, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    // The smallest scale the text may shrink to (1 means never).
    void setMinimumScale(qreal scale);
    // Where the text sits inside the widget.
    void setAlignment(Qt::Alignment alignment);
    // What screen readers are told the text is: a plain text unless set (a page's heading).
    QAccessible::Role accessibleRole() const { return m_role; }
    void setAccessibleRole(QAccessible::Role role) { m_role = role; }
    // The opacity the text is drawn with.
    void setOpacity(qreal opacity);
    qreal opacity() const { return m_opacity; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QLinearGradient m_gradient;
    qreal m_minimumScale = 1.0;
    qreal m_opacity = 1.0;
    QAccessible::Role m_role = QAccessible::StaticText;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
