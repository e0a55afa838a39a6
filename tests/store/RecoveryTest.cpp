/*
 * Damages, removes or interrupts the writing of the save file and its backup, and checks what the
 * next launch makes of them. Most tests first store one value in the backup and a newer one in the
 * save, so that the value read later tells which file was used. The age of the backup against the
 * save decides between a silent repair and a question to the player. The last test forks a process
 * that saves without pause, kills it at varied moments and requires one whole save to be left.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "SaveFixture.h"
#include "system/store/OneSQL.h"

namespace tovaris {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// One way to spoil a file, applied to its whole content in memory before it is written back.
struct Damage {
    const char* name;
    void (*apply)(std::string& bytes);
};

// SQLite takes an empty file for a new database, so the emptied save must be noticed in some other
// way than by a failed open. The garbage has a fixed seed and is the same in each run. The last
// case keeps the first 4096 bytes, so a look at the header alone would find nothing wrong.
const Damage DAMAGES[] = {
    {"Emptied", [](std::string& bytes) { bytes.clear(); }},
    {"Halved", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
    {"LastByteLost", [](std::string& bytes) { bytes.pop_back(); }},
    {"Zeroed", [](std::string& bytes) { bytes.assign(bytes.size(), '\0'); }},
    {"Garbage", [](std::string& bytes) { std::ranges::generate(bytes, std::minstd_rand(1)); }},
    {"SoundOnlyInItsFirstPage",
     [](std::string& bytes) { std::fill(bytes.begin() + 4096, bytes.end(), 'x'); }},
};

class RecoveryTest : public SaveFixture {
protected:
    // The backup holds rent 1, the save rent 2.
    void playAndSave() {
        launch();
        save("rent", 1);
        store().backupEXE();
        save("rent", 2);
    }

    // Sets the file's time relative to the backup's: 0s makes the backup no older than the save,
    // 1s makes it older. The time is set last, because writing the file renews it. Both files must
    // exist.
    void damage(const files::Path& file, const Damage& how, std::chrono::seconds afterBackup) {
        const auto backedUp = std::filesystem::last_write_time(backupFile);
        std::string bytes = *files::read(file);
        how.apply(bytes);
        files::write(file, bytes, files::Durability::Cached);
        std::filesystem::last_write_time(file, backedUp + afterBackup);
    }
};

// The fixture already is a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DamagedSaveTest : public RecoveryTest, public testing::WithParamInterface<Damage> {};
INSTANTIATE_TEST_SUITE_P(, DamagedSaveTest, testing::ValuesIn(DAMAGES),
                         [](const auto& test) { return test.param.name; });

TEST_P(DamagedSaveTest, IsRepairedSilentlyWhenTheBackupIsNoOlder) {
    playAndSave();
    stop();
    damage(userFile, GetParam(), 0s);
    launch();
    EXPECT_EQ(panelText(), "");
    EXPECT_EQ(store().data["rent"].toInt(), 1);
    // The repaired store must also take new saves, not just show the old value.
    save("rent", 3);
    EXPECT_EQ(savedRow(userFile, "rent"), "P|3\n");
}

TEST_P(DamagedSaveTest, AsksBeforeUsingAnOlderBackup) {
    playAndSave();
    stop();
    damage(userFile, GetParam(), 1s);
    launch();
    game->settle();
    EXPECT_THAT(panelText(), HasSubstr("セーブデータの読み込みに失敗しました。"));
    EXPECT_TRUE(store().data["rent"].isNone());

    // SQLite may play a journal found beside a database back into it. One left from the damaged
    // save must therefore go when the backup takes its place. The path is copied first because +=
    // changes it in place.
    const files::Path journal = files::Path(userFile) += "-journal";
    files::write(journal, "left over");
    game->tap("errorPanel/button");
    EXPECT_THAT(panelText(), HasSubstr("復旧に成功しました。"));
    EXPECT_FALSE(game->find("errorPanel/button"));
    EXPECT_FALSE(files::exists(journal));
    // After the recovery the running game no longer writes, so this 3 is lost and the restart
    // finds the backup's 1.
    save("rent", 3);
    launch();
    EXPECT_EQ(store().data["rent"].toInt(), 1);
}

TEST_P(DamagedSaveTest, NeverReplacesTheBackup) {
    playAndSave();
    // The game still runs here, and the save of rent 2 has made a backup due, so backupEXE itself
    // has to notice the damage before it copies.
    damage(userFile, GetParam(), 1s);
    store().backupEXE();
    EXPECT_EQ(savedRow(backupFile, "rent"), "P|1\n");
    EXPECT_THAT(panelText(), HasSubstr("セーブデータの読み込みに失敗しました。"));
}

TEST_F(RecoveryTest, ADamagedOrMissingBackupRestoresNothing) {
    playAndSave();
    stop();
    files::write(userFile, std::string(1000, 'u'));
    files::write(backupFile, std::string(1000, 'b'));
    // The first round finds a damaged backup, the second none at all. Both must leave the
    // unreadable save byte for byte as it was.
    for (int round = 0; round < 2; ++round) {
        launch();
        game->frames();
        game->tap("errorPanel/button");
        EXPECT_EQ(panelText(), "バックアップデータから復旧できませんでした。");
        EXPECT_EQ(files::read(userFile), std::string(1000, 'u'));
        files::remove(backupFile);
    }
}

TEST_F(RecoveryTest, AMissingSaveIsRestoredFromItsBackup) {
    playAndSave();
    stop();
    files::remove(userFile);
    launch();
    game->settle();
    EXPECT_EQ(panelText(), "");
    EXPECT_EQ(store().data["rent"].toInt(), 1);
    // The backup must not have been replaced by one of a new, empty save.
    EXPECT_EQ(savedRow(backupFile, "rent"), "P|1\n");
}

TEST_F(RecoveryTest, TheBackupIsRenewedOnlyAfterAWriteAndRetriedAfterAFailure) {
    launch();
    EXPECT_TRUE(files::exists(backupFile));
    // This call settles any backup still due, so that the flush below, which has nothing to write,
    // is the only thing that could cause another.
    store().backupEXE();
    files::remove(backupFile);
    store().flush();
    store().backupEXE();
    EXPECT_FALSE(files::exists(backupFile));

    save("rent", 1);
    // A folder at the backup's path makes the copy fail. Once it is gone, the game must retry by
    // itself as its frames run.
    files::createFolder(backupFile);
    EXPECT_FALSE(store().database().backupEXE());
    std::filesystem::remove(backupFile);
    game->settle();
    EXPECT_EQ(savedRow(backupFile, "rent"), "P|1\n");
}

TEST_F(RecoveryTest, StartNeedsFiftyMegabytesAndThePanelStaysOnTop) {
    // One byte short of the limit. The game must stop before it creates a save file.
    options.freeSpace = 49'999'999;
    launch();
    game->settle();
    game->frames();
    EXPECT_THAT(panelText(), HasSubstr("残容量：49,999,999 byte"));
    // The last child is drawn over the others.
    EXPECT_EQ(game->main().children().back()->name, "errorPanel");
    EXPECT_FALSE(files::exists(userFile));

    options.freeSpace = 50'000'000;
    launch();
    EXPECT_EQ(panelText(), "");
}

TEST_F(RecoveryTest, OnlyTheDesktopBuildMakesAMissingMasterDatabase) {
    options.device = DeviceKind::android;
    launch();
    EXPECT_EQ(panelText(), "");

    stop();
    files::write(masterFile, std::string(1000, 'm'));
    launch();
    EXPECT_THAT(panelText(), HasSubstr("エラーコード：3"));
    EXPECT_FALSE(game->find("errorPanel/button"));

    files::remove(masterFile);
    launch();
    EXPECT_EQ(panelText(), "マスターデータが存在しません");

    // The master database is still missing from the launch before; only the device differs.
    options.device = DeviceKind::desktop;
    launch();
    EXPECT_EQ(panelText(), "");
    EXPECT_TRUE(files::exists(masterFile));
}

// Save number n fills several keys, over many pages, with one letter, so that a torn save shows.
constexpr int FILLED_KEYS = 8;

// Number 30, for example, gives 26,000 letters 'e', since 30 % 7 is 2 and 30 % 26 is 4.
// Neighbouring numbers differ in both letter and length.
std::string fillingOf(int number) {
    return std::string(20'000 + number % 7 * 3000, static_cast<char>('a' + number % 26));
}

// Saves and backs up until it is killed, and reports each finished flush.
[[noreturn]] void saveForever(const RuntimeOptions& options, int report) {
    const Driver driver(options);
    const auto store = MySqlLite::getLocal("tov");
    // Goes on from the number in the save, so numbers keep rising over the rounds and the keys
    // change with each save.
    for (int number = store->data["number"].toInt() + 1;; ++number) {
        store->data.set("number", number);
        for (int key = 0; key < FILLED_KEYS; ++key) store->data.set(std::to_string(key), fillingOf(number));
        store->flush();
        // The report follows the flush, so a kill between the two leaves a save one higher than
        // the last number reported.
        if (::write(report, &number, sizeof number) < 0) _exit(1);
        store->backupEXE();
    }
}

// Gives the number of the last save that the killed process had reported.
int killWhileSaving(const RuntimeOptions& options, std::chrono::microseconds delay) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no process");
    if (child == 0) saveForever(options, pipeEnds[1]);
    ::close(pipeEnds[1]);
    // The parent has closed its writing end, so reading ends once the child is dead and the pipe
    // is drained; the last number read stays here.
    int reported = 0;
    const auto readReport = [&] { return ::read(pipeEnds[0], &reported, sizeof reported) > 0; };
    // Waits for the first finished save, so that the delay does not run out while the child is
    // still starting.
    readReport();
    ::usleep(delay.count());
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that ended by itself, say through the _exit after a failed report, would prove
    // nothing about kills.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (readReport()) continue;
    ::close(pipeEnds[0]);
    return reported;
}

TEST_F(RecoveryTest, AKilledProcessRestartsOnItsLastOrPreviousSave) {
    std::minstd_rand random(7);
    for (int round = 0; round < 120; ++round) {
        // Every fourth round, from round 0 on, syncs to the disk; the others skip it and run
        // faster.
        options.skipDiskSync = round % 4 != 0;
        const int reported = killWhileSaving(options, std::chrono::microseconds(random() % 12'000));
        ASSERT_TRUE(sql::isReadable(backupFile)) << round;
        // Any size is greater than nullopt, so in round 0 the backup only has to exist; later it
        // must not be empty.
        ASSERT_GT(files::size(backupFile), round == 0 ? std::nullopt : std::optional<std::uint64_t>(0))
            << round;

        launch();
        ASSERT_EQ(panelText(), "") << round;
        const int number = store().data["number"].toInt();
        ASSERT_THAT(number, testing::AnyOf(reported, reported + 1)) << round;
        for (int key = 0; key < FILLED_KEYS; ++key) {
            // All keys must carry the filling of the same number, or the flush was not all or
            // nothing.
            ASSERT_TRUE(store().data[std::to_string(key)] == Value(fillingOf(number))) << round;
        }
        // The round number is a changed value, so this flush writes and the backup after it is
        // renewed.
        save("round", round);
        store().backupEXE();
        // The next round forks, and an open SQLite connection must not be carried into a child
        // process.
        stop();
    }
}

}  // namespace
}  // namespace tovaris
