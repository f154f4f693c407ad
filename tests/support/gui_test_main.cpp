// main() of the widget tests: an offscreen application object for the whole run.

#include "platform/application.h"

#include <gtest/gtest.h>

#include <QtGlobal>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrell"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
