#pragma once

#include "tests/support/own_journal.h"

#include <QByteArray>

namespace zol::test {

// What every test program sets up before its tests: every renaming they run
// writes its journal into a folder of the run's own, never into the user's;
// and the system's texts, which the program shows in the user's language, are
// expected in English, whatever the language of the machine's user: the
// tests and the programs they start speak the C locale (UTF-8), or the locale
// a registration names in ZOL_TEST_LOCALE, in English.
class RunEnvironment {
public:
    RunEnvironment()
        : m_locale(qEnvironmentVariableIsEmpty("ZOL_TEST_LOCALE") ? QByteArray("C.UTF-8") : qgetenv("ZOL_TEST_LOCALE"))
    {
        qputenv("LC_ALL", m_locale);
        qunsetenv("LANGUAGE");
    }

    RunEnvironment(const RunEnvironment &) = delete;
    RunEnvironment &operator=(const RunEnvironment &) = delete;

    bool isValid() const { return m_journal.isValid(); }
    const QByteArray &locale() const { return m_locale; }

private:
    QByteArray m_locale;
    OwnJournal m_journal;
};

} // namespace zol::test
