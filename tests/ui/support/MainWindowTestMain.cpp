// The window tests run on a QApplication. A complaint of the item model
// tester becomes a failure of the test that caused it.
#include "ui/frame/QtGerman.h"
#include "OffscreenPlatform.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

namespace {

QtMessageHandler previousHandler = nullptr;

void FailOnModelTesterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && std::strcmp(context.category, "qt.modeltest") == 0 && type != QtDebugMsg)
        ADD_FAILURE() << "item model: " << message.toStdString();
    previousHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    // Also when the build lists the tests, where no display may exist.
    OffscreenUnlessChosen();
    QApplication application(argc, argv);
    InstallQtGerman(); // as the program does
    previousHandler = qInstallMessageHandler(FailOnModelTesterMessage);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
