/*
 * Supplies the row table, the property snapshot and the waiting step that tests of stopped scans
 * share.
 */
#include "scanstopping.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QThreadPool>

namespace ScanStopping {

void addStageRows()
{
    QTest::addColumn<Stage>("stage");
    QTest::newRow("while listing") << Stage::listing;
    QTest::newRow("once listed") << Stage::listed;
    QTest::newRow("while planning") << Stage::planning;
}

QVariantMap comparableFields(const QObject& model)
{
    QVariantMap fields;
    const QMetaObject* meta = model.metaObject();
    // Starting at QObject's own property count skips what QObject itself declares, such as
    // objectName, and keeps the properties of the derived classes.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (qstrcmp(property.name(), "scanStopped") == 0)
            continue;
        const QVariant value = property.read(&model);
        // A value without equality never equals itself and is left out.
        if (value == property.read(&model))
            fields.insert(QString::fromLatin1(property.name()), value);
    }
    return fields;
}

void settle()
{
    // The pool is drained first, as workers may post events until they end; the later passes then
    // deliver those events.
    QThreadPool::globalInstance()->waitForDone(30000);
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QCoreApplication::processEvents();
}

} // namespace ScanStopping
