#include "ui/palette.h"

#include <QWidget>

namespace Palette {

namespace {
QColor rgb(int red, int green, int blue)
{
    return QColor::fromRgb(red, green, blue);
}
} // namespace

const QColor& backgroundDeep()
{
    static const QColor color = rgb(34, 12, 8);
    return color;
}

const QColor& background()
{
    static const QColor color = rgb(42, 16, 11);
    return color;
}

const QColor& surface()
{
    static const QColor color = rgb(56, 22, 14);
    return color;
}

const QColor& surfaceHighlight()
{
    static const QColor color = rgb(69, 32, 21);
    return color;
}

const QColor& textOnAccent()
{
    static const QColor color = rgb(242, 223, 195);
    return color;
}

const QColor& accentSoft()
{
    static const QColor color = rgb(240, 168, 104);
    return color;
}

const QColor& accent()
{
    static const QColor color = rgb(232, 112, 58);
    return color;
}

const QColor& danger()
{
    static const QColor color = rgb(216, 64, 44);
    return color;
}

const QColor& gold()
{
    static const QColor color = rgb(217, 164, 40);
    return color;
}

const QColor& textPrimary()
{
    static const QColor color = rgb(242, 227, 206);
    return color;
}

const QColor& textSecondary()
{
    static const QColor color = rgb(201, 169, 142);
    return color;
}

const QColor& textMuted()
{
    static const QColor color = rgb(150, 112, 91);
    return color;
}

const QColor& success()
{
    static const QColor color = rgb(143, 191, 111);
    return color;
}

const QColor& error()
{
    return danger();
}

const QColor& warning()
{
    return gold();
}

const QLinearGradient& brandGradient()
{
    static const QLinearGradient gradient = [] {
        QLinearGradient g(0.0, 0.5, 1.0, 0.5);
        g.setCoordinateMode(QGradient::ObjectMode);
        g.setColorAt(0.0, textOnAccent());
        g.setColorAt(1.0 / 3.0, accentSoft());
        g.setColorAt(2.0 / 3.0, accent());
        g.setColorAt(1.0, danger());
        return g;
    }();
    return gradient;
}

const QLinearGradient& accentGradient()
{
    static const QLinearGradient gradient = [] {
        QLinearGradient g(0.0, 0.0, 1.0, 1.0);
        g.setCoordinateMode(QGradient::ObjectMode);
        g.setColorAt(0.0, accent());
        g.setColorAt(1.0, danger());
        return g;
    }();
    return gradient;
}

QLinearGradient spanning(const QLinearGradient& gradient, const QRectF& rect)
{
    const auto at = [&rect](QPointF unit) {
        return QPointF(rect.left() + unit.x() * rect.width(), rect.top() + unit.y() * rect.height());
    };
    QLinearGradient mapped(at(gradient.start()), at(gradient.finalStop()));
    mapped.setStops(gradient.stops());
    return mapped;
}

QColor withOpacity(const QColor& color, qreal opacity)
{
    QColor result = color;
    result.setAlphaF(float(color.alphaF() * opacity));
    return result;
}

QPalette applicationPalette()
{
    QPalette palette;
    const auto setAll = [&palette](QPalette::ColorRole role, const QColor& color) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
        palette.setColor(QPalette::Disabled, role, color);
    };
    setAll(QPalette::Window, background());
    setAll(QPalette::WindowText, textPrimary());
    setAll(QPalette::Base, backgroundDeep());
    setAll(QPalette::AlternateBase, surface());
    setAll(QPalette::ToolTipBase, surfaceHighlight());
    setAll(QPalette::ToolTipText, textPrimary());
    setAll(QPalette::PlaceholderText, textMuted());
    setAll(QPalette::Text, textPrimary());
    setAll(QPalette::Button, surface());
    setAll(QPalette::ButtonText, textPrimary());
    setAll(QPalette::BrightText, textOnAccent());
    setAll(QPalette::Light, surfaceHighlight());
    setAll(QPalette::Midlight, surfaceHighlight());
    setAll(QPalette::Mid, surface());
    setAll(QPalette::Dark, backgroundDeep());
    setAll(QPalette::Shadow, backgroundDeep());
    setAll(QPalette::Highlight, accent());
    setAll(QPalette::HighlightedText, textOnAccent());
    setAll(QPalette::Link, accentSoft());
    setAll(QPalette::LinkVisited, accent());
    palette.setColor(QPalette::Disabled, QPalette::WindowText, textMuted());
    palette.setColor(QPalette::Disabled, QPalette::Text, textMuted());
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, textMuted());
    return palette;
}

void fillBackground(QWidget* widget, const QColor& color)
{
    widget->setAutoFillBackground(true);
    QPalette backing = widget->palette();
    backing.setColor(QPalette::Window, color);
    widget->setPalette(backing);
}

} // namespace Palette
