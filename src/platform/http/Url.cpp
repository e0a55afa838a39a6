/*
 * Resolves and checks addresses with libcurl's own URL parser, so they are read here by the same
 * rules as in a transfer.
 */
#include "platform/http/Url.h"

#include <memory>

#include <curl/curl.h>

namespace tovaris {
namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

UrlHandle newUrl() {
    return {curl_url(), curl_url_cleanup};
}

// Empty if the address has no such part.
std::string partOf(const UrlHandle& url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url.get(), part, &text, 0);
    // libcurl allocates the text, so curl_free must release it once the result is copied.
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

}  // namespace

std::string resolveUrl(const std::string& base, const std::string& reference) {
    const UrlHandle url = newUrl();
    // Setting a relative address on a filled handle resolves it: path "/x/y" with "z" becomes
    // "/x/z".
    for (const std::string* part : {&base, &reference}) {
        if (curl_url_set(url.get(), CURLUPART_URL, part->c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
            return "";
    }
    return partOf(url, CURLUPART_URL);
}

bool isWebAddress(const std::string& url) {
    const UrlHandle parsed = newUrl();
    // The fresh handle has no base, so a relative address fails here.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = partOf(parsed, CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https";
}

}  // namespace tovaris
