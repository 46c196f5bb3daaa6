/*
 * Walks a JSON value depth first and appends its text to one string that is passed down the
 * recursion. Write lays out arrays and objects and formats integers itself, hands doubles to
 * AppendJsonNumber, and leaves strings, keys, booleans and null to the library through Scalar.
 * AppendJsonNumber takes the shortest digits from std::to_chars and picks the notation by
 * comparing lengths.
 */
#include "output/json_document.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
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
    // is_number_integer holds for unsigned values too; one above the int64_t maximum would come
    // out wrong if read as signed.
    const auto written = value.is_number_unsigned()
                             ? std::to_chars(text, text + sizeof text, value.get<std::uint64_t>())
                             : std::to_chars(text, text + sizeof text, value.get<std::int64_t>());
    out.append(text, written.ptr);
    return;
  }
  if (!object && !value.is_array()) {
    if (value.is_number_float()) {
      AppendJsonNumber(out, value.get<double>());
    } else {
      out += Scalar(value);
    }
    return;
  }
  // An empty one on one line, as [] and {}.
  if (value.empty()) {
    out += object ? "{}" : "[]";
    return;
  }
  out += object ? "{\n" : "[\n";
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    Indent(out, level + 1);
    // Only an object's iterator has a key; asking an array's for one throws.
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
  std::string out;
  AppendJsonNumber(out, value);
  return out;
}

void AppendJsonNumber(std::string& out, double value) {
  // JSON has no number for infinity or NaN.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[64];
  constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
  // The bound also keeps the cast within int64_t; a whole number such as 1e300 must not reach it.
  if (value == std::trunc(value) && std::fabs(value) < kExactIntegers) {
    // -0.0 too.
    const auto written = std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(value));
    out.append(text, written.ptr);
    return;
  }
  // From here on the digits and lengths are those of the absolute value; the sign costs the same
  // in either notation.
  if (value < 0) out += '-';
  // The shortest digits that read back as value, as d.ddde+XX.
  const auto written =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
  const std::string_view scientific(text, static_cast<std::size_t>(written.ptr - text));
  const std::size_t e = scientific.find('e');
  int exponent = 0;
  const std::string_view power = scientific.substr(e + 1);
  // from_chars accepts a minus sign but not a plus, so the plus is skipped.
  std::from_chars(power.data() + (power[0] == '+' ? 1 : 0), power.data() + power.size(), exponent);
  std::string digits(scientific.substr(0, e));
  if (digits.size() > 1) digits.erase(1, 1);  // the point
  const int count = static_cast<int>(digits.size());

  // The length in fixed notation. For 0.00012 the digits are 12 and the exponent -4, giving 1 + 4
  // + 2 = 7, which ties with 1.2e-04 and stays fixed. For 0.00001 it is 7 against the 5 of 1e-05,
  // so the exponent form wins.
  const int fixedLength = exponent < 0            ? 1 - exponent + count
                          : exponent >= count - 1 ? exponent + 1
                                                  : count + 1;
  if (fixedLength > static_cast<int>(scientific.size())) {
    out += scientific;
  } else if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else if (exponent >= count - 1) {
    out += digits;
    out.append(static_cast<std::size_t>(exponent - count + 1), '0');
  } else {
    // 12.5 has the digits 125 and exponent 1, so the point follows the second digit.
    const auto point = static_cast<std::size_t>(exponent + 1);
    out.append(digits, 0, point);
    out += '.';
    out.append(digits, point);
  }
}

}  // namespace oscivant::output
