#pragma once

#include <string>
#include <string_view>

namespace zulvara {

/// Turns the text of a record into UTF-8. The one byte without a character, 0x98, becomes U+FFFD.
std::string DecodeWindows1251(std::string_view bytes);

}  // namespace zulvara
