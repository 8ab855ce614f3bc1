#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zulvara {

inline constexpr std::size_t RecordSize = 128;

/// One record of a record file, whose fields are read one after the other. It views bytes that it does not own.
///
/// No field reaches beyond those bytes, so a damaged record cannot spill into its neighbour: a text gives the bytes
/// that are there, and a number that is not wholly there gives 0.
class Record {
public:
    explicit Record(std::string_view bytes) : rest_(bytes) {}

    /// A 16-bit length, then that many bytes. They are given as they are stored, in Windows-1251.
    std::string_view ReadText() { return Take(ReadLittleEndian(2)); }

    /// A signed 32-bit number.
    std::int32_t ReadInteger() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }

private:
    std::string_view Take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::uint32_t ReadLittleEndian(std::size_t width) {
        const std::string_view bytes = Take(width);
        if (bytes.size() < width) {
            return 0;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        }
        return value;
    }

    std::string_view rest_;
};

}  // namespace zulvara
