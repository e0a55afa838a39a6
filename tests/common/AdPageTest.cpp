#include "common/AdPage.h"

#include <gtest/gtest.h>

namespace tovaris {
namespace {

// A telling word counts only after the title's first character.
TEST(AdPageTest, ATitleTellsOfAnErrorPageByAWordAfterItsStart) {
    const std::pair<const char*, bool> CASES[] = {
        {"", false},
        {"Error 404", false},
        {"Page Not Found", false},
        {"このページがありません", false},
        {"404 Not Found", false},
        {"404", true},
        {"Nothing but fun", true},
        {"ページがめくれる本", true},
        {"おでん屋さん", true},
    };
    for (const auto& [title, good] : CASES) EXPECT_EQ(AdPage::isGoodTitle(title), good) << title;
}

}  // namespace
}  // namespace tovaris
