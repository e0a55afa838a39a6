#pragma once

#include <map>
#include <random>
#include <string>

#include "server/Message.h"

namespace tovaris::server {

/// Keeps uploaded saves, in memory, until they are picked up or withdrawn.
class TransferDesk {
public:
    Reply issueCodes(const Request& request);
    Reply store(const Request& request);
    Reply handOut(const Request& request);
    Reply compare(const Request& request);
    Reply discard(const Request& request);

private:
    struct Parcel {
        std::string randId;
        std::string save;  ///< Base64; empty until the upload has arrived.
    };

    Parcel* find(const Request& request);
    std::string makeCode(int length);

    std::map<std::string, Parcel> parcels_;  // By first code.
    std::mt19937 random_;  // Default seed: the same requests get the same codes in every run.
};

}  // namespace tovaris::server
