#pragma once

#include <string>

#include "system/store/BaseSharedObject.h"
#include "system/transfer/MyHTTP.h"

namespace tovaris {

class MySqlLite;

/// Moves the store's database file to or from the API server. Every operation answers exactly once, and fails
/// at once while a request is in flight.
class SaveTransfer {
public:
    using Answer = BaseSharedObject::TransferAnswer;
    using SendAnswer = BaseSharedObject::SendAnswer;

    struct Codes {
        std::string savekey;
        std::string rand_id;
    };

    explicit SaveTransfer(MySqlLite& saveStore);

    void send(const SendAnswer& answer);
    void cancel(const Codes& codes, const Answer& answer);
    /// The save is replaced in one step, and only by a file that has passed every check; a failed receive
    /// leaves it as it was.
    void receive(const Codes& codes, const Answer& answer);

private:
    /// The reply is null unless the server accepted the request.
    void request(const char* path, const FormFields& parameters,
                 const std::function<void(MyHTTP::Record*)>& onReply);

    std::string userId();
    bool storeCodes(const Codes& codes);
    void upload(const Codes& codes, const SendAnswer& answer);

    void confirmDownload(const Codes& codes, const std::string& base64, const Answer& answer);
    bool downloadHolds(const std::string& savekey) const;
    void finishReceive(bool confirmed, const Codes& codes, const Answer& answer);

    MySqlLite& store;
    MyHTTP http;
};

}  // namespace tovaris
