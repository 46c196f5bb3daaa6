/*
 * Characters collect in buffer_ and go to the descriptor when it fills, on a flush or in the
 * destructor. The stream's writes go through WriteAll, which keeps the first errno in error_ and
 * from then on writes nothing more. The descriptor is not closed here.
 */
#include "output/descriptor_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace oscivant::output {

int WriteToDescriptor(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // write may take only part of the data; the rest goes in the next round.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

DescriptorBuffer::~DescriptorBuffer() { sync(); }

bool DescriptorBuffer::WriteAll(const char* data, std::size_t size) {
  if (error_ == 0) error_ = WriteToDescriptor(fd_, data, size);
  return error_ == 0;
}

int DescriptorBuffer::sync() {
  const bool ok = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // The buffered bytes are dropped even when the write failed. A later small write still lands in
  // the buffer, so its loss shows at the next sync.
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
  // Buffered bytes go first to keep the order, then data goes out without a copy.
  if (sync() != 0 || !WriteAll(data, static_cast<std::size_t>(size))) return 0;
  return size;
}

}  // namespace oscivant::output
