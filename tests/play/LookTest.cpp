/*
 * Lets look write one tenant's views into a temporary folder, then checks which files exist,
 * whether the pictures decode and what the text files hold.
 */
#include "pilot/Look.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/FixtureFlat.h"

namespace tovaris {
namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened gives an empty string, so a missing text file shows up as a
    // failed comparison.
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Look, WritesTheViewsThatATenantHasAndNoSpoilers) {
    FixtureFlat flat("GAME", {{"question_2", {"+"}}});
    const TempDir out;
    look(flat.game, "GAME", out.path());

    for (const char* file : {"q1.png", "q1-zoom.png", "q1-hint.png", "q2.png", "q3-zoom.png", "sheet.png",
                             "moments/after-02.png", "moments/failure-01.png"}) {
        EXPECT_TRUE(BitmapData::decode(contentOf(out.path() / file))) << file;
    }
    // Chapters 1 and 3 have a zoom picture in the list above; chapter 2 must not get one.
    EXPECT_FALSE(exists(out.path() / "q2-zoom.png"));
    // The forced break of the line stays, indented.
    EXPECT_EQ(contentOf(out.path() / "q2.txt"), "管理人：家賃を\n　ください。\n\n問：question_2\n");
    EXPECT_EQ(contentOf(out.path() / "answers.json"),
              R"({"1": [280, 520, 80, 80], "2": [280, 520, 80, 80], "3": [280, 520, 80, 80]})"
              "\n");
    EXPECT_THROW(look(flat.game, "NOBODY", out.path()), std::runtime_error);
}

}  // namespace
}  // namespace tovaris
