// The one layout of the JSON documents.
//
// A document is built as a nlohmann::json value (Debian's nlohmann-json3-dev)
// and written here. Objects keep their members in the byte order of their
// keys, the order the documents have always had. The layout: four blanks an
// indent, every member and element on a line of its own, an empty array or
// object as [] or {} (where Qt's writer broke it over two lines), a newline
// at the end. Strings are escaped by the library. Numbers are written here, since
// the library's shortest form (Grisu2) is not always the shortest: every
// double in the shortest form that reads back as the same double, in fixed
// notation unless the exponent form is shorter, and a whole number below
// 2^53 as an integer.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace oscivant::output {

using Json = nlohmann::json;

std::string JsonDocument(const Json& value);

// One double as a document writes it, e.g. 0.5, -0.1234, 1e-05, 3.
std::string JsonNumber(double value);
void AppendJsonNumber(std::string& out, double value);

}  // namespace oscivant::output
