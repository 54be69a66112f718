/*
 * Opens folders through a replaceable function kept for the whole process, falling back to the
 * desktop. The desktop route sends an asynchronous D-Bus call first and uses the URL handler when
 * there is no session bus or the call fails.
 */
#include "ui/folderopener.h"

#include "model/fileservices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>
#include <utility>

namespace FolderOpener {

namespace {

Opener& current()
{
    // Created on first use and returned by reference, so setOpener can assign to it; an empty
    // function tests false in open().
    static Opener opener;
    return opener;
}

} // namespace

void open(const QString& folder)
{
    if (current())
        current()(folder);
    else
        openWithDesktop(folder);
}

void setOpener(Opener opener)
{
    current() = std::move(opener);
}

void openWithDesktop(const QString& folder)
{
    const QUrl url = FileServices::fileUrl(folder);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("ShowFolders"));
        call << QStringList { url.toString(QUrl::FullyEncoded) } << QString();
        // The reply tells whether a file manager took the call; the window does not wait for it.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 3000));
        // By the time the reply or the 3000 ms timeout arrives this function has returned, so the
        // URL is captured by value. The watcher has no parent and must delete itself.
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [url](QDBusPendingCallWatcher* finished) {
            if (finished->isError())
                QDesktopServices::openUrl(url);
            finished->deleteLater();
        });
        return;
    }
    QDesktopServices::openUrl(url);
}

} // namespace FolderOpener
