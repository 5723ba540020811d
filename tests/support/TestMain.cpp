/*
 * Starts Qt without a display, then runs the registered tests and returns their result as the exit
 * code.
 */
#include "foundation/Settings.h"

#include <gmock/gmock.h>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
using TTestApplication = QApplication;
#else
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#endif

/// Fontconfig keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv)
{
    // Qt reads this while the application is constructed, so it must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    TTestApplication application(argc, argv);
    TTestApplication::setOrganizationName(CompanyName);
    TTestApplication::setApplicationName(ProductName);
    return RUN_ALL_TESTS();
}
