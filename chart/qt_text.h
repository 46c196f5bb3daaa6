// Text of the rules (UTF-8 bytes) as a QString: the one conversion every Qt
// part uses. Qt Core only.
#pragma once

#include <QString>
#include <string_view>

namespace oscivant {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace oscivant
