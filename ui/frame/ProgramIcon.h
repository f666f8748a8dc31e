#pragma once

#include <QIcon>

// The program's icon: a processor chip marked "AC", drawn in several sizes.
QIcon ProgramIcon();
