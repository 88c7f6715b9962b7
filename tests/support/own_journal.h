#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace zol::test {

// A journal of the test's own: while it lives, the program, and the programs
// the test starts, keep their journal in a temporary folder of its own.
class OwnJournal {
public:
    OwnJournal()
        : m_saved(qgetenv("XDG_STATE_HOME"))
    {
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
    }

    ~OwnJournal() { qputenv("XDG_STATE_HOME", m_saved); }

    OwnJournal(const OwnJournal &) = delete;
    OwnJournal &operator=(const OwnJournal &) = delete;

    bool isValid() const { return m_state.isValid(); }
    // The folder that stands for $XDG_STATE_HOME.
    QString path() const { return m_state.path(); }

private:
    QTemporaryDir m_state;
    QByteArray m_saved;
};

} // namespace zol::test
