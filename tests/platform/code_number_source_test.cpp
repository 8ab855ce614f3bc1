/*
 * Tests the real number source for the range of its draws and for its refusal of foreign
 * identifiers.
 */
#include "platform/code_number_source.h"

#include <set>
#include <stdexcept>

#include <gmock/gmock.h>

namespace zulvara {
namespace {

TEST(CodeNumberSource, DrawsEveryNumberOfTheRangeAndNoOther) {
    const auto source = CreateCodeNumberSource(CodeNumberSource::ClassId, CodeNumberSource::InterfaceId);
    std::set<int> drawn;
    // Both ends of the range belong to it. With three even chances, 300 draws practically cannot
    // miss a number.
    for (int i = 0; i < 300; ++i) {
        drawn.insert(source->Generator()->Draw(111, 113));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(111, 112, 113));
}

TEST(CodeNumberSource, KnowsOnlyItsOwnIdentifiers) {
    EXPECT_THROW(CreateCodeNumberSource("{other}", CodeNumberSource::InterfaceId), std::runtime_error);
    EXPECT_THROW(CreateCodeNumberSource(CodeNumberSource::ClassId, "{other}"), std::runtime_error);
}

}  // namespace
}  // namespace zulvara
