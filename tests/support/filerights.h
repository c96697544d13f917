#pragma once

#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace gridcraft::testing {

// While it lives, this thread obeys the permission bits of files and folders even as root, as an
// ordinary user would: the rights to override them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) leave
// its effective set, and come back afterwards from the permitted set. The system's access()
// check, which Qt asks before it writes over a file (QSaveFile) and which for root takes the
// permitted set instead, is held to the effective set too (SECBIT_NO_SETUID_FIXUP) while it
// lives. For anyone else it changes nothing.
class ObeyPermissions {
public:
    ObeyPermissions() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        const int bits = prctl(PR_GET_SECUREBITS);
        if (bits >= 0 && !(bits & SECBIT_NO_SETUID_FIXUP) &&
            prctl(PR_SET_SECUREBITS, static_cast<unsigned long>(bits | SECBIT_NO_SETUID_FIXUP)) == 0)
            savedBits_ = bits;
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ObeyPermissions() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
        if (savedBits_ >= 0) prctl(PR_SET_SECUREBITS, static_cast<unsigned long>(savedBits_));
    }
    ObeyPermissions(const ObeyPermissions&) = delete;
    ObeyPermissions& operator=(const ObeyPermissions&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
    int savedBits_ = -1;
};

}  // namespace gridcraft::testing
