#pragma once

#include <QByteArray>
#include <QtGlobal>

// The tests and the tools run on the offscreen platform unless the caller
// chose one, such as a real X server to look at the windows.
inline void OffscreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
