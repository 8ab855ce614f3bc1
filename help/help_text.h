#pragma once

#include <string>

namespace zulvara {

/// The whole help text. Every line ends with CR LF.
std::string HelpText();

}  // namespace zulvara
