#include "output/json_document.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace oscivant::output {
namespace {

void Indent(std::string& out, int level) { out.append(static_cast<std::size_t>(4 * level), ' '); }

std::string Scalar(const Json& value) {
  // Invalid UTF-8 cannot reach a document (its texts are validated dates
  // and fixed words); should it, it is replaced rather than thrown at.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Write(const Json& value, std::string& out, int level) {
  const bool object = value.is_object();
  if (value.is_number_integer()) {
    // Most of a chart's document: its points.
    char text[24];
    const auto written = value.is_number_unsigned()
                             ? std::to_chars(text, text + sizeof text, value.get<std::uint64_t>())
                             : std::to_chars(text, text + sizeof text, value.get<std::int64_t>());
    out.append(text, written.ptr);
    return;
  }
  if (!object && !value.is_array()) {
    out += value.is_number_float() ? JsonNumber(value.get<double>()) : Scalar(value);
    return;
  }
  out += object ? "{\n" : "[\n";
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    Indent(out, level + 1);
    if (object) out += Scalar(Json(it.key())) + ": ";
    Write(*it, out, level + 1);
  }
  if (!first) out += '\n';
  Indent(out, level);
  out += object ? '}' : ']';
}

}  // namespace

std::string JsonDocument(const Json& value) {
  std::string out;
  Write(value, out, 0);
  out += '\n';
  return out;
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
  if (value == std::trunc(value) && std::fabs(value) < kExactIntegers)
    return std::to_string(static_cast<std::int64_t>(value));  // -0.0 too

  // The shortest digits that read back as value, as d.ddde+XX.
  char text[64];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
  const std::string scientific(text, written.ptr);
  const std::size_t e = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(e + 1));
  std::string digits = scientific.substr(0, e);
  if (digits.size() > 1) digits.erase(1, 1);  // the point
  const int count = static_cast<int>(digits.size());

  std::string fixed;
  if (exponent < 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (exponent >= count - 1) {
    fixed = digits + std::string(static_cast<std::size_t>(exponent - count + 1), '0');
  } else {
    const auto point = static_cast<std::size_t>(exponent + 1);
    fixed = digits.substr(0, point) + "." + digits.substr(point);
  }
  return (value < 0 ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace oscivant::output
