/*
 * Pins down the byte layout of a record file and the ways in which opening, reading and writing
 * fail. A record has 128 bytes: a length of two bytes, low byte first, then the text, then an
 * integer if there is one. The tests put raw bytes into a temporary file, go through RecordFile,
 * and compare the fields, the whole file or the message of the exception.
 */
#include "common/record_file.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "tests/support/files.h"

namespace zulvara {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::HasSubstr;
using Access = RecordFile::Access;

class RecordFileTest : public testing::Test {
protected:
    void ExpectReadingFails(Access access, const char* action, const char* reason) const {
        // Opening and reading are one action here, so the exception may come from either; the
        // expected word in the message tells which step failed.
        const auto read = [&] { RecordFile{path, access}.Read(1); };
        EXPECT_THAT(read, testing::ThrowsMessage<std::runtime_error>(
                              AllOf(HasSubstr(action), HasSubstr(path.string()), HasSubstr(reason))));
    }

    TemporaryFolder folder;
    std::filesystem::path path = folder.CodeDat();
};

TEST_F(RecordFileTest, FieldsStayInsideTheirRecordAndTheFile) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
        std::int32_t integer;
    };
    const std::string neighbour = TableRecord("next", 7);
    // Behind the length there is room for 126 bytes. After 122 letters the integer takes bytes 124
    // to 127, counted from 0, and just fits. After 123 it would need byte 128, which belongs to
    // the neighbour, so it reads as 0. Lengths above 126 are cut to the end of the record.
    const std::vector<Case> cases{
        {"ends right after its fields", "\2\0ab\x04\x03\x02\x01"s, "ab", 0x01020304},
        {"negative", "\0\0\xF9\xFF\xFF\xFF"s, "", -7},
        {"cut in the length", "\2"s, "", 0},
        {"cut in the text", "\5\0abc"s, "abc", 0},
        {"cut in the integer", "\2\0ab\x04\x03\x02"s, "ab", 0},
        {"integer in the last four bytes", TableRecord(std::string(122, 'x'), 9) + neighbour, std::string(122, 'x'), 9},
        {"integer across the border", TableRecord(std::string(123, 'x'), 9) + neighbour, std::string(123, 'x'), 0},
        {"length 0x0100", "\0\1"s + std::string(126, 'x') + neighbour, std::string(126, 'x'), 0},
        {"length 0xFFFF", "\xFF\xFF"s + std::string(126, 'x') + neighbour, std::string(126, 'x'), 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        WriteFile(path, test.bytes);
        RecordFile file{path, Access::Read};
        Record record = file.Read(1);
        EXPECT_EQ(record.ReadText(), test.text);
        EXPECT_EQ(record.ReadInteger(), test.integer);
        // Reading past the end of the file gives an empty text, not an error.
        EXPECT_EQ(file.Read(3).ReadText(), "");
    }
}

TEST_F(RecordFileTest, ReadsALongFileInAnyOrder) {
    std::vector<std::string> texts;
    for (int number = 1; number <= 1100; ++number) {
        texts.push_back(std::to_string(number));
    }
    WriteFile(path, KeyRecords(texts));

    RecordFile file{path, Access::Read};
    // Records 512 and 513 meet at the 64 KiB mark, 1024 and 1025 at 128 KiB. Going from 1100 to 2
    // leads back to the start of the file.
    for (const int number : {1, 512, 513, 1024, 1025, 1100, 2}) {
        EXPECT_EQ(file.Read(number).ReadText(), std::to_string(number));
    }
    EXPECT_EQ(file.Read(1101).ReadText(), "");
}

TEST_F(RecordFileTest, WritesOneWholeRecordAndNothingElse) {
    const std::string before = Noise(3 * RecordSize, 1);
    WriteFile(path, before);

    RecordFile file{path, Access::ReadWrite};
    // Read before the write, so that the next read would show the old text if it were still held
    // in memory.
    file.Read(2);
    file.WriteText(2, "abc");
    EXPECT_EQ(file.Read(2).ReadText(), "abc");
    // One letter too many for a record. The comparison at the end shows that the failed write left
    // the file alone.
    EXPECT_THROW(file.WriteText(2, std::string(127, 'x')), std::length_error);
    file.Close();

    // The middle record is replaced whole: 2 bytes of length, 3 of text and 123 zeros make 128,
    // and none of the old noise remains.
    EXPECT_EQ(ReadFile(path), before.substr(0, 128) + "\3\0abc"s + std::string(123, '\0') + before.substr(256));
}

TEST_F(RecordFileTest, AFolderInPlaceOfTheFileFails) {
    std::filesystem::create_directory(path);
    // With write access a folder already fails to open. For reading alone the system opens it, and
    // the first read reports the error.
    ExpectReadingFails(Access::ReadWrite, "открыть", "Is a directory");
    ExpectReadingFails(Access::Read, "прочитать", "Is a directory");
}

TEST_F(RecordFileTest, AFileThatCannotBeCreatedFails) {
    WriteProtect(folder.Path());
    // Root could create the file in spite of the protection. Access::Read needs that right too,
    // because it creates a missing file.
    const WithoutRootRights ordinary_user;
    ExpectReadingFails(Access::Read, "создать", "Permission denied");
}

}  // namespace
}  // namespace zulvara
