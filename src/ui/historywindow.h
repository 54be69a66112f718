#pragma once

#include "workflows/historymodel.h"

#include <QDialog>
#include <QList>

class ElidedLabel;
class FailureList;
class QLabel;
class QMessageBox;
class QVBoxLayout;
class ResultBanner;
class StyledButton;

// One recorded batch in the history: its tool and time, its folder, its number of changes and
// whether it is undone, and an Undo button while something is left to take back.
class HistoryRow : public QWidget {
    Q_OBJECT

public:
    HistoryRow(const HistoryModel::Batch& batch, QWidget* parent = nullptr);

    QString batchId() const { return m_id; }
    QLabel* toolLabel() const { return m_tool; }
    QLabel* timeLabel() const { return m_time; }
    ElidedLabel* folderLabel() const { return m_folder; }
    QLabel* stateLabel() const { return m_state; }
    StyledButton* undoButton() const { return m_undo; }

signals:
    void undoRequested(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_id;
    QLabel* m_tool;
    QLabel* m_time;
    ElidedLabel* m_folder;
    QLabel* m_state;
    StyledButton* m_undo;
};

// The window that lists every recorded batch, newest first, with an Undo for each that can be
// taken back after a question that names it; the result of the undo shows above the list. It
// draws from the history model and reads the journal again whenever it is shown or activated,
// so batches confirmed or undone elsewhere appear.
class HistoryWindow : public QDialog {
    Q_OBJECT

public:
    HistoryWindow(HistoryModel* model, QWidget* parent = nullptr);

    HistoryModel* model() const { return m_model; }
    QList<HistoryRow*> rows() const { return m_rows; }
    // The row of the batch with the id; none when it is not listed.
    HistoryRow* row(const QString& id) const;
    QLabel* emptyLabel() const { return m_empty; }
    ResultBanner* banner() const { return m_banner; }
    FailureList* failureList() const { return m_failures; }
    StyledButton* closeButton() const { return m_close; }

    // Asks whether to take back the batch and does so once the user agrees; the question.
    QMessageBox* offerUndo(const HistoryModel::Batch& batch);

protected:
    bool event(QEvent* event) override;

private:
    void redrawRows();
    void redrawResult();

    HistoryModel* m_model;
    QLabel* m_empty;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    QList<HistoryRow*> m_rows;
    ResultBanner* m_banner;
    FailureList* m_failures;
    StyledButton* m_close;
};
