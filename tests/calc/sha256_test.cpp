// SHA-256 against the standard's examples and digests from Python's hashlib
// for lengths around the 55/56 and 64-byte padding boundaries.
#include "calc/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace oscivant::tests {
namespace {

// Repeats a to z, so 55 characters are two full alphabets and "abc". Neighbouring bytes differ,
// which lets a mixed-up byte order change the digest.
std::string Alphabet(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

TEST(Sha256, StandardExamples) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // One million bytes are exactly 15625 blocks of 64, so the padding fills a block of its own
  // after a long run of chained blocks.
  EXPECT_EQ(Sha256Hex(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, LengthsAroundTheBlockAndPaddingBoundaries) {
  // Padding adds at least 9 bytes, one marker byte and an 8-byte length. 55 + 9 = 64 still fits
  // one block, while 56 needs a second; in the same way 119 fills two blocks and 120 needs a
  // third.
  const std::pair<std::size_t, const char*> cases[] = {
      {55, "595615dbe4f0f407ae397d08b4c2cb870cb9b0e11937416f950c5160acf9c005"},
      {56, "784f623b787495078e93ff28a25b581df0584055a7e71d8cd90c454716b92f51"},
      {63, "5ca3e1ef5207490eac01a795e5cc94d59582a5118bf9534665c8668d87aa647c"},
      {64, "2fcd5a0d60e4c941381fcc4e00a4bf8be422c3ddfafb93c809e8d1e2bfffae8e"},
      {65, "1b3cd1877ab2f2f19f7be001722554f336cb799df0329de0bb4c118dc6abc06d"},
      {119, "faef67da856d6fd9c8d12f9ed0a4fefd3cf0ce085ab43e2907418d457e3c354b"},
      {120, "c9512b08619c19fbb503c7da6b46ef20301e5f7a7a5f43989182398536f5c5c8"},
  };
  for (const auto& [length, digest] : cases)
    EXPECT_EQ(Sha256Hex(Alphabet(length)), digest) << length;
}

// Where char is signed, 0xff and 0x80 are negative, and widening them without a step through an
// unsigned byte would spill ones into the rest of the message word.
TEST(Sha256, BytesAboveSevenBitsAndNulAreHashed) {
  // printf '\0\xff\x80' | sha256sum
  EXPECT_EQ(Sha256Hex(std::string("\0\xff\x80", 3)),
            "f742b965f156c10374bc23aea96e3a8aff8facd6fc079defeaa30219ad86f211");
}

}  // namespace
}  // namespace oscivant::tests
