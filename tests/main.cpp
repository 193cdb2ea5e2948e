#include "support/Headless.h"

#include <gmock/gmock.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    const bx::test::Headless headless(argc, argv);
    return RUN_ALL_TESTS();
}
