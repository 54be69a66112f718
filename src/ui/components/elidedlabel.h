#pragma once

#include <QWidget>

// One line of text that is shortened with "…" when it does not fit, in the middle by default.
class ElidedLabel : public QWidget {
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    // The whole text, shortened or not.
    QString text() const { return m_text; }
    void setText(const QString& text);
    // The text as it is drawn at the current width.
    QString displayedText() const;
    void setElideMode(Qt::TextElideMode mode);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    Qt::TextElideMode m_mode = Qt::ElideMiddle;
};
