/*
 * Pins where table parsing stops and how numbers are padded.
 */
#include "common/MyUtil.h"

#include <gtest/gtest.h>

namespace tovaris {
namespace {

TEST(MyUtilTest, ParsesTablesUpToTheFirstEmptyLineAndRowsUpToTheFirstEmptyCell) {
    // Leading empty lines are skipped. A line of blanks, or one with an empty first cell, gives an
    // empty row and parsing goes on.
    const std::pair<const char*, MyUtil::Table> CASES[] = {
        {" \r\n", {}},
        {"\r\ra\rb\r\rc", {{"a"}, {"b"}}},
        {"a\t\tc\ra\t+\tc\t", {{"a"}, {"a", "+", "c"}}},
        {"a\r  \r\tx\r b \tc ", {{"a"}, {}, {}, {"b ", "c"}}},
    };
    for (const auto& [text, table] : CASES) EXPECT_EQ(MyUtil::textFieldToArrayArray(text, "\t", 0, 0), table);
    // By default row 0 and cell 0 are left empty, so indexes count from 1.
    EXPECT_EQ(MyUtil::textFieldToArrayArray("a, b", ", "), (MyUtil::Table{{}, {"", "a", "b"}}));
}

TEST(MyUtilTest, FormatZeroFillsOrCutsTheWholePart) {
    EXPECT_EQ(MyUtil::formatZero(7, 3), "007");
    EXPECT_EQ(MyUtil::formatZero(1234, 3), "234");
    EXPECT_EQ(MyUtil::formatZero(-5, 3), "-005");
    // Neither sign nor fraction counts towards the width.
    EXPECT_EQ(MyUtil::formatZero(3.25, 2), "03.25");
    // At most 25 zeros are added.
    EXPECT_EQ(MyUtil::formatZero(7, 30), std::string(25, '0') + "7");
}

}  // namespace
}  // namespace tovaris
