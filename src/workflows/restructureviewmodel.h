#pragma once

#include "engines/restructureengine.h"
#include "model/options.h"
#include "workflows/plantoolmodel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

// The state of the Restructure Folders tool: the user's choices, the background scan with its
// progress texts, the plans and the selection, and the outcome of carrying them out. Lives on
// the main thread; every assignment notifies.
class RestructureViewModel : public PlanToolModel {
    Q_OBJECT
    Q_PROPERTY(FolderStructure structure READ structure WRITE setStructure NOTIFY structureChanged)
    Q_PROPERTY(QList<RestructureEngine::Plan> plans READ plans WRITE setPlans NOTIFY plansChanged)
    Q_PROPERTY(QStringList emptyFolders READ emptyFolders NOTIFY emptyFoldersChanged)

public:
    explicit RestructureViewModel(QObject* parent = nullptr);

    // The folder layout to build.
    FolderStructure structure() const { return m_structure; }
    void setStructure(FolderStructure structure);
    // The preview before a confirmation; the plans not carried out after it.
    QList<RestructureEngine::Plan> plans() const { return m_plans; }
    void setPlans(const QList<RestructureEngine::Plan>& plans);
    // After a scan: the folders below the folder that are empty already (nothing in them but
    // ".DS_Store" files and such folders), which a confirmation removes, deepest first.
    QStringList emptyFolders() const { return m_emptyFolders; }

    // Starts a scan of the folder with the current options and returns at once.
    Q_INVOKABLE void scan();
    // Moves the included files, removes the folders left empty and words the result.
    Q_INVOKABLE void applySelected();
    // The same, ending early once stop is raised: the file being moved is finished, the journal is
    // completed, no folder is removed, and plans keeps the failed plans and those not reached.
    void applySelectedUntil(const StopToken& stop);
    // Includes the plan when it is excluded, excludes it otherwise.
    Q_INVOKABLE void toggle(const QUuid& id);
    // Includes every plan.
    Q_INVOKABLE void selectAll();

    // The result banner's text for the given counts.
    static QString resultMessageFor(int movedCount, int removedCount, int failedCount);
    // The preview's line on the clean-up, for the number of folders empty already.
    static QString emptyFoldersLine(qsizetype count);
    // The preview's note on the clean-up: the line, and the first of the folders by their paths
    // below the folder.
    QString emptyFoldersNote() const;

signals:
    void structureChanged();
    void plansChanged();
    void emptyFoldersChanged();

protected:
    void keepPlans(bool keep) override;
    void restoreKeptPlans() override;
    void clearPlans() override;

private:
    void setEmptyFolders(const QStringList& emptyFolders);

    FolderStructure m_structure = FolderStructure::artist;
    QList<RestructureEngine::Plan> m_plans;
    QList<RestructureEngine::Plan> m_keptPlans; // the plans shown before the running scan
    QStringList m_emptyFolders;
    QStringList m_keptEmptyFolders; // with m_keptPlans
};
