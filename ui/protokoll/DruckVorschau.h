#pragma once

#include <functional>

class QPrinter;
class QWidget;

// The print preview of a page set that `paint` draws on the printer it is
// given, named for the tests; it prints when the user says so.
void ShowDruckVorschau(QWidget& parent, const char* name, const std::function<void(QPrinter&)>& paint);
