#pragma once

#include <map>
#include <string>
#include <string_view>

#include "system/store/Value.h"

namespace tovaris {

// Keys and their values. Reading never adds a key, because a key that holds none asks for a deletion.
class ValueMap {
public:
    // None when the key is absent.
    const Value& operator[](std::string_view key) const {
        const auto found = entries.find(key);
        return found == entries.end() ? Value::none() : found->second;
    }
    void set(std::string_view key, Value value) { edit(key) = std::move(value); }
    Value& edit(std::string_view key) { return entries[std::string(key)]; }

    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

private:
    std::map<std::string, Value, std::less<>> entries;
};

}  // namespace tovaris
