// A chart colour as Qt's and back: the one conversion every Qt part uses.
#pragma once

#include <QColor>
#include <cstdint>

#include "chart/color.h"

namespace oscivant {

inline QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

inline Color ToColor(const QColor& c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

}  // namespace oscivant
