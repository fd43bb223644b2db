#pragma once

#include <QColor>

// The grey of the field labels, shared by the calculator and the planner so they look alike.
inline const QColor kLabelGrey(0x66, 0x66, 0x66);
