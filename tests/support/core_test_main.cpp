#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The tests of the libraries that need no window run without an application
// object, as the command line's undo does. Every renaming they run writes its
// journal into a folder of the run's own, never into the user's, and the
// system's texts are expected in English: the C locale (UTF-8).
int main(int argc, char **argv)
{
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QTemporaryDir state;
    if (!state.isValid())
        return 2;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
