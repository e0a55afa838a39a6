#pragma once

#include <cstdint>
#include <string>

#include "platform/Files.h"
#include "platform/sql/Connection.h"

// What the error panel says. "<br>" is a line break.
namespace tovaris::storeMessages {

inline constexpr const char* MASTER_MISSING = "マスターデータが存在しません";
inline constexpr const char* USE_BACKUP = "バックアップデータを使う";
inline constexpr const char* RESTORED =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr const char* NOT_RESTORED = "バックアップデータから復旧できませんでした。";

std::string lowSpace(std::uint64_t freeBytes);
std::string masterUnreadable(int code);
std::string saveUnreadable(int code, const files::Path& backup);
std::string writeFailed(std::uint64_t freeBytes);
std::string statementFailed(const sql::Error& error);

// When the file was last changed, in local time; a dash when there is no such file.
std::string fileDateToString(const files::Path& file);

}  // namespace tovaris::storeMessages
