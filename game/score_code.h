#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/code_number_source.h"

namespace zulvara {

/// Hides the points inside a code. Once players have sent codes in, the maker can read them only with this value.
inline constexpr std::int32_t ScoreAddend = 48271;

/// "pw7", three random digits, the points plus the addend, three more random digits. Throws if the source fails.
std::string BuildScoreCode(std::int64_t points, CodeNumberSource& source);

/// The text that gives the player the code and says what to do with it.
std::string BuildScorePrompt(std::int64_t points, std::string_view code);

}  // namespace zulvara
