/*
 * Keeps each save in a parcel that a client reaches with two codes. issueCodes has to come first,
 * because the other steps look the parcel up through find and refuse when savekey and rand_id
 * don't match. store fills the parcel, handOut and compare read it, and discard erases it. A
 * refusal is a normal reply with status 200, so only res_stat tells it from success.
 */
#include "server/TransferDesk.h"

#include <string_view>

#include "platform/http/Form.h"

namespace tovaris::server {
namespace {

Reply refused() {
    return {"res_stat=ng"};
}

Reply accepted(FormFields fields = {}) {
    fields.insert(fields.begin(), {"res_stat", "ok"});
    return {encodeForm(fields)};
}

}  // namespace

Reply TransferDesk::issueCodes(const Request& request) {
    if (request.field("app_id").empty() || request.field("kq_user_id").empty()) return refused();
    const std::string savekey = makeCode(8);
    const Parcel& parcel = parcels_[savekey] = {.randId = makeCode(4)};
    return accepted({{"savekey", savekey}, {"rand_id", parcel.randId}});
}

Reply TransferDesk::store(const Request& request) {
    Parcel* parcel = find(request);
    if (!parcel || request.field("jsonStr").empty()) return refused();
    // A later upload replaces the earlier one. Empty text is refused above because an empty save
    // marks a parcel still waiting for its upload.
    parcel->save = request.field("jsonStr");
    return accepted({{"savekey", request.field("savekey")}, {"rand_id", parcel->randId}});
}

// Leaves the parcel in place, so it can be fetched again until discard erases it.
Reply TransferDesk::handOut(const Request& request) {
    const Parcel* parcel = find(request);
    if (!parcel || parcel->save.empty()) return refused();
    return accepted(
        {{"savekey", request.field("savekey")}, {"rand_id", parcel->randId}, {"jsonStr", parcel->save}});
}

Reply TransferDesk::compare(const Request& request) {
    const Parcel* parcel = find(request);
    return parcel && !parcel->save.empty() && parcel->save == request.field("jsonStr") ? accepted()
                                                                                       : refused();
}

Reply TransferDesk::discard(const Request& request) {
    if (!find(request)) return refused();
    parcels_.erase(request.field("savekey"));
    return accepted();
}

// The pointer leads into the map and holds until that parcel is erased.
TransferDesk::Parcel* TransferDesk::find(const Request& request) {
    const auto found = parcels_.find(request.field("savekey"));
    return found != parcels_.end() && found->second.randId == request.field("rand_id") ? &found->second
                                                                                       : nullptr;
}

std::string TransferDesk::makeCode(int length) {
    // People copy these by hand, so look-alikes (0 and O, 1 and I) are left out.
    constexpr std::string_view CHARACTERS = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    // There are 32 characters, so a draw of 33 gives index 1, the character 3.
    std::string code;
    while (length-- > 0) code += CHARACTERS[random_() % CHARACTERS.size()];
    return code;
}

}  // namespace tovaris::server
