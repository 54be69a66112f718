#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Another process holding a lock from construction until it goes out of scope: flock(1) with an
// exclusive lock on a folder, as any other program may take, or a given program that prints
// "held" once it holds its lock and lets go at the end of its input or when it ends.
class LockHolder {
public:
    explicit LockHolder(const QString& folder);
    LockHolder(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Whether the lock was taken; when not, why not.
    bool isHolding() const { return m_holding; }
    QString whyNot() const { return m_whyNot; }

private:
    void start(const QString& program, const QStringList& arguments);

    QProcess m_process;
    bool m_holding = false;
    QString m_whyNot;
};
