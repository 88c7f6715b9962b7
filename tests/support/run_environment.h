#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace zol::test {

// What every test program sets up before its tests: every renaming they run
// writes its journal into a folder of the run's own, never into the user's;
// and the system's texts, which the program shows in the user's language, are
// expected in English, whatever the language of the machine's user: the
// tests and the programs they start speak the C locale (UTF-8), or the locale
// a registration names in ZOL_TEST_LOCALE, and the language it names in
// ZOL_TEST_LANGUAGE, English without one.
class RunEnvironment {
public:
    RunEnvironment()
        : m_locale(qEnvironmentVariableIsEmpty("ZOL_TEST_LOCALE") ? QByteArray("C.UTF-8") : qgetenv("ZOL_TEST_LOCALE"))
    {
        qputenv("LC_ALL", m_locale);
        if (qEnvironmentVariableIsEmpty("ZOL_TEST_LANGUAGE"))
            qunsetenv("LANGUAGE");
        else
            qputenv("LANGUAGE", qgetenv("ZOL_TEST_LANGUAGE"));
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
    }

    RunEnvironment(const RunEnvironment &) = delete;
    RunEnvironment &operator=(const RunEnvironment &) = delete;

    bool isValid() const { return m_state.isValid(); }
    const QByteArray &locale() const { return m_locale; }

private:
    QByteArray m_locale;
    QTemporaryDir m_state;
};

} // namespace zol::test
