#include "cli/batch_command.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "calc/batch.h"
#include "cli/options.h"
#include "cli/output_file.h"

namespace oscivant::cli {
namespace {

int Unreadable(std::ostream& err, const std::string& list, int error) {
  err << "oscivant-chart: cannot read " << QuoteForMessage(list) << ": " << std::strerror(error)
      << '\n';
  return kExitUsage;
}

}  // namespace

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

DescriptorBuffer::~DescriptorBuffer() { sync(); }

bool DescriptorBuffer::WriteAll(const char* data, std::size_t size) {
  if (error_ == 0) error_ = WriteToDescriptor(fd_, data, size);
  return error_ == 0;
}

int DescriptorBuffer::sync() {
  const bool ok = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_, buffer_ + sizeof buffer_);
  return ok ? 0 : -1;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (sync() != 0) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize size) {
  if (size <= epptr() - pptr()) {
    std::memcpy(pptr(), data, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
    return size;
  }
  if (sync() != 0 || !WriteAll(data, static_cast<std::size_t>(size))) return 0;
  return size;
}

int RunBatch(const BatchRequest& request, std::istream& in, std::ostream& out, std::ostream& err) {
  BatchList list;
  if (request.list == "-") {
    list = ReadBatchList(in, request.today);
    if (in.bad()) return Unreadable(err, request.list, EIO);
  } else {
    std::error_code ec;
    if (std::filesystem::is_directory(request.list, ec)) {
      return Unreadable(err, request.list, EISDIR);
    }
    std::ifstream file(request.list, std::ios::binary);
    if (!file) return Unreadable(err, request.list, errno);
    list = ReadBatchList(file, request.today);
    if (file.bad()) return Unreadable(err, request.list, EIO);
  }
  if (list.error) {
    err << request.list << ':' << list.error->line << ": " << list.error->reason << '\n';
    return kExitRefused;
  }
  if (request.matrix) {
    WriteAverageMatrix(out, list.people);
  } else {
    WritePairRows(out, list.people);
  }
  return kExitDone;
}

}  // namespace oscivant::cli
