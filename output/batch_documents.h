// The documents of a list of people: the compatibility of every pair as CSV
// rows, or an N x N matrix of the average. They are formats, not rules, so
// they live with the other outputs; the list they come from is read by
// calc/batch.h, and the figures are the compatibility rules'.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/batch.h"

namespace oscivant::output {

// The text as one CSV field: quoted, with quotes doubled, when it holds a
// comma, a quote or a line break; as it is otherwise. A text that starts
// with =, +, -, @, a tab or a carriage return, which spreadsheets take for
// a formula, is quoted with an apostrophe before it.
std::string CsvField(std::string_view text);

// "you,them" and the four figures' names in display order, in lower case.
std::string PairHeader();

// The header, then one row per unordered pair in list order: the first
// person with the second, third, ..., then the second with the third, ...
// Rows are written as they are computed; nothing is kept but a small
// buffer. Returns whether the stream took everything.
bool WritePairRows(std::ostream& out, const std::vector<BatchPerson>& people);

// An N x N table of the average figure: a header row of the names after an
// empty corner cell, then per person its name and its average with each
// person, itself included.
bool WriteAverageMatrix(std::ostream& out, const std::vector<BatchPerson>& people);

}  // namespace oscivant::output
