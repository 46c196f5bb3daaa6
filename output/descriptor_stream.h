// Writing to a file descriptor that is already open (standard output): all
// of the data, going on after an interrupted write, and keeping the
// system's reason when it fails.
#pragma once

#include <cstddef>
#include <streambuf>

namespace oscivant::output {

// Writes all of data to fd; 0, or the errno value of the write that failed.
int WriteToDescriptor(int fd, const char* data, std::size_t size);

// A file descriptor as a stream, with a buffer of its own.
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

}  // namespace oscivant::output
