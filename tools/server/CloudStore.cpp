#include "tools/server/CloudStore.h"

#include "tools/server/PostgresCloudStore.h"
#include "tools/server/SqliteCloudStore.h"

namespace server {

namespace {
constexpr std::string_view SQLITE_PREFIX = "sqlite:";
constexpr std::string_view HIDDEN = "***";
constexpr std::string_view PASSWORD_PARAMETER = "password=";
}  // namespace

std::unique_ptr<CloudStore> CloudStore::Open(const std::string& address, std::string& error) {
    if (address.starts_with(SQLITE_PREFIX)) {
        const std::string path = address.substr(SQLITE_PREFIX.size());
        if (path.empty()) {
            error = "sqlite: needs a file, for example sqlite:/var/lib/jingleworks/cloud.sqlite3";
            return nullptr;
        }
        return SqliteCloudStore::Open(path, error);
    }
    if (address.starts_with("postgresql://") || address.starts_with("postgres://")) {
        return PostgresCloudStore::Open(address, error);
    }
    error = "the database must be sqlite:PATH or a postgresql:// address, not '" + Redacted(address) + "'";
    return nullptr;
}

std::string CloudStore::Redacted(const std::string& address) {
    std::string shown = address;
    // scheme://user:password@host...
    const size_t start = shown.find("://");
    const size_t at = start == std::string::npos ? std::string::npos : shown.find('@', start + 3);
    const size_t path = start == std::string::npos ? std::string::npos : shown.find('/', start + 3);
    if (at != std::string::npos && (path == std::string::npos || at < path)) {
        const size_t colon = shown.find(':', start + 3);
        if (colon != std::string::npos && colon < at) {
            shown.replace(colon + 1, at - colon - 1, HIDDEN);
        }
    }
    // ...?password=... among the parameters
    for (size_t key = shown.find(PASSWORD_PARAMETER); key != std::string::npos;
         key = shown.find(PASSWORD_PARAMETER, key + 1)) {
        const size_t value = key + PASSWORD_PARAMETER.size();
        const size_t end = shown.find('&', value);
        shown.replace(value, (end == std::string::npos ? shown.size() : end) - value, HIDDEN);
    }
    return shown;
}

}  // namespace server
