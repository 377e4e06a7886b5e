/*
 * Runs the tests under one QGuiApplication.
 */
#include "engine/view/window.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Listing the tests returns before any graphics setup, so it needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    view::PrepareGraphics();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
