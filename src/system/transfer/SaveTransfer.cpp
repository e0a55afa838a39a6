/*
 * Chains the requests of a save transfer, each step starting from the reply to the one before.
 * send obtains codes, writes them into the store and uploads a backup of its database. receive
 * puts the download into a temporary file, has the server confirm it, and then replaces the user
 * database with it. A step that fails before the replacement ends the chain with the answer 0.
 */
#include "system/transfer/SaveTransfer.h"

#include "Main.h"
#include "loomkit/utility/Random.h"
#include "platform/Files.h"
#include "platform/http/Base64.h"
#include "system/store/MySqlLite.h"
#include "system/store/OneSQL.h"

namespace tovaris {
namespace {

constexpr std::string_view USER_ID_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr size_t USER_ID_LENGTH = 16;

SaveTransfer::Codes codesOf(MyHTTP::Record& reply) {
    // Indexing adds an empty text for a missing name, so a reply without codes gives empty ones;
    // this is also why the record cannot be const.
    return {reply["savekey"], reply["rand_id"]};
}

FormFields fieldsOf(const SaveTransfer::Codes& codes) {
    return {{"savekey", codes.savekey}, {"rand_id", codes.rand_id}, {"app_id", std::to_string(Main::appID)}};
}

FormFields fieldsOf(const SaveTransfer::Codes& codes, const std::string& saveBytes) {
    FormFields fields = fieldsOf(codes);
    fields.insert(fields.begin(), {"jsonStr", encodeBase64(saveBytes)});
    return fields;
}

}  // namespace

SaveTransfer::SaveTransfer(MySqlLite& saveStore) : store(saveStore), http(settings::API_HOST) {}

void SaveTransfer::request(const char* path, const FormFields& parameters,
                           const std::function<void(MyHTTP::Record*)>& onReply) {
    const bool sent = http._request(path, parameters, [onReply](MyHTTP::Record record) {
        // Both the transport and the server must report success. The record lives only for this
        // call, so handlers have to copy whatever a later step needs.
        onReply(record["as_stat"] == "1" && record["res_stat"] == "ok" ? &record : nullptr);
    });
    // When the request is refused, onReply runs before this function returns.
    if (!sent) onReply(nullptr);
}

void SaveTransfer::send(const SendAnswer& answer) {
    // Tested before storeCodes, so that a send refused during another request does not erase the
    // stored codes.
    if (http.is_setuzokuchu()) return answer(0, "", "");
    storeCodes({});
    request("ikou_ver2/get_savekey.php?", {{"app_id", std::to_string(Main::appID)}, {"kq_user_id", userId()}},
            [this, answer](MyHTTP::Record* reply) {
                reply ? upload(codesOf(*reply), answer) : answer(0, "", "");
            });
}

std::string SaveTransfer::userId() {
    // The id is made once, of 16 random letters, and flushed; later sends find it here and reuse
    // it.
    std::string id = store.data["kq_user_id"].toText();
    if (!id.empty()) return id;
    while (id.size() < USER_ID_LENGTH) id += USER_ID_LETTERS[Random::range(0, USER_ID_LETTERS.size() - 1)];
    store.data.set("kq_user_id", id);
    store.flush();
    return id;
}

bool SaveTransfer::storeCodes(const Codes& codes) {
    store.data.set("savekey", codes.savekey);
    store.data.set("rand_id", codes.rand_id);
    return store.flush();
}

// The codes travel inside the file, which is how the receiver knows that it got the right one.
void SaveTransfer::upload(const Codes& codes, const SendAnswer& answer) {
    OneSQL& database = store.database();
    // The order matters: the codes are flushed first so that the backup contains them. If either
    // step fails, the file is not read and nothing is uploaded.
    const bool upToDate = storeCodes(codes) && database.backupEXE();
    const auto bytes = upToDate ? files::read(database.backupFile) : std::nullopt;
    if (!bytes) return answer(0, "", "");
    request("ikou_ver2/save_json.php?", fieldsOf(codes, *bytes), [answer](MyHTTP::Record* reply) {
        const Codes issued = reply ? codesOf(*reply) : Codes();
        answer(reply ? 1 : 0, issued.savekey, issued.rand_id);
    });
}

void SaveTransfer::cancel(const Codes& codes, const Answer& answer) {
    request("ikou_ver2/save_can.php?", fieldsOf(codes),
            [answer](MyHTTP::Record* reply) { answer(reply ? 1 : 0); });
}

void SaveTransfer::receive(const Codes& codes, const Answer& answer) {
    request("ikou_ver2/save_get.php", fieldsOf(codes), [this, answer](MyHTTP::Record* reply) {
        // From here on the codes are those of the reply, not the ones passed in, and the
        // downloaded file is compared with them.
        reply ? confirmDownload(codesOf(*reply), (*reply)["jsonStr"], answer) : answer(0);
    });
}

// The server compares the file as it lies on this disk with the one that it was given.
void SaveTransfer::confirmDownload(const Codes& codes, const std::string& base64, const Answer& answer) {
    store.backupEXE();
    const files::Path& download = store.database().temporaryFile;
    const auto bytes = decodeBase64(base64);
    // The chain stops at the first failure: text that does not decode, a failed write, or a file
    // that cannot be read as a database.
    const bool sound = bytes && files::write(download, *bytes) && sql::isReadable(download);
    const auto written = sound ? files::read(download) : std::nullopt;
    // Goes through finishReceive even on failure, because that is where the temporary file is
    // removed.
    if (!written) return finishReceive(false, codes, answer);
    request("ikou_ver2/save_check.php?", fieldsOf(codes, *written),
            [this, codes, answer](MyHTTP::Record* reply) { finishReceive(reply != nullptr, codes, answer); });
}

// Uses a connection of its own, so that a foreign file cannot put the store into its failed state.
bool SaveTransfer::downloadHolds(const std::string& savekey) const {
    try {
        sql::Connection download(store.database().temporaryFile, sql::Mode::ReadOnly);
        auto rows = download.execute("select * from " + store.tableName() + " WHERE KEY = 'savekey'");
        // A file without a savekey row is refused like one with another key, and an SQL error
        // counts as a mismatch too.
        return !rows.empty() && rows.front()["value"] == savekey;
    } catch (const sql::Error&) {
        return false;
    }
}

void SaveTransfer::finishReceive(bool confirmed, const Codes& codes, const Answer& answer) {
    OneSQL& database = store.database();
    // The tests run from left to right, so the user database is touched only after the server's
    // confirmation and the key comparison have both succeeded.
    const bool replaced =
        confirmed && downloadHolds(codes.savekey) && database.replaceUserDatabase(database.temporaryFile);
    // Runs whether or not the replacement succeeded, so a refused download is removed as well.
    files::remove(database.temporaryFile);
    if (!replaced) return answer(0);

    store.torikomiSaikidou = true;
    // The save is already replaced, so the reply to this request is ignored and cannot alter the
    // answer. The request may still be in flight when answer runs, and another transfer started
    // from there would then fail at once.
    request("ikou_ver2/save_comp.php?", fieldsOf(codes), [](MyHTTP::Record*) {});
    answer(1);
}

}  // namespace tovaris
