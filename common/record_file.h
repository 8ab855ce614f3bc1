#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "common/record.h"

namespace zulvara {

using RecordNumber = std::int64_t;

/// An open file of 128-byte records, numbered from 1, with no header. Its last record may be cut short.
///
/// Whatever fails throws std::runtime_error, whose text gives the player the path and the system's reason.
class RecordFile {
public:
    enum class Access { Read, ReadWrite };

    /// Opens the file; a missing one is created empty.
    RecordFile(std::filesystem::path path, Access access);

    /// The record stays valid until the next call. One that lies beyond the end of the file has no bytes.
    Record Read(RecordNumber number);

    /// Writes one whole record: a text field of at most 126 bytes, then zeros.
    void WriteText(RecordNumber number, std::string_view text);

    /// Some file systems tell of a lost write only now, and the destructor could not pass that on.
    void Close();

private:
    void ReadBlock(RecordNumber first);
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path path_;
    std::fstream stream_;

    // The records from block_first_ up to block_end_, or as much of them as the file holds.
    std::string block_;
    RecordNumber block_first_ = 0;
    RecordNumber block_end_ = 0;
};

}  // namespace zulvara
