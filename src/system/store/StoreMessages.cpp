/*
 * Composes the error panel's texts as markup, joining fixed Japanese instructions with values
 * known only at run time, such as an error code, the free space or the age of the backup.
 */
#include "system/store/StoreMessages.h"

#include <fmt/format.h>

#include <ctime>

#include "loomkit/utility/Str.h"
#include "platform/text/Html.h"

namespace tovaris::storeMessages {
namespace {

// Begins with a particle, because it continues the noun that the caller's format string puts in
// front of it: the master data or the save data.
constexpr const char* RESTART_STEPS =
    "の読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>"
    "<br> 【手順その１】<br>アプリを再起動してください。<br>"
    "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
    "端末の電源を再起動し、アプリを起動してください。<br>";

std::string remaining(std::uint64_t freeBytes) {
    return "<br>残容量：" + Str::numberFormat(static_cast<double>(freeBytes)) + " byte";
}

}  // namespace

std::string lowSpace(std::uint64_t freeBytes) {
    return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です" + remaining(freeBytes);
}

std::string masterUnreadable(int code) {
    return fmt::format("<br> エラーコード：{}\u3000マスターデータ{}", code, RESTART_STEPS);
}

std::string saveUnreadable(int code, const files::Path& backup) {
    // Adds a third step to the two in RESTART_STEPS. The date tells the player from which point on
    // progress would be lost.
    return fmt::format(
        "<br> エラーコード：{}\u3000\tセーブデータ{}"
        "<br> "
        "【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>バックアップデータを使用します。<"
        "br>"
        "バックアップデータを使用するボタンを押してください。<br>"
        "バックアップは  【{}】 までのデータになります。以降のデータは消失します。<br>"
        "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。",
        code, RESTART_STEPS, fileDateToString(backup));
}

std::string writeFailed(std::uint64_t freeBytes) {
    return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。" +
           remaining(freeBytes);
}

std::string statementFailed(const sql::Error& error) {
    // The error texts are escaped because the panel reads its message as markup, where a "<" in
    // them would start a tag.
    return fmt::format("SQLエラー<br>-------------------<br><br>{}<br>{}<br>{}", error.number(),
                       escapeHtml(error.message()), escapeHtml(error.what()));
}

std::string fileDateToString(const files::Path& file) {
    const auto modified = files::modificationTime(file);
    if (!modified) return "―";
    const std::time_t seconds = std::chrono::system_clock::to_time_t(*modified);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 read as 2000年1月. Numbers are not
    // padded.
    return fmt::format("{}年{}月{}日 {}時{}分{}秒", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace tovaris::storeMessages
