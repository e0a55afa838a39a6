#include <gmock/gmock.h>

#include "Main.h"
#include "lib/Pro.h"
#include "pilot/GameDriver.h"
#include "pilot/Progress.h"
#include "system/store/MySqlLite.h"
#include "system/store/OneSQL.h"

namespace tovaris {
namespace {

// The monkey holds a relaunched game to what its save held on disk, so it must read a save as the game's
// start does, and see each part of it that does not come back.
class SavedProgress : public testing::Test {
protected:
    SavedProgress() {
        Pro& pro = *game.main().pro;
        pro.setStageSelectNo(1);
        pro.setStatSelectNo(1);
        pro.statClearProcess(1, 1);
        pro.setHintStat(1, 2);
        pro.setOpFlg();
        game.main().so->data.set("kaihoStageNoStock", Value::Array{41LL});
        pro._loop();
    }

    Progress saved() { return Progress::savedIn(game.main(), game.store()->database().userFile); }

    void relaunch() {
        game.kill();
        game.launch();
    }

    GameDriver game;
};

TEST_F(SavedProgress, IsWhatTheGameOpensAfterAKill) {
    const Progress before = saved();
    relaunch();
    EXPECT_EQ(Progress::of(game.main()), before);
    EXPECT_NO_THROW(Progress::of(game.main()).checkHolds(before, "after a kill"));
}

TEST_F(SavedProgress, NamesWhatDidNotComeBack) {
    const struct {
        const char* key;
        Value written;
        const char* named;
    } losses[] = {
        {"soundSeFlg", 0, "soundSeFlg was 1, now 0"},
        {"opFlg", 0, "opFlg was 1, now 0"},
        {"kaihoStageNoStock", Value::Array{}, "the rooms in stock were [41 ], now []"},
        {"hintKaihoArr", Value::Array{}, "stage 1 chapter 2 lost its hint 1"},
    };
    for (const auto& loss : losses) {  // each from the save that the one before left
        const Progress before = saved();
        game.main().so->data.set(loss.key, loss.written);
        game.main().so->flush();
        relaunch();
        try {
            Progress::of(game.main()).checkHolds(before, "after a kill");
            ADD_FAILURE() << loss.key << " was lost unseen";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(loss.named));
        }
    }
}

}  // namespace
}  // namespace tovaris
