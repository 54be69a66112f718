#pragma once

#include "ui/pages/planlistmodel.h"
#include "ui/pages/planrowdelegate.h"
#include "workflows/resultstyle.h"

#include <QSet>
#include <QStringList>
#include <QUuid>
#include <QWidget>
#include <functional>

class CountPill;
class PlainButton;
class FailureList;
class QLabel;
class QShortcut;
class ResultBanner;
class ScanProgressView;
class SelectAllBar;
class StyledButton;
class ToggleListView;

// The words that make a plan review specific to its tool; the texts with a number are whole
// sentences for the number, as their words change with it.
struct PlanReviewWording {
    using CountText = std::function<QString(qsizetype)>;
    QString scanTitle; // the scan button
    CountText countText; // the count capsule: "{count} files can be renamed"
    CountText skippedText; // "{skipped} skipped ({the tool's reason})"
    CountText confirmText; // "Confirm — Rename {count} File{s}"
};

// The last step of the rename and restructure pages: the scan button or the scan's progress or
// the preview (count, skipped note, selection bar, plan list, confirm and Cancel), then the result
// banner and the failure lines. A preview without plans keeps the scan button, so the step is
// never a dead end. It shows what it is given and reports what the user asks for.
class PlanReviewPanel : public QWidget {
    Q_OBJECT
public:
    // Everything the panel shows apart from the rows, as the workflow model holds it.
    struct State {
        bool isScanning = false;
        bool scanned = false;
        bool canScan = false;
        QString scanHint; // beside the scan button: why it cannot start; empty for none
        QString progressText;
        int progressValue = 0; // out of progressTotal
        int progressTotal = 0; // 0 while not known
        qint64 progressBytes = 0; // out of progressBytesTotal
        qint64 progressBytesTotal = 0; // 0 when the scan counts no bytes
        qsizetype planCount = 0;
        qsizetype selectedCount = 0;
        int skipped = 0;
        QString skippedReason; // instead of the wording's reason, in parentheses, when not empty
        QString unreadableNote; // beside the count: what the scan could not read; empty for none
        QString note; // below the count: what else the confirmation does; empty for none
        QString resultMessage; // empty: no banner
        ResultStyle resultStyle = ResultStyle::success;
        bool canUndo = false; // the banner offers Undo
        bool folderUnusable = false; // the banner says why the folder could not be scanned
        bool scanStopped = false; // the last scan was stopped: the panel says so
    };

    PlanReviewPanel(const PlanReviewWording& wording, const PlanRowLook& look, QWidget* parent = nullptr);

    // Shows the state.
    void showState(const State& state);
    // Replaces the rows of the plan list.
    void setRows(QList<PlanRow> rows);
    // Shows the rows whose id is in ids as included.
    void setIncluded(const QSet<QUuid>& ids);
    // Replaces the failure lines.
    void setFailures(const QStringList& lines);
    // Scrolls the page so that the count, the first rows and the confirmation are in view.
    void revealPreview();

    StyledButton* scanButton() const { return m_scanButton; }
    QLabel* scanHintLabel() const { return m_scanHint; }
    ScanProgressView* progressView() const { return m_progress; }
    QWidget* preview() const { return m_preview; }
    CountPill* countPill() const { return m_countPill; }
    // "{n} skipped (…)": pressing it asks for the list of the skipped files.
    PlainButton* skippedLabel() const { return m_skipped; }
    QLabel* stoppedLabel() const { return m_stopped; }
    QLabel* unreadableLabel() const { return m_unreadable; }
    QLabel* noteLabel() const { return m_note; }
    SelectAllBar* selectAllBar() const { return m_selectAll; }
    ToggleListView* planList() const { return m_list; }
    PlanListModel* planRows() const { return m_rows; }
    PlanRowDelegate* rowDelegate() const { return m_delegate; }
    StyledButton* confirmButton() const { return m_confirm; }
    StyledButton* cancelButton() const { return m_cancel; }
    ResultBanner* banner() const { return m_banner; }
    FailureList* failureList() const { return m_failures; }

signals:
    void scanRequested();
    void stopRequested();
    void confirmRequested();
    void cancelRequested();
    void toggleRequested(const QUuid& id);
    void checkAllRequested();
    void uncheckAllRequested();
    // The user asked to see which files were skipped, and why.
    void skippedListRequested();

private:
    PlanReviewWording m_wording;
    StyledButton* m_scanButton;
    QLabel* m_scanHint;
    ScanProgressView* m_progress;
    QWidget* m_preview;
    CountPill* m_countPill;
    PlainButton* m_skipped;
    QLabel* m_stopped;
    QLabel* m_unreadable;
    QLabel* m_note;
    QWidget* m_listPart;
    SelectAllBar* m_selectAll;
    ToggleListView* m_list;
    PlanListModel* m_rows;
    PlanRowDelegate* m_delegate;
    StyledButton* m_confirm;
    StyledButton* m_cancel;
    ResultBanner* m_banner;
    FailureList* m_failures;
    QShortcut* m_leaveEmpty;
};
