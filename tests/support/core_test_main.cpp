#include "tests/support/run_environment.h"

#include <gtest/gtest.h>

// The tests of the libraries that need no window run without an application
// object, as the command line's undo does.
int main(int argc, char **argv)
{
    const zol::test::RunEnvironment run;
    if (!run.isValid())
        return 2;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
