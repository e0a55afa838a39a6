#pragma once

#include <functional>
#include <string>

#include "system/store/ValueMap.h"

namespace tovaris {

// The contract of the key-value store. By itself it keeps `data` in memory and saves nothing.
//
//     so->data.set("install", 1);
//     so->flush();
//     if (so->data["install"].toInt() == 1) ...
class BaseSharedObject {
public:
    // The answers of a transfer: 1 for success, 0 for failure.
    using TransferAnswer = std::function<void(int result)>;
    using SendAnswer =
        std::function<void(int result, const std::string& savekey, const std::string& rand_id)>;

    virtual ~BaseSharedObject() = default;

    // Writes what changed in `data`. Setting a key to none deletes it.
    virtual bool flush() { return false; }

    virtual void sendSaveCan(const std::string& /*savekey*/, const std::string& /*rand_id*/,
                             const TransferAnswer& /*answer*/) {}
    virtual void sendSaveData(const SendAnswer& /*answer*/) {}
    virtual void getSaveData(const std::string& /*savekey*/, const std::string& /*rand_id*/,
                             const TransferAnswer& /*answer*/) {}

    // Copies the saved data to its backup, if anything was written since the last copy.
    virtual void backupEXE() {}
    // Called by a reader that found its saved data damaged: nothing more is written, and the player is told.
    virtual void reportUnreadableSave() {}

    ValueMap data;
    // An import has replaced the saved data: nothing more is written until the app starts again.
    bool torikomiSaikidou = false;
};

}  // namespace tovaris
