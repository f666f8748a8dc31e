#pragma once

class QWidget;

// Gives each control of the main window its German name and description
// for screen readers, and the speed buttons and spin fields their tooltips.
void DescribeControls(QWidget& assemblerForm);
