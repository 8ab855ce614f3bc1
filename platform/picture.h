#pragma once

#include <string_view>

namespace zulvara {

/// Names a .bmp or .ico file that is built into the executable.
struct Picture {
    std::string_view file_name;

    bool operator==(const Picture&) const = default;
};

}  // namespace zulvara
