#pragma once

#include <QList>
#include <QString>
#include <chrono>

namespace FileServices {

// An advisory lock (flock) on the folder tree of one batch, so that two batches, from one window,
// two windows or the command line, never change overlapping folders at once. The batch's folder
// is locked exclusively and each folder above it shared: batches on one folder, or on a folder
// and a folder inside it, exclude each other; batches on folders side by side do not. The locks
// belong to open descriptors, so they end with the process however it ends.
//
// A file system that does not take flock locks on folders (some network file systems) is passed
// over at that level: the batch then runs unlocked there rather than not at all.
class BatchLock {
public:
    // How long acquire waits for another batch by default.
    static constexpr std::chrono::milliseconds defaultWait { 3000 };

    // Takes the lock for the folder, trying again until wait has passed while another batch holds
    // an overlapping one. Not held when that batch does not end in time, or when the folder
    // cannot be opened; error() then says why.
    static BatchLock acquire(const QString& folder, std::chrono::milliseconds wait = defaultWait);

    BatchLock() = default;
    ~BatchLock();
    BatchLock(BatchLock&& other) noexcept;
    BatchLock& operator=(BatchLock&& other) noexcept;
    BatchLock(const BatchLock&) = delete;
    BatchLock& operator=(const BatchLock&) = delete;

    bool isHeld() const { return m_held; }
    // Why the lock is not held; empty when it is.
    QString error() const { return m_error; }
    // Lets go of the lock.
    void release();

private:
    QList<int> m_fds;
    bool m_held = false;
    QString m_error;
};

// Why a batch did not start while another one holds its folder.
QString batchRunningText();

} // namespace FileServices
