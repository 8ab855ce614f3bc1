/*
 * Plays games against the rules without a window and checks the board, score, skill and learned
 * positions after each. A table of endings feeds one parameterised test: it writes the known
 * positions to code.dat, plays the clicks, then compares the state with the row. The program
 * folder is fresh for every test, so nothing learned in one game reaches another.
 */
#include <gmock/gmock.h>

#include "tests/support/files.h"
#include "tests/support/headless_game.h"

namespace zulvara {
namespace {

using testing::ElementsAre;

constexpr const char* Blank = "... ... ...";

// Takes the boards by value, so the conversion to stored keys works on its own copy and leaves the
// table of endings untouched.
std::vector<std::string> Keys(std::vector<std::string> boards) {
    for (std::string& board : boards) {
        board = Key(board);
    }
    return boards;
}

class RulesTest : public testing::Test {
protected:
    // Must stay declared before the game, whose initialiser uses this folder.
    TemporaryFolder folder;
    HeadlessGame game{folder.AsProgramFolder()};
};

TEST_F(RulesTest, RefusedClicksChangeNothing) {
    game.Click("5");
    EXPECT_THAT(game.Boxes, ElementsAre("Нажми старт"));
    EXPECT_EQ(game.Painted, Blank);

    // The first 5 is accepted and answered with a cross on 1. The second 5 then hits the ring and
    // the 1 hits the cross, which gives two refusals and no further move.
    game.Play("551");
    EXPECT_THAT(game.Boxes, ElementsAre("Сюда нельзя", "Сюда нельзя"));
    EXPECT_EQ(game.Painted, "X.. .O. ...");
    EXPECT_EQ(game.Rules.MoveCount, 3);
    EXPECT_FALSE(game.StartEnabled);
}

struct Ending {
    const char* name;
    std::vector<std::string> known;  // the positions in code.dat before the game
    const char* clicks;
    const char* outcome;
    const char* under_box;
    // Keys that the game must append to code.dat. They can differ from the board under the box:
    // FifthRingWins ends on "OXO XOO XXO" but learns "OXO XOO XX.", the position before the ring
    // on 9.
    std::vector<std::string> learned;
    int score;
    bool restarts;  // whether the cells go blank and the skill is counted again
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class EndingTest : public RulesTest, public testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, IsAnnouncedLearnedAndScoredOnce) {
    const Ending& ending = GetParam();
    const std::string known = KeyRecords(Keys(ending.known));
    WriteFile(folder.CodeDat(), known);

    game.Play(ending.clicks);
    EXPECT_EQ(game.PaintedUnderBox, ending.under_box);
    EXPECT_EQ(ReadFile(folder.CodeDat()), known + KeyRecords(Keys(ending.learned)));
    EXPECT_EQ(game.Score, std::to_string(ending.score));
    // Skill is one more than the number of records, but new records count only after a restart.
    // FifthRingWins gives 1 + 1 + 1 = 3, while GiveUp stays at 1 + 4 = 5 although it has learned a
    // position.
    EXPECT_EQ(game.Skill, std::to_string(1 + ending.known.size() + (ending.restarts ? ending.learned.size() : 0)));
    EXPECT_EQ(game.Painted, ending.restarts ? Blank : ending.under_box);
    EXPECT_TRUE(game.StartEnabled);

    // The refusal shows that the game is over even where the board stays painted, and the list of
    // two boxes shows that the outcome was announced once.
    game.Click("1");
    EXPECT_THAT(game.Boxes, ElementsAre(ending.outcome, "Нажми старт"));
}

// clang-format off
const std::vector<Ending> Endings{
    {"WinningRingIsAnswered", {},
     "147", "Ты выиграл", "OXX OX. O..", {"OXX OX. O.."}, 1, true},
    {"RingsBeatCrosses", {},
     "789", "Ты выиграл", "XXX ... OOO", {"XXX ... OOO"}, 1, true},
    {"FifthRingWins", {"OXO XOX ..."},
     "13569", "Ты выиграл", "OXO XOO XXO", {"OXO XOO XX."}, 1, true},
    {"Loss", {},
     "457", "Ты проиграл", "XXX OO. O..", {}, -2, true},
    {"Draw", {},
     "24579", "Ничья", "XOX OOX OXO", {}, 0, false},
    {"GiveUp", {"OXO XOX ...", "OXO XO. X..", "OXO XO. .X.", "OXO XO. ..X"},
     "135", "Сдаюсь !!!", "OXO XO. ...", {"OXO X.. ..."}, 0, false},
    {"WinInsideGiveUp", {"OXO XOX OX.", "OXO XOX O.X"},
     "1357", "Ты выиграл", "OXO XOX O..", {"OXO XOX ..."}, 1, true},
    {"GiveUpOnFirstRingLearnsTheEmptyBoardAgain",
     {"OX. ... ...", "O.X ... ...", "O.. X.. ...", "O.. .X. ...", "O.. ..X ...", "O.. ... X..", "O.. ... .X.",
      "O.. ... ..X", Blank},
     "1", "Сдаюсь !!!", "O.. ... ...", {Blank}, 0, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, EndingTest, testing::ValuesIn(Endings));

}  // namespace
}  // namespace zulvara
