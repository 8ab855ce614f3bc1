#pragma once

#include <filesystem>
#include <string_view>

namespace zulvara {

/// The folder that holds the executable, and the data files with it. The current directory plays no part.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::filesystem::path& executable) : folder_(executable.parent_path()) {}

    std::filesystem::path PathOf(std::string_view file_name) const { return folder_ / file_name; }

private:
    std::filesystem::path folder_;
};

}  // namespace zulvara
