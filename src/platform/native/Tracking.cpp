/*
 * Keeps the player's tracking answer in a small file in the data folder and derives both the
 * authorisation and the advertising identifier from it. requestAuthorisation writes the file, and
 * authorisation reads it afresh at each call.
 */
#include "platform/native/Tracking.h"

#include "platform/Files.h"
#include "platform/Runtime.h"

namespace tovaris {
namespace {

constexpr std::string_view ALLOWED = "allowed";
constexpr std::string_view DENIED = "denied";

files::Path answerFile(const Runtime& runtime) {
    return runtime.options().dataDir / "device" / "tracking";
}

}  // namespace

bool Tracking::isSupported() const {
    return runtime_.device().kind != DeviceKind::desktop;
}

// Android is authorised without a question. Elsewhere a missing file means not asked yet, and
// content other than ALLOWED counts as denied.
TrackingAuthorisation Tracking::authorisation() const {
    if (runtime_.device().kind == DeviceKind::android) return TrackingAuthorisation::authorised;
    const auto answer = files::read(answerFile(runtime_));
    if (!answer) return TrackingAuthorisation::notDetermined;
    return *answer == ALLOWED ? TrackingAuthorisation::authorised : TrackingAuthorisation::denied;
}

void Tracking::requestAuthorisation() {
    alert_.ask("“Tovaris”に\nトラッキングを許可しますか？",
               "あなたに合った広告を\n表示するために使われます。", [this](bool allowed) {
                   // The file is written before the signal, so a listener that calls authorisation
                   // reads the new answer.
                   files::write(answerFile(runtime_), allowed ? ALLOWED : DENIED, files::Durability::Cached);
                   authorisationChanged.emit();
               });
}

Connection Tracking::requestIdentifier(std::function<void(std::optional<AdvertisingId>)> answer) {
    std::optional<AdvertisingId> id;
    if (isSupported() && hasIdentifier) {
        // A question still unanswered limits the identifier just as a refusal does. The result is
        // settled here, so an answer given during the delay does not change it.
        const bool limited = authorisation() != TrackingAuthorisation::authorised;
        id = {limited ? "00000000-0000-0000-0000-000000000000" : "70BA2150-0000-4000-8000-000000000177",
              limited};
    }
    return runtime_.after(1, [answer = std::move(answer), id] { answer(id); });
}

}  // namespace tovaris
