#pragma once

#include <QProgressBar>
#include <QVariantAnimation>
#include <QWidget>

class QLabel;
class StyledButton;

// A thin progress line: filled up to the value while the total is known (a maximum above 0),
// and a segment that sweeps back and forth while it is not.
class ProgressLine : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressLine(QWidget* parent = nullptr);

    // True while the line shows no amount, only that work goes on.
    bool isIndeterminate() const { return maximum() <= 0; }
    // Shows value of total; a total of 0 or less shows the sweeping segment.
    void showProgress(int value, int total);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateSweep();

    QVariantAnimation m_sweep;
};

// A small turning spinner followed by the current progress text and a Stop button, with a thin
// progress line under the text.
class ScanProgressView : public QWidget {
    Q_OBJECT

public:
    explicit ScanProgressView(const QString& text = {}, QWidget* parent = nullptr);

    void setText(const QString& text);
    // Shows the running number out of the total; a total of 0 means not known yet. Where the scan
    // counts bytes (bytesTotal above 0), the line follows the bytes instead, so that it moves
    // within a long file.
    void setProgress(int value, int total, qint64 bytes = 0, qint64 bytesTotal = 0);

    QLabel* label() const { return m_label; }
    ProgressLine* line() const { return m_line; }
    StyledButton* stopButton() const { return m_stop; }

signals:
    // The user asked to stop the scan.
    void stopRequested();

private:
    QLabel* m_label;
    ProgressLine* m_line;
    StyledButton* m_stop;
};
