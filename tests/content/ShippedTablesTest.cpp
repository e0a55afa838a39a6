/*
 * Compares the installed stage table with a copy kept in the test, as one text from the heading to
 * the last line break. Any change of a slot, tag, name, colour, actor, sound or row order fails,
 * as does an added or removed row. A new or altered room therefore needs a matching edit of the
 * copy.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Files.h"
#include "platform/RuntimeOptions.h"

namespace tovaris {
namespace {

// Saves follow the slot in the first column, and the room dialog and the share text show the name, so the
// shipped rows are fixed. "|" stands for TAB.
constexpr const char* STAGE_ROWS = R"(no|tag|name|#8e8e8e|#8e8e8e|leadingActor|afterSound
1|BABY|スーツの男|#ff50a7|#ff50a7|10|BGM_AFTER
2|MUSCLE|筋トレ男|#ffd950|#ffd950|20|BGM_AFTER
5|SMPLAY|スマホ見る女,包帯男|#50bcff|#50bcff|51|BGM_AFTER
6|ALIEN|交信する男|#50ffc9|#50ffc9|60|BGM_AFTER
10|TUBER|スリムな女|#ff70a5|#ff70a5|100|BGM_AFTER_TERROR
23|DOCTOR|白衣の男|#5088ff|#5088ff|230|BGM_AFTER_TERROR
12|GHOST|怯える男|#ff5050|#ff5050|120|BGM_AFTER_TERROR
35|KEEP|待ち続ける女|#ff50d3|#ff50d3|350|BGM_AFTER
32|TSUN|ツンな老人|#aa64ff|#aa64ff|320|BGM_AFTER
4|OKAMA|向き合う男|#d350ff|#d350ff|40|BGM_AFTER
15|MARRIAGE|結婚する男|#ff87b3|#ff87b3|150|BGM_AFTER
17|SURPRISE|サプライズ男|#ff50e7|#ff50e7|170|BGM_AFTER
28|ROUGH|荒ぶる女|#ff5064|#ff5064|280|BGM_AFTER
29|QUIET|静かな女,壁の中の男|#855cff|#855cff|291|BGM_AFTER
9|KIYO|器用な男|#ff8450|#ff8450|90|BGM_AFTER
30|CONCENTRATION|集中する男|#4868db|#4868db|300|BGM_AFTER_TERROR
25|FLOWER|花愛でる女|#55ff50|#55ff50|250|BGM_AFTER_TERROR
7|HOST|口説く男|#5081ff|#5081ff|70|BGM_AFTER
31|INJURY|怪我した男|#ff9e80|#ff9e80|312|BGM_AFTER_TERROR
40|BREEDING|飼育する男|#50fff0|#50fff0|400|BGM_AFTER_TERROR
33|SYMMETRY|シンメトリ男|#ff50f6|#ff50f6|330|BGM_AFTER
8|DEATH|死にたがる男|#56ff50|#56ff50|80|BGM_AFTER
37|DISTANCE|ゼロ距離な男|#c7ff50|#c7ff50|370|BGM_AFTER
20|IMITATION|真似る男|#c850ff|#c850ff|200|BGM_AFTER_TERROR
36|GAME|ゲームマスター|#c057ff|#c057ff|361|BGM_AFTER
14|BATHE|浴びる男|#50bcff|#50bcff|140|BGM_AFTER
24|FABOT|太った男|#ff8550|#ff8550|240|BGM_AFTER
26|OLD|老いた男|#aaff50|#aaff50|260|BGM_AFTER
22|TAKE|撮る男|#ff3838|#ff3838|220|BGM_AFTER
21|MINIMALIST|持たない男|#63a9ff|#63a9ff|210|BGM_AFTER_TERROR
11|HAIR|髪を切る男|#ffd950|#ffd950|110|BGM_AFTER
16|PERSONALITY|のんきな男|#aaff50|#aaff50|161|BGM_AFTER
18|IRREVERENT|不遜な男|#8e50ff|#8e50ff|180|BGM_AFTER
13|HEELS|ハイヒールの女|#70c1ff|#70c1ff|130|BGM_AFTER_TERROR
19|HIDE|隠す男|#ffa550|#ffa550|190|BGM_AFTER
3|DENPABBA|短気な老婆|#5f50ff|#5f50ff|30|BGM_AFTER
38|CARETAKER|留守番少女|#70ddff|#70ddff|380|BGM_AFTER
34|RELUCTANTLY|しぶる男|#ff9350|#ff9350|341|BGM_AFTER
39|REGRET|悔しがる男|#ff7dbb|#ff7dbb|390|BGM_AFTER
27|MANEUVER|操縦する男|#ffeb4f|#ffeb4f|270|BGM_AFTER
)";

// The order is not that of the slots, which begin 1, 2, 5, 6, 10, so sorting the file would break
// the test as well.
TEST(ShippedTables, TheStageTableHoldsTheFortyRoomsInTheirOrder) {
    std::string expected = STAGE_ROWS;
    // Turns each bar into a tab, so a cell of the copy cannot itself contain a bar.
    std::ranges::replace(expected, '|', '\t');
    const auto shipped = files::read(defaultInstallDir() / "textfile/stageData.txt");
    ASSERT_TRUE(shipped);
    std::string rows = *shipped;
    // Only line feeds remain, so the result does not depend on whether the file has Windows line
    // ends. A missing line break after the last row would still fail.
    std::erase(rows, '\r');
    EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace tovaris
