/*
 * Runs a child process that takes a lock, waits until it prints "held", and ends it by closing its
 * standard input. Both constructors go through start, which sets the holding flag only once that
 * word has arrived.
 */
#include "lockholder.h"

#include <QStringList>

using namespace Qt::StringLiterals;

LockHolder::LockHolder(const QString& folder)
{
    // -o: the command does not inherit the descriptor, so the lock ends with flock itself, once
    // cat sees the end of its input.
    start(u"flock"_s, { u"-o"_s, u"-x"_s, folder, u"-c"_s, u"echo held; cat"_s });
}

LockHolder::LockHolder(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    m_process.setProcessEnvironment(environment);
    start(program, arguments);
}

void LockHolder::start(const QString& program, const QStringList& arguments)
{
    m_process.start(program, arguments);
    if (!m_process.waitForStarted()) {
        m_whyNot = program + u" did not start: "_s + m_process.errorString();
        return;
    }
    QByteArray said;
    // The word may arrive in pieces, "he" and then "ld", so the output is gathered and searched as
    // a whole. The 10 seconds limit each wait, not the loop.
    while (!said.contains("held")) {
        if (!m_process.waitForReadyRead(10000)) {
            m_whyNot = program + u" took no lock: "_s + QString::fromLocal8Bit(m_process.readAllStandardError());
            return;
        }
        said += m_process.readAllStandardOutput();
    }
    m_holding = true;
}

LockHolder::~LockHolder()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    // A child still running 10 seconds after its input closed is killed.
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished();
}
