#pragma once

#include "ui/buttonstyles.h"

#include "ui/focusringbutton.h"
#include <variant>

class QGraphicsDropShadowEffect;

// A text button drawn in one of the two button styles: a filled capsule with a shadow in its fill
// colour (pill) or an outlined capsule (ghost). Pressing dims the whole button.
class StyledButton : public FocusRingButton {
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)

public:
    StyledButton(const QString& text, const PillButtonStyle& style, QWidget* parent = nullptr);
    StyledButton(const QString& text, const GhostButtonStyle& style, QWidget* parent = nullptr);

    // Switches to the pill style with these colours.
    void setButtonStyle(const PillButtonStyle& style);
    // Switches to the ghost style.
    void setButtonStyle(const GhostButtonStyle& style);
    // True while drawn as a pill.
    bool isPill() const;
    // The pill's colours; meaningful only for a pill.
    PillButtonStyle pillStyle() const;

    // The opacity a page gives the button (a disabled action is drawn at 0.4); 1 by default.
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);

    // The opacity the button is drawn with now: the page's opacity, lowered while pressed.
    qreal drawnOpacity() const;
    // The blur radius of the shadow now; 0 when there is none.
    qreal shadowRadius() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void opacityChanged(qreal opacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setUp();
    void updateShadow();
    QMargins insets() const;

    std::variant<PillButtonStyle, GhostButtonStyle> m_style;
    qreal m_opacity = 1.0;
    QGraphicsDropShadowEffect* m_shadow = nullptr;
};
