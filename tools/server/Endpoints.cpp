/*
 * Answers a request by looking its path up in constant tables. A POST is matched against the
 * transfer steps alone, while other methods try the fixed texts, then the pages, then files under
 * /static/. The steps are called on the TransferDesk member, which holds what has to last from one
 * request to the next. A path that matches nothing gets the 404 page.
 */
#include "server/Endpoints.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tovaris::server {
namespace {

using Table = std::map<std::string, std::string>;

const Table TEXTS = {
    {"/api_v1/get_shinsei.php", "sinsei_v_no=0.0.0"},
    {"/api_v1/get_max.php",
     "max_re_ios=rewarded-ios&max_in_ios=interstitial-ios&max_ban_ios=banner-ios&max_rec_ios=rectangle-ios&"
     "max_re_and=rewarded-and&max_in_and=interstitial-and&max_ban_and=banner-and&max_rec_and=rectangle-and"},
    {"/api_v1/send_event_ver2.php", "ok"},
    {"/tenjin/get_tenjin_stat.php", "1"},
    {"/install/tov_install.php", "ok"},
    {"/APN/regist.php", "ok"},
};

const Table PAGES = {
    {"/prof/index_ver3.php", "wall.html"},
    {"/app_cm/300x250_disp_ver2.php", "fullscreen.html"},
    {"/api_v1/review.php", "review.html"},
    {"/api_v1/toiawase.php", "contact.html"},
    {"/kq-friend", "friend.html"},
    {"/kq-tov", "store.html"},
    {"/store", "store.html"},
    {"/app_p/privacy.html", "privacy.html"},
};

const Table CONTENT_TYPES = {
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".svg", "image/svg+xml"},
};

// Two paths share discard, as both end with the parcel erased.
const std::map<std::string, Reply (TransferDesk::*)(const Request&)> TRANSFER_STEPS = {
    {"/ikou_ver2/get_savekey.php", &TransferDesk::issueCodes},
    {"/ikou_ver2/save_json.php", &TransferDesk::store},
    {"/ikou_ver2/save_can.php", &TransferDesk::discard},
    {"/ikou_ver2/save_get.php", &TransferDesk::handOut},
    {"/ikou_ver2/save_check.php", &TransferDesk::compare},
    {"/ikou_ver2/save_comp.php", &TransferDesk::discard},
};

Reply notFound() {
    return {"<!DOCTYPE html><title>404 Not Found</title><h1>404 Not Found</h1>", CONTENT_TYPES.at(".html"),
            404};
}

/// Read at every request, so that a page can be edited while the server runs.
Reply fileReply(const std::filesystem::path& name) {
    // filename() drops the folders, so "/static/css/a.css" reads a.css directly in PAGES_FOLDER.
    // An ending outside CONTENT_TYPES gets the 404 even when the file exists.
    const auto type = CONTENT_TYPES.find(name.extension());
    const std::ifstream file(PAGES_FOLDER / name.filename(), std::ios::binary);
    if (type == CONTENT_TYPES.end() || !file) return notFound();
    std::ostringstream content;
    content << file.rdbuf();
    return {content.str(), type->second};
}

}  // namespace

Reply Endpoints::answer(const Request& request) {
    const std::string& path = request.path;
    // A POST to a path in TEXTS or PAGES gets the 404, and so does a GET to a transfer path.
    if (request.method == "POST") {
        return TRANSFER_STEPS.contains(path) ? (transfers_.*TRANSFER_STEPS.at(path))(request) : notFound();
    }
    if (TEXTS.contains(path)) return {TEXTS.at(path)};
    if (PAGES.contains(path)) return fileReply(PAGES.at(path));
    return path.starts_with("/static/") ? fileReply(path) : notFound();
}

}  // namespace tovaris::server
