#include <gmock/gmock.h>

#include "engine/core/Sanitizers.h"

// The test programs' own start: the leak check is made once the tests have ended, before the exit.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    const bool leaked = Zandrel::Sanitizers::FindLeaksNow(
        status, "The leak check could not be made: the checker itself failed. The tests' own result stands.\n");
    return leaked ? 1 : status;
}
