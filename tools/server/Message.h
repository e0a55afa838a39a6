#pragma once

#include <map>
#include <string>

namespace tovaris::server {

struct Request {
    bool secure = false;
    std::string method;
    std::string host;
    std::string target;  ///< Path and query exactly as they arrived.
    std::string path;
    std::map<std::string, std::string> fields;  ///< Decoded from the query and from a form body.

    /// The field's value, or the empty text.
    std::string field(const std::string& name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    }
};

struct Reply {
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    int status = 200;
};

}  // namespace tovaris::server
