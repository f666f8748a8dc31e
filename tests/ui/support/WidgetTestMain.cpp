#include "OffscreenPlatform.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    // The windows are real but need no screen; test discovery at build
    // time runs this program too, without the test's environment.
    OffscreenUnlessChosen();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
