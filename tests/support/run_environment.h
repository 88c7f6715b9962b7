#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace zol::test {

// What every test program sets up before its tests: every renaming they run
// writes its journal into a folder of the run's own, never into the user's;
// and the system's texts, which the program shows in the user's language, are
// expected in English, whatever the language of the machine's user: the
// tests and the programs they start speak the C locale (UTF-8).
class RunEnvironment {
public:
    RunEnvironment()
    {
        qputenv("LC_ALL", "C.UTF-8");
        qunsetenv("LANGUAGE");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
    }

    RunEnvironment(const RunEnvironment &) = delete;
    RunEnvironment &operator=(const RunEnvironment &) = delete;

    bool isValid() const { return m_state.isValid(); }

private:
    QTemporaryDir m_state;
};

} // namespace zol::test
