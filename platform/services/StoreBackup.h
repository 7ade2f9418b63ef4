// A copy of the whole preferences store kept aside before something overwrites it.
#pragma once

#include <string>

namespace services {

class StoreBackup {
public:
    virtual ~StoreBackup() = default;

    // Copies the flushed store to a new backup; empty on success, otherwise why it failed.
    virtual std::string BackUp() = 0;
};

}  // namespace services
