#pragma once

#include "server/Message.h"
#include "server/TransferDesk.h"

namespace tovaris::server {

/// What the API server, the push server and the web site answer when all is well.
class Endpoints {
public:
    Reply answer(const Request& request);

private:
    TransferDesk transfers_;
};

}  // namespace tovaris::server
