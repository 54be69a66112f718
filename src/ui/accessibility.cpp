/*
 * Gives Qt's accessibility layer names and roles for widgets that paint their own text. The
 * widgets' constructors call installInterfaces(), which registers interfaceFor() as a factory;
 * when Qt needs an interface, the factory wraps the widget in a TextInterface that reads its text
 * on demand. Alerts take a separate path: announce() sends Qt an event, then emits the shared
 * announcer's signal.
 */
#include "ui/accessibility.h"

#include "ui/components/capsulelabel.h"
#include "ui/components/elidedlabel.h"
#include "ui/components/resultbanner.h"
#include "ui/gradienttext.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <functional>
#include <utility>

namespace {

// A widget whose name is the text it draws, unless an accessible name was set on it.
class TextInterface : public QAccessibleWidget {
public:
    TextInterface(QWidget* widget, QAccessible::Role role, std::function<QString()> text)
        : QAccessibleWidget(widget, role)
        , m_text(std::move(text))
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set by the owner wins over the drawn text; the callback runs on each
        // query, so a changed text needs no update here.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return m_text();
        return QAccessibleWidget::text(kind);
    }

private:
    std::function<QString()> m_text;
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    // Asked once per class, most derived first: answered for the object's own class only.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* banner = qobject_cast<ResultBanner*>(object))
        return new TextInterface(banner, QAccessible::AlertMessage, [banner] { return banner->message(); });
    // The cast accepts subclasses too, so a CountPill is read as a capsule.
    if (auto* capsule = qobject_cast<CapsuleLabel*>(object))
        return new TextInterface(capsule, QAccessible::StaticText, [capsule] { return capsule->text(); });
    if (auto* title = qobject_cast<GradientText*>(object))
        return new TextInterface(title, title->accessibleRole(), [title] { return title->text(); });
    if (auto* label = qobject_cast<ElidedLabel*>(object))
        return new TextInterface(label, QAccessible::StaticText, [label] { return label->text(); });
    // Null lets Qt go on to its own interface for the widget.
    return nullptr;
}

} // namespace

namespace Accessibility {

void installInterfaces()
{
    // The static's initialiser runs once, however many widgets call this.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

void announce(QWidget* widget)
{
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit announcer().announced(widget);
}

Announcer& announcer()
{
    static Announcer instance;
    return instance;
}

} // namespace Accessibility
