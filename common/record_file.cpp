#include "common/record_file.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace zulvara {
namespace {

// One reply of the computer scans its file up to eight times, so records are fetched 64 KiB at a time.
constexpr RecordNumber RecordsPerBlock = 512;

std::streamoff OffsetOf(RecordNumber number) {
    return (number - 1) * std::streamoff{RecordSize};
}

}  // namespace

RecordFile::RecordFile(std::filesystem::path path, Access access) : path_(std::move(path)) {
    // Without a buffer, a write that has failed half-way is not tried again at the wrong place when the stream closes.
    stream_.rdbuf()->pubsetbuf(nullptr, 0);

    const auto mode = std::ios::binary | (access == Access::Read ? std::ios::in : std::ios::in | std::ios::out);
    stream_.open(path_, mode);
    if (!stream_ && errno == ENOENT) {
        // Appending never truncates, should another copy of the game have created the file in the meantime.
        if (!std::ofstream{path_, std::ios::app}) {
            Fail("создать");
        }
        stream_.open(path_, mode);
    }
    if (!stream_) {
        Fail("открыть");
    }
}

Record RecordFile::Read(RecordNumber number) {
    if (number < block_first_ || number >= block_end_) {
        ReadBlock(number);
    }
    const std::size_t start = std::min(static_cast<std::size_t>(number - block_first_) * RecordSize, block_.size());
    return Record{std::string_view{block_}.substr(start, RecordSize)};
}

void RecordFile::WriteText(RecordNumber number, std::string_view text) {
    if (text.size() > RecordSize - 2) {
        throw std::length_error{"Текст не помещается в запись."};
    }
    std::string record{static_cast<char>(text.size()), '\0'};  // the length, low byte first
    record += text;
    record.resize(RecordSize, '\0');

    block_end_ = block_first_;
    if (!stream_.seekp(OffsetOf(number)) || !stream_.write(record.data(), RecordSize) || !stream_.flush()) {
        Fail("записать");
    }
}

void RecordFile::Close() {
    stream_.close();
    if (!stream_) {
        Fail("закрыть");
    }
}

void RecordFile::ReadBlock(RecordNumber first) {
    block_.resize(RecordsPerBlock * RecordSize);
    stream_.seekg(OffsetOf(first));
    stream_.read(block_.data(), std::ssize(block_));
    if (!stream_ && !stream_.eof()) {
        Fail("прочитать");
    }
    stream_.clear();
    block_.resize(static_cast<std::size_t>(stream_.gcount()));
    block_first_ = first;
    block_end_ = first + RecordsPerBlock;
}

void RecordFile::Fail(std::string_view action) const {
    const std::string reason = std::generic_category().message(errno);
    const std::u8string path = path_.u8string();
    throw std::runtime_error{"Не удалось " + std::string{action} + " файл\n" + std::string{path.begin(), path.end()} +
                             "\nПричина: " + reason};
}

}  // namespace zulvara
