/*
 * Renders SVG symbols from the built-in resources as pixmaps of one flat colour and reuses them.
 * icon() builds on tinted(), which draws a symbol, recolours it and caches it under a key made of
 * all its arguments. Both exists() and tinted() register the resource first, since a lookup before
 * that finds nothing.
 */
#include "ui/icons.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Kept outside the namespace, because Q_INIT_RESOURCE declares a function that has to be found at
// global scope.
static void initIconResources()
{
    // The resource lives in a static library; pull it in explicitly.
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(done);
}

namespace Icons {

namespace {

QString resourcePath(const QString& name)
{
    return QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
}

} // namespace

bool exists(const QString& name)
{
    initIconResources();
    return QFile::exists(resourcePath(name));
}

QPixmap tinted(const QString& name, const QColor& color, int size, qreal devicePixelRatio)
{
    initIconResources();
    static QHash<QString, QPixmap> cache;
    // Pixmaps must go before the application does, not at static destruction.
    static const bool cleanupRegistered = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    Q_UNUSED(cleanupRegistered);
    const QString key = name + u'|' + color.name(QColor::HexArgb) + u'|' + QString::number(size) + u'|'
        + QString::number(devicePixelRatio);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;

    // Size 16 at ratio 2.0 gives 32 pixels; the floor of 1 keeps the image from being null.
    const int pixels = qMax(1, qRound(size * devicePixelRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resourcePath(name));
    // An unknown name skips the drawing, so a transparent pixmap is cached and returned.
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, pixels, pixels));
        // Keep the drawing's coverage, replace its colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, pixmap);
    return pixmap;
}

QIcon icon(const QString& name, const QColor& color, int size)
{
    QIcon result;
    // Two renderings let Qt pick a sharp one on normal and on double-density screens.
    result.addPixmap(tinted(name, color, size, 1.0));
    result.addPixmap(tinted(name, color, size, 2.0));
    return result;
}

} // namespace Icons
