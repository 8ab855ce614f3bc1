/*
 * Feeds the reader of record.dat with cut and write-protected files and checks that it returns
 * what is there without changing the file.
 */
#include "records/records_table.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace zulvara {
namespace {

TEST(RecordsTable, AFileCutAtAnyLengthGivesWhatIsThere) {
    const TemporaryFolder folder;
    const std::string whole = TableRecord("Anna", -7) + TableRecord("", 5);
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        WriteFile(folder.RecordDat(), whole.substr(0, length));
        const auto table = ReadRecordsTable(folder.RecordDat());
        // The name follows a two-byte length, so a file of 4 bytes gives "An". The points take
        // bytes 6 to 9 and count only once all four are present, from length 10 on.
        EXPECT_EQ(table[1].name, std::string{"Anna"}.substr(0, length < 2 ? 0 : length - 2));
        EXPECT_EQ(table[1].points, length >= 10 ? -7 : 0);
        // The second record starts at byte 128. Its empty name puts the points right after the two
        // length bytes, so they are complete at 134.
        EXPECT_EQ(table[2].points, length >= 128 + 6 ? 5 : 0);
        EXPECT_EQ(table[3].name, "");
        EXPECT_EQ(table[3].points, 0);
        EXPECT_EQ(ReadFile(folder.RecordDat()), whole.substr(0, length));
    }
}

TEST(RecordsTable, AWriteProtectedFileIsRead) {
    const TemporaryFolder folder;
    WriteFile(folder.RecordDat(), TableRecord("Anna", 3));
    WriteProtect(folder.RecordDat());
    // Root may read a file whatever its mode, which would make the test pointless. Declared after
    // the folder, this object goes first and restores the rights before the folder is removed.
    const WithoutRootRights ordinary_user;
    EXPECT_EQ(ReadRecordsTable(folder.RecordDat())[1].name, "Anna");
}

}  // namespace
}  // namespace zulvara
