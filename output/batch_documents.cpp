#include "output/batch_documents.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>

#include "calc/birth_date.h"
#include "calc/compatibility.h"

namespace oscivant::output {
namespace {

constexpr std::size_t kTableSize = static_cast<std::size_t>(kMaxBirthDayDifference) + 1;

// Fields and slots are copied kWide bytes at a time whatever their length,
// so the names' bytes and the block keep that much room after their end.
constexpr std::size_t kWide = 32;

inline char* Put(char* to, const char* from, std::size_t size) {
  if (size <= kWide) {
    std::memcpy(to, from, kWide);
  } else {
    std::memcpy(to, from, size);
  }
  return to + size;
}

// Zeroed tables from calloc: the system hands out untouched pages, so a
// short list pays only for the distances it meets.
template <typename Slot>
std::unique_ptr<Slot[], PairFigureTexts::FreeMemory> ZeroedTable() {
  void* memory = std::calloc(kTableSize, sizeof(Slot));
  if (memory == nullptr) throw std::bad_alloc();
  return std::unique_ptr<Slot[], PairFigureTexts::FreeMemory>(static_cast<Slot*>(memory));
}

std::uint32_t Distance(std::int32_t dayDifference) {
  return dayDifference < 0 ? 0U - static_cast<std::uint32_t>(dayDifference)
                           : static_cast<std::uint32_t>(dayDifference);
}

// Every name as its CSV field followed by a comma, one after the other, and
// the birth days in an array of their own, which the pair loops walk.
class NameFields {
 public:
  explicit NameFields(const std::vector<BatchPerson>& people) {
    starts_.reserve(people.size());
    sizes_.reserve(people.size());
    days_.reserve(people.size());
    for (const BatchPerson& p : people) {
      const std::string field = CsvField(p.name);
      starts_.push_back(bytes_.size());
      sizes_.push_back(field.size());
      days_.push_back(p.birthDay);
      widest_ = std::max(widest_, field.size());
      bytes_ += field;
      bytes_ += ',';
    }
    bytes_.append(kWide, '\0');
  }
  const char* Field(std::size_t k) const { return bytes_.data() + starts_[k]; }
  std::size_t Size(std::size_t k) const { return sizes_[k]; }
  const DayNo* Days() const { return days_.data(); }
  std::size_t Widest() const { return widest_; }

 private:
  std::string bytes_;
  std::vector<std::size_t> starts_;
  std::vector<std::size_t> sizes_;
  std::vector<DayNo> days_;
  std::size_t widest_ = 0;
};

// One block that is handed to the stream whole once it holds kBlock bytes;
// the room after that takes the largest piece written between two checks.
class BlockWriter {
 public:
  BlockWriter(std::ostream& out, std::size_t largestPiece)
      : out_(out), block_(new char[kBlock + largestPiece + 2 * kWide]) {}
  char* Begin() { return block_.get(); }
  // Where writing goes on: at the start again once the block was handed
  // over; nullptr once the stream has failed, since nothing more reaches it.
  char* Next(char* at) {
    if (at - block_.get() < static_cast<std::ptrdiff_t>(kBlock)) return at;
    return Hand(at) ? block_.get() : nullptr;
  }
  bool Finish(char* at) {
    Hand(at);
    out_.flush();
    return static_cast<bool>(out_);
  }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;
  bool Hand(char* at) {
    if (at != block_.get() && out_)
      out_.write(block_.get(), static_cast<std::streamsize>(at - block_.get()));
    return static_cast<bool>(out_);
  }
  std::ostream& out_;
  std::unique_ptr<char[]> block_;
};

}  // namespace

void PairFigureTexts::FreeMemory::operator()(void* memory) const { std::free(memory); }

PairFigureTexts::PairFigureTexts()
    : rows_(ZeroedTable<RowSlot>()), cells_(ZeroedTable<CellSlot>()) {}

PairFigureTexts::~PairFigureTexts() = default;

void PairFigureTexts::Make(RowSlot& slot, std::int32_t dayDifference) {
  const CompatibilityResult c = PartnerCompatibility(0, dayDifference);
  char* at = slot.text;
  for (const CompatibilityEntry& e : CompatibilityItems) {
    *at++ = ',';
    at = std::to_chars(at, std::end(slot.text), c.*e.percent).ptr;
  }
  *at++ = '\n';
  slot.size = static_cast<std::uint8_t>(at - slot.text);
}

void PairFigureTexts::Make(CellSlot& slot, std::int32_t dayDifference) {
  char* at = slot.text;
  *at++ = ',';
  at = std::to_chars(at, std::end(slot.text), PartnerCompatibility(0, dayDifference).Average).ptr;
  slot.size = static_cast<std::uint8_t>(at - slot.text);
}

// The views point at the start of a whole slot, which the writers below
// copy in one piece.
std::string_view PairFigureTexts::RowEnd(std::int32_t dayDifference) {
  const std::uint32_t distance = Distance(dayDifference);
  RowSlot* slot = &wideRow_;
  if (distance < kTableSize) {
    slot = &rows_[distance];
    if (slot->size == 0) Make(*slot, static_cast<std::int32_t>(distance));
  } else {
    Make(*slot, dayDifference);
  }
  return {slot->text, slot->size};
}

std::string_view PairFigureTexts::Cell(std::int32_t dayDifference) {
  const std::uint32_t distance = Distance(dayDifference);
  CellSlot* slot = &wideCell_;
  if (distance < kTableSize) {
    slot = &cells_[distance];
    if (slot->size == 0) Make(*slot, static_cast<std::int32_t>(distance));
  } else {
    Make(*slot, dayDifference);
  }
  return {slot->text, slot->size};
}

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
  const NameFields names(people);
  PairFigureTexts figures;
  const std::string header = PairHeader() + '\n';
  BlockWriter w(out, std::max(header.size(), 2 * names.Widest() + 1 + kWide));
  char* at = w.Begin();
  at = Put(at, header.data(), header.size());
  const std::size_t count = people.size();
  const DayNo* days = names.Days();
  for (std::size_t i = 0; i < count; ++i) {
    const char* first = names.Field(i);
    const std::size_t firstSize = names.Size(i) + 1;  // with its comma
    const DayNo day = days[i];
    for (std::size_t j = i + 1; j < count; ++j) {
      at = w.Next(at);
      if (at == nullptr) return false;
      at = Put(at, first, firstSize);
      at = Put(at, names.Field(j), names.Size(j));
      const std::string_view end = figures.RowEnd(days[j] - day);
      std::memcpy(at, end.data(), PairFigureTexts::kRowEndRoom);
      at += end.size();
    }
  }
  return w.Finish(at);
}

bool WriteAverageMatrix(std::ostream& out, const std::vector<BatchPerson>& people) {
  const NameFields names(people);
  PairFigureTexts figures;
  // Room is checked once for a run of cells, each at most 4 bytes.
  constexpr std::size_t kCellsPerCheck = 1024;
  BlockWriter w(out, std::max(names.Widest() + 1 + kWide,
                              kCellsPerCheck * 4 + PairFigureTexts::kCellRoom + 1));
  char* at = w.Begin();
  const std::size_t count = people.size();
  const DayNo* days = names.Days();
  for (std::size_t k = 0; k < count; ++k) {
    at = w.Next(at);
    if (at == nullptr) return false;
    *at++ = ',';
    at = Put(at, names.Field(k), names.Size(k));
  }
  *at++ = '\n';
  for (std::size_t i = 0; i < count; ++i) {
    at = w.Next(at);
    if (at == nullptr) return false;
    at = Put(at, names.Field(i), names.Size(i));
    const DayNo day = days[i];
    for (std::size_t j = 0; j < count;) {
      at = w.Next(at);
      if (at == nullptr) return false;
      for (const std::size_t stop = std::min(count, j + kCellsPerCheck); j < stop; ++j) {
        const std::string_view cell = figures.Cell(days[j] - day);
        std::memcpy(at, cell.data(), PairFigureTexts::kCellRoom);
        at += cell.size();
      }
    }
    *at++ = '\n';
  }
  return w.Finish(at);
}

}  // namespace oscivant::output
