/*
 * Tests how the rules look up and add losing positions in code.dat, through a headless game in a
 * temporary folder. Look-up and addition share one rule: the list ends at the first record without
 * text, and the next position goes there. Files are compared byte for byte, so what a call leaves
 * behind is checked as well as its answer.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "tests/support/files.h"
#include "tests/support/headless_game.h"

namespace zulvara {
namespace {

class LearnedPositionsTest : public testing::Test {
protected:
    // Sets the position directly, without playing a game that leads to it.
    void Learn(const std::string& key) {
        rules.PositionKey = key;
        rules.RecordLosingPosition();
    }

    const std::string first = Key("OX. ... ...");
    const std::string second = Key("O.X ... ...");
    const std::string third = Key("O.. X.. ...");

    // The order of these members counts: the game is built on the folder, and rules refers into
    // the game.
    TemporaryFolder folder;
    HeadlessGame game{folder.AsProgramFolder()};
    Модуль1& rules = game.Rules;
};

TEST_F(LearnedPositionsTest, OnlyTheExactKeyMatchesButAnyTextCounts) {
    // Three near misses of the first key, with a blank behind it, its last character missing, and
    // a blank before it. None of them matches, yet each fills a record, so with the second key the
    // first empty record is 5.
    WriteFile(folder.CodeDat(), KeyRecords({first + " ", first.substr(0, 17), " " + first, second}));
    EXPECT_FALSE(rules.IsLosingPosition(first));
    EXPECT_TRUE(rules.IsLosingPosition(second));
    EXPECT_EQ(rules.FirstEmptyRecord(), 5);

    std::filesystem::remove(folder.CodeDat());
    EXPECT_FALSE(rules.IsLosingPosition(second));
    EXPECT_EQ(ReadFile(folder.CodeDat()), "");
}

TEST_F(LearnedPositionsTest, AnEmptyRecordEndsTheListUntilItIsFilled) {
    WriteFile(folder.CodeDat(), KeyRecords({first, "", third}));
    EXPECT_EQ(rules.FirstEmptyRecord(), 2);
    EXPECT_FALSE(rules.IsLosingPosition(third));

    Learn(second);
    EXPECT_EQ(ReadFile(folder.CodeDat()), KeyRecords({first, second, third}));
    EXPECT_TRUE(rules.IsLosingPosition(third));
}

TEST_F(LearnedPositionsTest, AFileCutAtAnyLengthKeepsWhatIsLeftAndLearnsOn) {
    const std::string whole = KeyRecords({first, second});
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string cut = whole.substr(0, length);
        WriteFile(folder.CodeDat(), cut);

        // A record counts from the first byte of its text on.
        const std::size_t records = (length + 125) / 128;
        // Two bytes are a bare length and give 127 / 128 = 0 records, so record 1 is still empty.
        // Three bytes give 128 / 128 = 1, and 131 bytes give 2.
        EXPECT_EQ(rules.FirstEmptyRecord(), records + 1);
        // The second key is complete at 148 bytes: 128 for the first record, 2 for the length and
        // 18 for the key. The zeros behind it are not needed.
        EXPECT_EQ(rules.IsLosingPosition(second), length >= 128 + 20);
        EXPECT_EQ(ReadFile(folder.CodeDat()), cut);

        Learn(third);
        std::string kept = cut;
        // This can lengthen or shorten. A cut at 200 bytes is filled with zeros to 256; one at 130
        // loses the bare length of record 2, which the new record overwrites.
        kept.resize(records * 128, '\0');
        EXPECT_EQ(ReadFile(folder.CodeDat()), kept + KeyRecords({third}));
    }
}

TEST_F(LearnedPositionsTest, DamagedRecordsAreKeptAndHideNothing) {
    const std::string damaged = std::string(128, '\xFF') + Noise(600 * RecordSize, 1) + KeyRecords({first});
    WriteFile(folder.CodeDat(), damaged);
    // One record of 0xFF bytes, 600 of noise and the first key make 602. The damaged ones count as
    // filled, so the search goes on past them.
    EXPECT_EQ(rules.FirstEmptyRecord(), 603);
    EXPECT_TRUE(rules.IsLosingPosition(first));

    Learn(second);
    EXPECT_EQ(ReadFile(folder.CodeDat()), damaged + KeyRecords({second}));
}

TEST_F(LearnedPositionsTest, AWriteProtectedFileFailsAtStartUp) {
    WriteProtect(folder.CodeDat());
    const WithoutRootRights ordinary_user;
    // Main itself has to throw, so the failure shows before any position is to be stored.
    EXPECT_THAT([&] { rules.Main(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Permission denied")));
}

}  // namespace
}  // namespace zulvara
