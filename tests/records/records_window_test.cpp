/*
 * Checks how the records window shows the contents of record.dat: text taken literally, ten rows
 * at fixed places, and a file that is read once and never altered by the display.
 */
#include <QLabel>

#include "common/record.h"
#include "tests/support/desktop.h"

namespace zulvara {
namespace {

class RecordsWindowTest : public DesktopTest {
protected:
    // Rows are counted from 1 and lie 24 pixels apart, so row 3 is probed at y 96, with the name
    // at x 20 and the points at x 200.
    static std::string Row(int row) {
        const int y = 48 + 24 * (row - 1);
        return TextAt(RecordsTitle, 20, y) + "|" + TextAt(RecordsTitle, 200, y);
    }
};

TEST_F(RecordsWindowTest, ShowsTheFirstTenRecordsLetterForLetter) {
    // The bytes of the first name are Windows-1251 and must appear as the matching Cyrillic
    // letters and number sign.
    std::string file = TableRecord("\xA8\xE6 \xB9 1", -7) + TableRecord("<b>R&D</b>", 30) + TableRecord("", 5) +
                       TableRecord("two\r\nlines", 0);
    // Brings the file to eleven records, one more than the window has rows.
    for (int row = 5; row <= 11; ++row) {
        file += TableRecord(" Anna ", row);
    }
    WriteFile(folder.RecordDat(), file);
    Launch();
    Press("Таблица рекордов");

    EXPECT_EQ(Row(1), "Ёж № 1|-7");
    EXPECT_EQ(Row(2), "<b>R&D</b>|30");
    EXPECT_EQ(Row(3), "|5");
    EXPECT_EQ(Row(4), "two lines|0");
    EXPECT_EQ(Row(10), " Anna |10");

    // Read as markup, or with a shortcut sign, the name would need less room.
    const auto& label = dynamic_cast<QLabel&>(*Shown(RecordsTitle).childAt(20, 72));
    EXPECT_GE(label.sizeHint().width(), label.fontMetrics().horizontalAdvance("<b>R&D</b>"));
}

TEST_F(RecordsWindowTest, CreatesAMissingFileReadsItOnceAndIsOnlyEverHidden) {
    Launch();
    EXPECT_FALSE(std::filesystem::exists(folder.RecordDat()));
    Press("Таблица рекордов");
    EXPECT_EQ(ReadFile(folder.RecordDat()), "");
    EXPECT_TRUE(IsCentred(RecordsTitle));

    WriteFile(folder.RecordDat(), TableRecord("Anna", 3));
    ClickCloseBox(RecordsTitle);
    // Press throws when its window is not on the screen, so this line also proves that the close
    // box has left the table open.
    Press("ОК", RecordsTitle);
    Press("Старт");
    EXPECT_FALSE(IsShown(RecordsTitle));

    Press("Таблица рекордов");
    // The file now holds Anna, but the window still shows the empty table from its first reading.
    EXPECT_EQ(Row(1), "|0");
}

TEST_F(RecordsWindowTest, NoiseDisturbsNeitherTheLayoutNorTheFile) {
    // The first record claims a length of 0xFFFF, far more than a record can hold. The name must
    // still be cut to fit and the points come out as 0. The fixed seed keeps the rest the same on
    // every run.
    const std::string noise = std::string(RecordSize, '\xFF') + Noise(10 * RecordSize, 2);
    WriteFile(folder.RecordDat(), noise);
    Launch();
    Press("Таблица рекордов");

    EXPECT_THAT(Row(1), testing::AllOf(testing::StartsWith("яяя"), testing::EndsWith("я|0")));
    EXPECT_EQ(Shown(RecordsTitle).size(), QSize(266, 309));
    // Tops from 40 to 256 in steps of 24 are the ten name labels, none of which may grow with its
    // text.
    for (int top = 40; top <= 256; top += 24) {
        EXPECT_EQ(Shown(RecordsTitle).childAt(8, top)->geometry(), QRect(8, top, 145, 17));
    }
    EXPECT_EQ(ReadFile(folder.RecordDat()), noise);
    EXPECT_EQ(ExitStatus(), std::nullopt);
}

}  // namespace
}  // namespace zulvara
