/*
 * Moves a save between devices through the local server, mostly by way of the transfer dialog, and
 * checks that a failure on the way leaves the existing save as it was. Sending asks for a savekey
 * and uploads a copy of the database; receiving downloads it, has the server check it and then
 * reports completion. The fixture keeps the two codes that the dialog showed, for the receiving
 * half of a test. The order of the requests is part of what is checked, since it shows at which
 * step a transfer stopped.
 */
#include <gmock/gmock.h>

#include "Tables.h"
#include "TitleScene.h"
#include "lib/Pro.h"
#include "platform/Files.h"
#include "platform/display/TextField.h"
#include "platform/http/Base64.h"
#include "platform/http/Form.h"
#include "platform/sql/Connection.h"
#include "support/KeepAliveServer.h"
#include "support/OnlineGame.h"
#include "system/scene/SceneController.h"
#include "system/transfer/DataIkouPop.h"
#include "system/transfer/MyHTTP.h"

namespace tovaris {
namespace {

using server::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

constexpr const char* GET = "/ikou_ver2/save_get.php";
constexpr const char* CHECK = "/ikou_ver2/save_check.php";
constexpr const char* UPLOAD = "/ikou_ver2/save_json.php";

files::Path dataFile(const char* name) {
    return runtime().options().dataDir / name;
}

std::string textAt(Driver& driver, const char* path) {
    // The cast is to a reference, so a path that leads to something other than a text field throws
    // instead of giving an empty text.
    return dynamic_cast<TextField&>(*driver.get(path)).text();
}

class SaveTransferTest : public testing::Test {
protected:
    // Sends through the dialog, and notes the codes that it shows.
    void sendFrom(OnlineGame& game) {
        DataIkouPop::show();
        game.tap("okuruBtn");
        game.tap("sendBtn");
        // The codes appear only when the server has answered, so a few frames must pass before
        // they are read.
        game.frames(3);
        savekey = textAt(game, "savekey_txt");
        randId = textAt(game, "rand_id_txt");
    }

    int receive(OnlineGame& game) {
        std::vector<int> answers;
        game.main().so->getSaveData(savekey, randId, [&](int result) { answers.push_back(result); });
        // Eleven seconds also cover a request that is never answered, so the time-out has called
        // back by then. The callback must come exactly once; 0 stands for failure.
        game.wait(11'000);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    // A reply that is right in everything but the payload, so that the content of jsonStr alone
    // decides whether it is accepted.
    Fault download(const std::string& base64) const {
        return Fault::wrong(
            encodeForm({{"res_stat", "ok"}, {"savekey", savekey}, {"rand_id", randId}, {"jsonStr", base64}}));
    }

    std::vector<std::string> steps() const {
        std::vector<std::string> names;
        for (const auto& request : server.requests("/ikou_ver2/"))
            names.push_back(files::Path(request.path).stem());
        return names;
    }

    // A member, so it outlives the games that the tests create on it.
    server::DevServer server;
    std::string savekey;
    std::string randId;
};

TEST_F(SaveTransferTest, ASaveMovesToAnotherDeviceAndIsPlayedOn) {
    {
        OnlineGame sender(server);
        // Progress that can be recognised on the other device after the transfer.
        sender.main().pro->statClearProcess(1, 1);
        sender.main().pro->_loop();
        sendFrom(sender);
        sender.tap("copyBtn2");
        EXPECT_EQ(runtime().desktop().clipboardText(), randId);
        EXPECT_TRUE(sender.find("copyMC2"));
        sender.frames(22);
        EXPECT_FALSE(sender.find("copyMC2"));
        // The savekey gives access to the save and must not be printed.
        EXPECT_THAT(sender.console(), Not(testing::Contains(HasSubstr(savekey))));
    }

    OnlineGame receiver(server, DeviceKind::android);
    DataIkouPop::show();
    receiver.tap("torikomuBtn");
    // The blank and the line break around the key must be trimmed when it is pasted.
    runtime().desktop().setClipboardText(" " + savekey + "\n");
    receiver.tap("haritukeBtn");
    receiver.tap("rand_id_txt");
    receiver.type(randId);
    receiver.tap("jusinBtn");
    receiver.frames(3);
    EXPECT_TRUE(receiver.find("jusin2_in"));
    // The first two steps are the sender's, the other three the receiver's; completion is reported
    // last, after the check.
    EXPECT_THAT(steps(), ElementsAre("get_savekey", "save_json", "save_get", "save_check", "save_comp"));
    EXPECT_THAT(server.requests(CHECK).at(0).target, MatchesRegex(R"(.*php\?\?xram=[0-9]+&xtime=[0-9]{13})"));
    // Once a save has been received, the running game must not write its old state over it. The
    // restart below loads the new one.
    EXPECT_FALSE(receiver.main().so->flush());

    receiver.restart();
    receiver.clearTitle();
    // The codes saved by the sender came along in the database, but the dialog must not open with
    // them here.
    EXPECT_FALSE(DataIkouPop::isShown());
    EXPECT_EQ(receiver.main().pro->getStatStep(1, 1), Tables::STEP_CLEAR);
    receiver.main().pro->statClearProcess(1, 2);
    receiver.main().pro->_loop();
    receiver.restart();
    receiver.settle();
    // The received save is not just readable: progress made on it survives another restart.
    EXPECT_EQ(receiver.main().pro->getStatStep(1, 2), Tables::STEP_CLEAR);
}

TEST_F(SaveTransferTest, AFailedReceiveLosesNothing) {
    OnlineGame game(server);
    sendFrom(game);
    // Kept from a first transfer that is then withdrawn. It is a valid save, but belongs to a
    // savekey other than the one in use after the second sending.
    const std::string ownUpload = server.requests(UPLOAD).back().field("jsonStr");
    game.tap("canBtn");
    game.tap("sousin_in/closeBtn");
    sendFrom(game);
    const std::string upload = decodeBase64(server.requests(UPLOAD).back().field("jsonStr")).value();
    // A sound database file that lacks the table of a save.
    sql::Connection(dataFile("foreign.db"), sql::Mode::Create).execute("CREATE TABLE other (a)");

    const Fault agree = Fault::wrong("res_stat=ok");
    // The matching save, used where the check rather than the download is to fail.
    const Fault right = download(encodeBase64(upload));
    const struct {
        const char* name;
        Fault get, check;
    } cases[] = {
        {"refused", Fault::wrong("res_stat=ng"), agree},
        {"empty reply", Fault::wrong(""), agree},
        {"undecodable reply", Fault::wrong("<h1>50% off</h1>"), agree},
        {"broken connection", Fault::cut(), agree},
        {"no Base64", download("?"), agree},
        {"empty file", download(""), agree},
        {"no database", download(encodeBase64(std::string(4096, 'x'))), agree},
        {"truncated database", download(encodeBase64(upload.substr(0, upload.size() / 2))), agree},
        {"no table", download(encodeBase64(files::read(dataFile("foreign.db")).value())), agree},
        {"another savekey", download(ownUpload), agree},
        {"check refused", right, Fault::wrong("res_stat=ng")},
        {"check unanswered", right, Fault::silent()},
    };
    for (const auto& [name, get, check] : cases) {
        SCOPED_TRACE(name);
        // Gives the save a new content for each case, so that the comparison below cannot be met
        // by an older copy. That flush succeeds also shows that the previous failure did not block
        // saving.
        game.data().set("latest", name);
        ASSERT_TRUE(game.main().so->flush());
        const auto before = files::read(dataFile("tovDB.db"));
        server.setFault(GET, get);
        server.setFault(CHECK, check);

        EXPECT_EQ(receive(game), 0);
        // Compared as a plain truth value, which keeps the binary content out of a failure
        // message.
        EXPECT_TRUE(files::read(dataFile("tovDB.db")) == before);
        // The temporary download must be gone as well, or it could be taken for a save later.
        EXPECT_FALSE(files::exists(dataFile("tovDB.dbtmp")));
    }
    EXPECT_THAT(steps(), Not(testing::Contains("save_comp")));

    // After all these failures the game still writes to its own save, and that is the one loaded
    // next.
    game.data().set("latest", "written afterwards");
    game.restart();
    EXPECT_EQ(game.data()["latest"].toText(), "written afterwards");
}

TEST_F(SaveTransferTest, ASendFailsRatherThanUploadStaleDataOrDisturbAnother) {
    OnlineGame game(server);
    std::vector<int> answers;
    const auto send = [&] {
        game.main().so->sendSaveData([&](int result, auto, auto) { answers.push_back(result); });
    };

    send();
    game.frames();
    // Sent while the first is still under way: it fails at once, without a request, and the first
    // goes on to succeed.
    send();
    EXPECT_THAT(answers, ElementsAre(0));
    game.frames(2);
    EXPECT_THAT(answers, ElementsAre(0, 1));
    EXPECT_EQ(game.data()["savekey"].toText().size(), 8u);

    // The old backup stays readable, but the save can no longer be copied over it.
    ASSERT_TRUE(files::createFolder(dataFile("tovDB_BACKUP.db.part/blocked")));
    // The folder created above occupies the path to which the copy is written, so no fresh backup
    // can be made. The sending must stop rather than upload the old one.
    send();
    game.frames(3);
    EXPECT_THAT(answers, ElementsAre(0, 1, 0));
    // The third sending gets as far as the key but does not upload.
    EXPECT_THAT(steps(), ElementsAre("get_savekey", "save_json", "get_savekey"));
    const auto asked = server.requests("/ikou_ver2/get_savekey.php");
    EXPECT_THAT(asked[0].field("kq_user_id"), MatchesRegex("[a-zA-Z]{16}"));
    // The user id is created once and kept, so both requests carry the same 16 letters.
    EXPECT_EQ(asked[0].field("kq_user_id"), asked[1].field("kq_user_id"));
}

TEST_F(SaveTransferTest, TheCodesComeBackAfterEverySceneChangeUntilTheyAreWithdrawn) {
    OnlineGame game(server);
    sendFrom(game);
    game.restart();
    game.clearTitle();
    // The codes are saved until withdrawn, so the dialog opens again with them after the title.
    EXPECT_EQ(textAt(game, "savekey_txt"), savekey);
    game.tap("contactButton");
    EXPECT_THAT(runtime().desktop().openedUrls(), ElementsAre(HasSubstr("/api_v1/toiawase.php?app_name=")));

    server.stop();
    game.tap("canBtn");
    // Without the server the withdrawal fails visibly and can be tried again.
    EXPECT_TRUE(game.find("sousin2_in/ng_mc"));
    server.start();
    game.tap("canBtn");
    EXPECT_TRUE(game.find("sousin_in"));
    // The withdrawn codes no longer fetch anything.
    EXPECT_EQ(receive(game), 0);

    game.main().sceneController->toScene<TitleScene>();
    game.settle();
    EXPECT_FALSE(DataIkouPop::isShown());
}

TEST_F(SaveTransferTest, BadCodesAreMarkedWithoutARequest) {
    OnlineGame game(server);
    DataIkouPop::show();
    game.tap("torikomuBtn");
    const struct {
        const char *first, *second;
        // Whether the error mark beside the field is expected. The first code needs eight
        // characters and is marked with seven; the second is marked with three but not with four
        // or five.
        bool firstMarked, secondMarked;
    } cases[] = {{"", "", true, true},
                 {"", "12345", true, false},
                 {"1234567", "1234", true, false},
                 {"あいうえおかきく", "123", false, true}};
    for (const auto& [first, second, firstMarked, secondMarked] : cases) {
        dynamic_cast<TextField&>(*game.get("savekey_txt")).setText(first);
        dynamic_cast<TextField&>(*game.get("rand_id_txt")).setText(second);
        game.tap("jusinBtn");
        EXPECT_EQ(game.find("ng_mc2") != nullptr, firstMarked) << first;
        EXPECT_EQ(game.find("ng_mc3") != nullptr, secondMarked) << first;
    }
    EXPECT_TRUE(steps().empty());

    game.tap("haritukeBtn2");  // The clipboard is empty.
    // The text is left from the last case, so an empty clipboard must not erase the field.
    EXPECT_EQ(textAt(game, "rand_id_txt"), "123");
}

// libcurl sends a request again when a kept connection turns out to be closed; the server may then have
// acted on the first.
TEST(MyHTTP, EachRequestGoesOutOnceThoughTheServerHangsUpAKeptConnection) {
    const KeepAliveServer server;
    Driver driver({.server = server.address()});
    MyHTTP http(settings::API_HOST);
    std::vector<std::string> outcomes;
    for (int request = 0; request < 3; ++request) {
        // Adding 1 skips the leading slash of the path.
        ASSERT_TRUE(http._request(CHECK + 1, {{"savekey", "12345678"}},
                                  [&](MyHTTP::Record record) { outcomes.push_back(record["http_stat"]); }));
        // Lets the request finish before the next one, which may then find the kept connection
        // closed.
        driver.frames(2);
    }
    EXPECT_THAT(outcomes, ElementsAre("complete", "complete", "complete"));
    // Counted at the server, because a request repeated by the library would not show in the
    // outcomes: they would still be three.
    EXPECT_EQ(server.requests(), 3);
}

}  // namespace
}  // namespace tovaris
