/*
 * Reads the push environment from the app descriptor, subscribes, and passes each token received
 * to the push server. Without an environment no listener is connected, which is why sendToken may
 * read apn_div unchecked.
 */
#include "system/services/KsPushIOS.h"

#include <fmt/format.h>

#include "platform/Runtime.h"
#include "platform/http/Form.h"
#include "platform/http/Http.h"
#include "platform/native/RemoteNotifications.h"

namespace tovaris {
namespace {

bool eraseFirst(std::string& text, std::string_view piece) {
    const size_t at = text.find(piece);
    if (at != std::string::npos) text.erase(at, piece.size());
    return at != std::string::npos;
}

}  // namespace

KsPushIOS::KsPushIOS(std::string appId, std::string clientId, std::string pushDomain)
    : app_id(std::move(appId)),
      client_id(std::move(clientId)),
      domain(std::move(pushDomain)),
      apn_div(environmentOf(runtime().appDescriptor())) {}

std::optional<std::string> KsPushIOS::environmentOf(std::string descriptor) {
    // With the spaces gone, an entry and its comment marks have a single spelling that a plain
    // search can find.
    for (const char* space : {"\n", "\r", "\t", " ", "\u3000"}) {
        while (eraseFirst(descriptor, space)) continue;
    }
    for (const char* environment : {"production", "development"}) {
        const std::string entry = fmt::format("<string>{}</string>", environment);
        // The commented entry contains the text searched for next, so it has to go first. With
        // production commented out and development active, the first round finds nothing and the
        // second returns "development". If both are active, production wins.
        eraseFirst(descriptor, "<!--" + entry + "-->");
        if (descriptor.find(entry) != std::string::npos) return environment;
    }
    return std::nullopt;
}

void KsPushIOS::_regist() {
    auto& subscriber = runtime().service<RemoteNotifications>();
    if (!apn_div || !subscriber.hasSupportedStyles()) return;
    // The listener is connected before subscribing, so that a token which comes at once is not
    // missed.
    tokenListener = subscriber.tokenReceived.connect([this](const std::string& token) { sendToken(token); });
    subscriber.subscribe();
}

void KsPushIOS::sendToken(const std::string& token) {
    const std::string query = encodeForm(
        {{"registration_id", token}, {"app_id", app_id}, {"client_id", client_id}, {"apn_div", *apn_div}});
    request = runtime().service<Http>().send({fmt::format("https://{}/APN/regist.php?{}", domain, query), {}},
                                             [](const HttpResponse&) {});
}

}  // namespace tovaris
