/*
 * Causes a failure at different moments, from start-up to the middle of a win, and checks that the
 * program reports it in one box and ends with a non-zero status. The fault has to be in place
 * before the step that meets it, so some tests plant it before Launch and others after.
 */
#include "tests/support/desktop.h"

namespace zulvara {
namespace {

using FailureReportTest = DesktopTest;

TEST_F(FailureReportTest, AFolderInPlaceOfCodeDat) {
    std::filesystem::create_directory(folder.CodeDat());
    Launch();
    ExpectFailureReport("Не удалось открыть файл\n" + folder.CodeDat().string() + "\nПричина: Is a directory");
}

TEST_F(FailureReportTest, AFolderInPlaceOfRecordDat) {
    std::filesystem::create_directory(folder.RecordDat());
    Launch();
    Press("Таблица рекордов");
    EXPECT_FALSE(IsShown(RecordsTitle));
    ExpectFailureReport("Не удалось прочитать файл\n" + folder.RecordDat().string() + "\nПричина: Is a directory");
}

TEST_F(FailureReportTest, AWriteThatFailsPartWayLeavesEarlierRecordsIntact) {
    const std::string earlier = KeyRecords({"first", "second"});
    WriteFile(folder.CodeDat(), earlier);
    Launch();
    Press("Старт");
    {
        // The earlier records take 256 bytes, so the limit is 266 and the write of the new
        // 128-byte record stops after 10. The block ends the limit before the checks.
        const FileSizeLimit full_disk{earlier.size() + 10};
        ClickCells("1357");
    }
    ExpectFailureReport("Не удалось записать файл\n" + folder.CodeDat().string() + "\nПричина: File too large");
    EXPECT_EQ(ReadFile(folder.CodeDat()), earlier + KeyRecords({"112213241526172809"}).substr(0, 10));
    // The position is stored before the win is scored, so a failed write leaves the points alone.
    EXPECT_EQ(Points(), "0");
}

TEST_F(FailureReportTest, NoNumberSourceAtStartUp) {
    source.FailingCall = "create";
    while_box_is_open = [] { EXPECT_FALSE(IsShown(MainTitle) || IsShown("")); };
    Launch();
    ExpectFailureReport("failed: create");
}

TEST_F(FailureReportTest, NoNumberSourceAtTheStartInsideAWin) {
    Launch();
    Press("Старт");
    // Launch has already made its own "create", so the failure strikes the one made when the win
    // reloads the window. By then the lesson is in code.dat.
    source.FailingCall = "create";
    ClickCells("1357");
    ExpectFailureReport("failed: create");
    EXPECT_EQ(ReadFile(folder.CodeDat()), KeyRecords({"112213241526172809"}));
}

TEST_F(FailureReportTest, AFailedDrawShowsNoCodeAndLaterClicksAreDropped) {
    source.FailingCall = "draw 111 999";
    Launch();
    Press("Получить код");
    // If this click still worked it would end the program with status 0, which ExpectFailureReport
    // rejects.
    Press("Выход");
    EXPECT_EQ(boxes.size(), 1);
    ExpectFailureReport("failed: draw 111 999");
}

TEST_F(FailureReportTest, ASourceThatYieldsNoGenerator) {
    source.YieldsGenerator = false;
    Launch();
    Press("Получить код");
    ExpectFailureReport("Не удалось получить число для кода.");
}

}  // namespace
}  // namespace zulvara
