#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Window tests run on the real widgets without a display, and every batch
// they run writes its journal into a folder of the run's own, never into the
// user's. The system's texts, which the program shows in the user's language,
// are expected in English, whatever the language of the machine's user: the
// tests and the programs they start speak the C locale (UTF-8).
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QTemporaryDir state;
    if (!state.isValid())
        return 2;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
