// The cloud save's JSON database: raw JSON texts read and written at paths such as "User/<uid>/GameData".
#pragma once

#include <functional>
#include <string>

namespace services {

enum class eCloudRead {
    Value,    // `json` holds the stored text
    NoValue,  // nothing is stored at the path
    Failed,   // no answer, refused, or not allowed
};

struct CloudReadResult {
    eCloudRead result = eCloudRead::Failed;
    std::string json;
    std::string error;  // why it failed, for the developer log
};

class CloudDatabase {
public:
    virtual ~CloudDatabase() = default;

    // Both answer on the main thread in a later frame, never inside the call. A path outside the signed-in
    // user's own fails.
    virtual void Read(std::string path, std::function<void(const CloudReadResult&)> done) = 0;
    virtual void Write(std::string path, std::string json, std::function<void(bool written)> done) = 0;
};

}  // namespace services
