/*
 * Loads a text file in a scheduled call, so the constructor returns before the file is read. wait
 * does the same read at once if that call is still pending.
 */
#include "system/text/TextLoader.h"

#include "common/MyUtil.h"
#include "platform/Files.h"
#include "platform/Runtime.h"

namespace tovaris {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string withCarriageReturns(std::string_view text) {
    std::string result;
    char previous = 0;
    for (const char letter : text) {
        // The LF of a CR LF pair is skipped and a lone LF becomes CR: "a\r\nb\nc" gives "a\rb\rc".
        if (letter != '\n' || previous != '\r') result += letter == '\n' ? '\r' : letter;
        previous = letter;
    }
    return result;
}

}  // namespace

TextLoader::TextLoader(std::string name)
    : fileName(std::move(name)), request(runtime().after(0, [this] { read(); })) {}

void TextLoader::wait() {
    if (request.connected()) read();
}

void TextLoader::read() {
    // Drops the scheduled call, so that a read made through wait is not followed by a second one.
    request.disconnect();
    std::string text = files::read(runtime().options().installDir / "textfile" / fileName).value_or("");
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    loadText = MyUtil::trim(withCarriageReturns(text));
}

}  // namespace tovaris
