/*
 * Compares the Windows-1251 decoder with iconv on one string of 255 bytes. Byte 0x98 has no
 * character in that code page, so it is left out of the comparison and checked by itself.
 */
#include "common/code_page.h"

#include <iconv.h>

#include <gtest/gtest.h>

namespace zulvara {
namespace {

TEST(CodePage, AgreesWithTheSystemsConverterOnEveryByte) {
    std::string bytes;
    for (int code = 0; code <= 0xFF; ++code) {
        if (code != 0x98) {
            bytes += static_cast<char>(code);
        }
    }

    // No character of this code page needs more than three bytes in UTF-8; the euro sign takes all
    // three. The unused rest is cut off below.
    std::string expected(3 * bytes.size(), '\0');
    char* in = bytes.data();
    char* out = expected.data();
    std::size_t in_left = bytes.size();
    std::size_t out_left = expected.size();
    iconv_t converter = iconv_open("UTF-8", "WINDOWS-1251");
    ASSERT_EQ(iconv(converter, &in, &in_left, &out, &out_left), 0);
    iconv_close(converter);
    expected.resize(expected.size() - out_left);

    EXPECT_EQ(DecodeWindows1251(bytes), expected);
    EXPECT_EQ(DecodeWindows1251("\x98"), "\uFFFD");
}

}  // namespace
}  // namespace zulvara
