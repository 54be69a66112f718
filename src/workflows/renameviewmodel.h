#pragma once

#include "engines/renameengine.h"
#include "model/options.h"
#include "workflows/plantoolmodel.h"

#include <QList>
#include <QString>
#include <QUuid>

// The state of the Change File Name tool: folder and options, the scan, the preview selection
// and the result of a confirmation. Lives on the main thread; every assignment notifies.
class RenameViewModel : public PlanToolModel {
    Q_OBJECT
    Q_PROPERTY(NameFormat format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(QList<RenameEngine::Plan> plans READ plans WRITE setPlans NOTIFY plansChanged)

public:
    explicit RenameViewModel(QObject* parent = nullptr);

    // The form of the new names.
    NameFormat format() const { return m_format; }
    void setFormat(NameFormat format);
    // The preview before a confirmation; the plans not carried out after it.
    QList<RenameEngine::Plan> plans() const { return m_plans; }
    void setPlans(const QList<RenameEngine::Plan>& plans);

    // Starts a scan of the folder with the current options and returns at once.
    Q_INVOKABLE void scan();
    // Includes or excludes one plan.
    Q_INVOKABLE void toggle(const QUuid& id);
    // Includes every plan.
    Q_INVOKABLE void selectAll();
    // Renames the included files and sets the result banner.
    Q_INVOKABLE void applySelected();
    // The same, ending early once stop is raised: the file being renamed is finished, the journal
    // is completed, and plans keeps the failed plans and those not reached.
    void applySelectedUntil(const StopToken& stop);

    // The result banner's text for a confirmation.
    static QString resultMessageFor(int renamed, int failed);
    // Why the skipped files of a scan with the current source got no plan; it changes with
    // sourceChanged.
    QString skippedReason() const;

signals:
    void formatChanged();
    void plansChanged();

protected:
    void keepPlans(bool keep) override;
    void restoreKeptPlans() override;
    void clearPlans() override;

private:
    NameFormat m_format = NameFormat::songArtist;
    QList<RenameEngine::Plan> m_plans;
    QList<RenameEngine::Plan> m_keptPlans; // the plans shown before the running scan
};
