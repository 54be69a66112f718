#pragma once

#include "ui/focusringbutton.h"

// A button of the sidebar's footer, in the muted colour: a symbol and, while the sidebar is
// expanded, a short title beside it.
class FooterButton : public FocusRingButton {
    Q_OBJECT

public:
    FooterButton(const QString& symbolName, const QString& title, QWidget* parent = nullptr);

    // The symbol shown now.
    QString symbolName() const { return m_symbolName; }
    void setSymbolName(const QString& symbolName);

    // Whether the button takes the room of its title (expanded) or only that of its symbol.
    bool showsTitle() const { return m_showsTitle; }
    void setShowsTitle(bool showsTitle);
    // How much of the title shows, following the sidebar's animation.
    void setTitleOpacity(qreal opacity);

    QSize sizeHint() const override;
    // The width the button needs to show its whole title.
    int titledWidth() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbolName;
    bool m_showsTitle = true;
    qreal m_titleOpacity = 1.0;
};
