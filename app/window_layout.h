// Where the window's parts lie, in pixels of the client area below the menu
// bar. The .ui file places the controls; the code needs these few, and a
// test ties them to the .ui.
#pragma once

#include "calc/compatibility.h"

namespace oscivant {

inline constexpr int kClientWidth = 1145;
inline constexpr int kClientHeight = 564;
// The four frames of the figures, kFullBarWidth wide, their bars inside.
inline constexpr int kFramesLeft = 840;
inline constexpr int kFramesRight = kFramesLeft + kFullBarWidth - 1;  // last column
// The column of the percentages beside the frames.
inline constexpr int kPercentLeft = 1104;

}  // namespace oscivant
