#include "platform/translations.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

// Window tests run on the real widgets without a display, and every batch
// they run writes its journal into a folder of the run's own, never into the
// user's. The system's texts, which the program shows in the user's language,
// are expected in English, whatever the language of the machine's user: the
// tests and the programs they start speak the C locale (UTF-8), or the locale
// a registration names in ZOL_TEST_LOCALE, and the language it names in
// ZOL_TEST_LANGUAGE, English without one. The translations are installed as
// the program installs them.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray locale = qEnvironmentVariableIsEmpty("ZOL_TEST_LOCALE") ? QByteArray("C.UTF-8")
                                                                             : qgetenv("ZOL_TEST_LOCALE");
    qputenv("LC_ALL", locale);
    if (qEnvironmentVariableIsEmpty("ZOL_TEST_LANGUAGE"))
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", qgetenv("ZOL_TEST_LANGUAGE"));
    QTemporaryDir state;
    if (!state.isValid())
        return 2;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    testing::InitGoogleTest(&argc, argv);
    // A locale the machine has not made: the run is skipped, saying why, in
    // the words ctest takes for a skip.
    if (!testing::GTEST_FLAG(list_tests) && std::setlocale(LC_ALL, locale.constData()) == nullptr) {
        std::printf("[  SKIPPED ] the locale %s is not made on this machine (bash tools/install-deps.sh test "
                    "makes it, as root)\n",
                    locale.constData());
        return 0;
    }
    QApplication app(argc, argv);
    zol::installTranslations();
    return RUN_ALL_TESTS();
}
