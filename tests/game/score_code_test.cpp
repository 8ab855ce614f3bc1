/*
 * Checks the code a player gets for a score, first by calling the builders directly and then
 * through the button in the window. Each code takes two draws from the counting source, so the
 * expected texts contain 501 and 502, then 503 and 504.
 */
#include "game/score_code.h"

#include "tests/support/desktop.h"

namespace zulvara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ScoreCodeTest = DesktopTest;

TEST(ScoreCode, HasTheExactSumAndPrompt) {
    CountingSource source;
    const auto instance = source.Factory()(CodeNumberSource::ClassId, CodeNumberSource::InterfaceId);
    // The part between the two draws is the score plus 48271. Here that is 2147531918, which no
    // longer fits into a 32-bit int; for -50000 it is -1729.
    EXPECT_EQ(BuildScoreCode(2'147'483'647, *instance), "pw75012147531918502");
    EXPECT_EQ(BuildScoreCode(-50'000, *instance), "pw7503-1729504");
    EXPECT_EQ(BuildScorePrompt(-2, "CODE"),
              "Вы набрали -2 очков. Если хотите вписаться к таблицу рекордов то:\r\n\r\n"
              "1. Отправте по  email следующий код   CODE\r\n"
              "2. Напишите ваше имя или псевдоним\r\n"
              "3. Сделай пометку mibzo7\r\n\r\n");
}

TEST_F(ScoreCodeTest, AddsTheSkillDropsTheGameAndBeginsANewOne) {
    // Skill counts records whatever they contain, so eleven of them give skill 12. With -2 points
    // after the loss, the code is built for 10.
    WriteFile(folder.CodeDat(), KeyRecords(std::vector<std::string>(11, "some key")));
    Launch();
    Press("Старт");
    ClickCells("457");  // a loss
    Press("Старт");
    ClickCells("9");
    source.Calls.clear();

    while_box_is_open = [] { EXPECT_EQ(Points(), "-2"); };
    Press("Получить код");
    // The check for -2 must not run again, because the points are 0 when the second code is
    // requested.
    while_box_is_open = nullptr;

    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.back().icon, QMessageBox::Information);
    EXPECT_EQ(boxes.back().title, "Ваш код");
    EXPECT_THAT(boxes.back().text, testing::AllOf(HasSubstr("набрали 10 очков"), HasSubstr(" pw750148281502\n")));
    EXPECT_THAT(source.Calls, ElementsAre("generator", "draw 111 999", "drop generator",  //
                                          "generator", "draw 111 999", "drop generator", "release", "create"));
    EXPECT_EQ(Points(), "0");
    EXPECT_EQ(Skill(), "12");

    ClickCells("5");
    EXPECT_EQ(PaintedBoard(), "X.. .O. ...");

    Press("Получить код");
    EXPECT_THAT(boxes.back().text, HasSubstr("набрали 12 очков"));
}

}  // namespace
}  // namespace zulvara
