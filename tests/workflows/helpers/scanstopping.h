#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtTest>

// Stopping a workflow model's scan at a chosen stage, from the model's own notifications, as a
// page redrawing from them would.
namespace ScanStopping {

enum class Stage {
    listing, // right after the scan starts, while the folder is listed
    listed, // at the text that announces the listed files
    planning, // at the first running number of the planning
};

// For a data function: a column "stage" with one row per stage.
void addStageRows();

// The model's fields whose values compare, by name; scanStopped, which a stop sets, is left out.
QVariantMap comparableFields(const QObject& model);

// Starts a scan of the model's folder and stops it at the stage; true when the stage was reached
// while the scan ran.
template <typename Model> bool scanAndStopAt(Model& model, Stage stage)
{
    if (stage == Stage::listing) {
        model.scan();
        const bool running = model.isScanning();
        model.stop();
        return running;
    }
    bool stopped = false;
    QObject context;
    QObject::connect(&model, &Model::progressTextChanged, &context, [&] {
        if (stopped || !model.isScanning())
            return;
        const bool listed = model.progressText() != QStringLiteral("Scanning folder…");
        if ((stage == Stage::listed && listed && model.progressValue() == 0)
            || (stage == Stage::planning && model.progressValue() > 0)) {
            stopped = true;
            model.stop();
        }
    });
    model.scan();
    return QTest::qWaitFor([&] { return stopped || !model.isScanning(); }, 20000) && stopped;
}

// Gives a stopped scan every chance to deliver something: waits until the background work is
// done and runs the events it posted.
void settle();

} // namespace ScanStopping

Q_DECLARE_METATYPE(ScanStopping::Stage)
