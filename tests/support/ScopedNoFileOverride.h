// While alive, the process loses the capabilities that let root ignore permission bits, so a read-only
// directory is read-only for the test whoever runs it. Without those capabilities it does nothing.
#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

class ScopedNoFileOverride {
public:
    ScopedNoFileOverride() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &header, data) != 0 || (data[0].effective == 0 && data[1].effective == 0)) {
            return;
        }
        for (int i = 0; i < 2; ++i) {
            _saved[i][0] = data[i].effective;
            _saved[i][1] = data[i].permitted;
            _saved[i][2] = data[i].inheritable;
            data[i].effective = 0;
        }
        _active = syscall(SYS_capset, &header, data) == 0;
        EXPECT_TRUE(_active) << "cannot drop capabilities";
    }

    ~ScopedNoFileOverride() {
        if (!_active) {
            return;
        }
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        for (int i = 0; i < 2; ++i) {
            data[i].effective = _saved[i][0];
            data[i].permitted = _saved[i][1];
            data[i].inheritable = _saved[i][2];
        }
        EXPECT_EQ(syscall(SYS_capset, &header, data), 0) << "cannot restore capabilities";
    }

    ScopedNoFileOverride(const ScopedNoFileOverride&) = delete;
    ScopedNoFileOverride& operator=(const ScopedNoFileOverride&) = delete;

    bool Active() const { return _active; }

private:
    bool _active = false;
    unsigned _saved[2][3] = {};
};

}  // namespace testsupport
