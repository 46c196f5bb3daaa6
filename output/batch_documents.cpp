#include "output/batch_documents.h"

#include <charconv>

#include "calc/compatibility.h"

namespace oscivant::output {
namespace {

// Collects output and hands it to the stream in large pieces.
class ChunkedWriter {
 public:
  explicit ChunkedWriter(std::ostream& out) : out_(out) { buffer_.reserve(kChunk + 256); }
  void Add(std::string_view text) {
    buffer_ += text;
    if (buffer_.size() >= kChunk) Flush();
  }
  void Add(char c) { buffer_ += c; }
  void AddNumber(std::int32_t value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    buffer_.append(digits, end);
  }
  // False once the stream has failed: nothing more can reach it.
  bool Ok() const { return static_cast<bool>(out_); }
  bool Finish() {
    Flush();
    out_.flush();
    return static_cast<bool>(out_);
  }

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  void Flush() {
    if (!buffer_.empty() && out_)
      out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }
  std::ostream& out_;
  std::string buffer_;
};

std::vector<std::string> NameFields(const std::vector<BatchPerson>& people) {
  std::vector<std::string> fields;
  fields.reserve(people.size());
  for (const BatchPerson& p : people) fields.push_back(CsvField(p.name));
  return fields;
}

}  // namespace

std::string PairHeader() {
  std::string header =
      std::string(WordsOf(Person::You).key) + "," + std::string(WordsOf(Person::Them).key);
  for (const CompatibilityEntry& e : CompatibilityItems) {
    header += ',';
    header += e.key;
  }
  return header;
}

std::string CsvField(std::string_view text) {
  // A spreadsheet runs a cell that starts so as a formula; a leading
  // apostrophe makes it text there.
  const bool formula =
      !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
  if (!formula && text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = formula ? "\"'" : "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

bool WritePairRows(std::ostream& out, const std::vector<BatchPerson>& people) {
  const std::vector<std::string> names = NameFields(people);
  ChunkedWriter w(out);
  w.Add(PairHeader());
  w.Add('\n');
  for (std::size_t i = 0; i < people.size() && w.Ok(); ++i) {
    for (std::size_t j = i + 1; j < people.size(); ++j) {
      const CompatibilityResult c = PartnerCompatibility(people[i].birthDay, people[j].birthDay);
      w.Add(names[i]);
      w.Add(',');
      w.Add(names[j]);
      for (const CompatibilityEntry& e : CompatibilityItems) {
        w.Add(',');
        w.AddNumber(c.*e.percent);
      }
      w.Add('\n');
    }
  }
  return w.Finish();
}

bool WriteAverageMatrix(std::ostream& out, const std::vector<BatchPerson>& people) {
  const std::vector<std::string> names = NameFields(people);
  ChunkedWriter w(out);
  for (const std::string& name : names) {
    w.Add(',');
    w.Add(name);
  }
  w.Add('\n');
  for (std::size_t i = 0; i < people.size() && w.Ok(); ++i) {
    w.Add(names[i]);
    for (std::size_t j = 0; j < people.size(); ++j) {
      w.Add(',');
      w.AddNumber(PartnerCompatibility(people[i].birthDay, people[j].birthDay).Average);
    }
    w.Add('\n');
  }
  return w.Finish();
}

}  // namespace oscivant::output
