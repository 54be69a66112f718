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
    // The preview before a confirmation; the failed plans after it.
    QList<RenameEngine::Plan> plans() const { return m_plans; }
    void setPlans(const QList<RenameEngine::Plan>& plans);

    // Clears the outcome of the last scan and of the last confirmation.
    Q_INVOKABLE void reset();
    // Starts a scan of the folder with the current options and returns at once.
    Q_INVOKABLE void scan();
    // Includes or excludes one plan.
    Q_INVOKABLE void toggle(const QUuid& id);
    // Includes every plan.
    Q_INVOKABLE void selectAll();
    // Renames the included files and sets the result banner.
    Q_INVOKABLE void applySelected();

    // The result banner's text for a confirmation.
    static QString resultMessageFor(int renamed, int failed);

signals:
    void formatChanged();
    void plansChanged();

protected:
    void clearPlans() override { setPlans({}); }

private:
    NameFormat m_format = NameFormat::songArtist;
    QList<RenameEngine::Plan> m_plans;
};
