#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace gridcraft::testing {

// While it lives, this thread obeys the permission bits of files and folders even as root: the
// rights to override them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) leave its effective set, and
// come back afterwards from the permitted set. For anyone else it changes nothing.
class ObeyPermissions {
public:
    ObeyPermissions() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ObeyPermissions() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
    }
    ObeyPermissions(const ObeyPermissions&) = delete;
    ObeyPermissions& operator=(const ObeyPermissions&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

}  // namespace gridcraft::testing
