#pragma once

#include <QWidget>

class QLabel;

// A small turning spinner followed by the current progress text.
class ScanProgressView : public QWidget {
    Q_OBJECT

public:
    explicit ScanProgressView(const QString& text = {}, QWidget* parent = nullptr);

    void setText(const QString& text);
    QLabel* label() const { return m_label; }

private:
    QLabel* m_label;
};
