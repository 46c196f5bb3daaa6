// --batch: the compatibility of every pair of a list of people, as CSV on
// standard output, written while it is computed.
#pragma once

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include "calc/calendar.h"

namespace oscivant::cli {

// A file descriptor as a stream, with a buffer of its own; keeps the
// system's reason when a write fails.
class DescriptorBuffer final : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd);
  ~DescriptorBuffer() override;
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // 0, or the errno value of the first failed write.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  bool WriteAll(const char* data, std::size_t size);
  int fd_;
  int error_ = 0;
  char buffer_[1 << 16];
};

struct BatchRequest {
  std::string list;  // file name bytes, or "-" for standard input
  bool matrix = false;
  CalendarDate today;
};

// Reads the whole list first, so that a refused line leaves standard output
// untouched: then one line "LIST:LINE: reason" goes to err and the status is
// kExitRefused. A list that cannot be read is kExitUsage. out gets the CSV;
// whether it took everything is for the caller to check. in stands for "-".
int RunBatch(const BatchRequest& request, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace oscivant::cli
