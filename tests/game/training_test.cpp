/*
 * Has a trainer play until it finds no more ways to beat the game, then checks the number, order
 * and content of the lessons in code.dat. A second game on the same folder shows that the lessons
 * outlast the first one.
 */
#include <set>

#include <gmock/gmock.h>

#include "tests/support/files.h"
#include "tests/support/trainer.h"

namespace zulvara {
namespace {

using testing::Pair;

TEST(Training, MakesTheComputerUnbeatableIn966Games) {
    const TemporaryFolder folder;
    HeadlessGame game{folder.AsProgramFolder()};
    Trainer trainer{game};
    trainer.PlayUntilUnbeatable();

    std::map<std::string, int> tally;
    for (const Trainer::Defeat& defeat : trainer.Defeats) {
        // One defeat can raise several counters. The two outcomes add up to all defeats, 751 + 215
        // = 966, while the other two entries count subsets of them.
        ++tally[defeat.outcome];
        tally["inside a give-up"] += defeat.inside_give_up ? 1 : 0;
        tally["by the fifth ring"] += defeat.clicks.size() == 5 ? 1 : 0;
    }
    EXPECT_THAT(tally, testing::UnorderedElementsAre(Pair("Ты выиграл", 751), Pair("inside a give-up", 412),
                                                     Pair("by the fifth ring", 85), Pair("Сдаюсь !!!", 215)));

    // The search also lost games on its way, at two points each.
    EXPECT_EQ(game.Rules.Score, 751 - 2 * trainer.OtherOutcomes["Ты проиграл"]);
    // One more than the 966 stored records.
    EXPECT_EQ(game.Skill, "967");

    const std::vector<std::string> keys = StoredKeys(folder.CodeDat());
    ASSERT_EQ(keys.size(), 966);
    // A set drops duplicates, so an equal size means that no position was learned twice.
    EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), 966);

    // Counts lessons from 1 and pairs a defeat with the key at the same place in the file, which
    // works because each defeat adds exactly one record.
    const auto lesson = [&](std::size_t number) {
        return trainer.Defeats.at(number - 1).clicks + " " + keys.at(number - 1);
    };
    EXPECT_EQ(lesson(1), "1357 112213241526172809");
    EXPECT_EQ(lesson(2), "1357 112213241526170829");
    EXPECT_EQ(lesson(3), "1357 112213241526070809");
    EXPECT_EQ(lesson(4), "13569 112213241516272809");
    EXPECT_EQ(lesson(966), "9863 210203042516271819");

    HeadlessGame next_run{folder.AsProgramFolder()};
    Trainer challenger{next_run};
    challenger.PlayUntilUnbeatable();
    EXPECT_TRUE(challenger.Defeats.empty());
    EXPECT_THAT(challenger.OtherOutcomes, testing::UnorderedElementsAre(Pair("Ты проиграл", 475), Pair("Ничья", 274)));
}

}  // namespace
}  // namespace zulvara
