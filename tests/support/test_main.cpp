#include "platform/translations.h"
#include "tests/support/run_environment.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

// Window tests run on the real widgets without a display, with the
// translations installed as the program installs them.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const zol::test::RunEnvironment run;
    if (!run.isValid())
        return 2;
    testing::InitGoogleTest(&argc, argv);
    // A locale the machine has not made: the run is skipped, saying why, in
    // the words ctest takes for a skip.
    if (!testing::GTEST_FLAG(list_tests) && std::setlocale(LC_ALL, run.locale().constData()) == nullptr) {
        std::printf("[  SKIPPED ] the locale %s is not made on this machine (bash tools/install-deps.sh test "
                    "makes it, as root)\n",
                    run.locale().constData());
        return 0;
    }
    QApplication app(argc, argv);
    zol::installTranslations();
    return RUN_ALL_TESTS();
}
