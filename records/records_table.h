#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/numbered.h"

namespace zulvara {

inline constexpr int RowCount = 10;

struct Entry {
    std::string name;  // in UTF-8
    std::int32_t points = 0;
};

/// The first ten records of a record.dat, as they stand. A row beyond the end of the file has no name and 0 points.
///
/// The file may be write-protected; a missing one is created empty. Fails as RecordFile does.
Numbered<Entry, RowCount> ReadRecordsTable(const std::filesystem::path& path);

}  // namespace zulvara
