#include "tests/support/run_environment.h"

#include <QApplication>

#include <gtest/gtest.h>

// Window tests run on the real widgets without a display.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const zol::test::RunEnvironment run;
    if (!run.isValid())
        return 2;
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
