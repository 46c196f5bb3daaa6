// SHA-256 (FIPS 180-4), for identifiers that must not reveal what they are
// made of.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace oscivant {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view message);

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view message);

}  // namespace oscivant
