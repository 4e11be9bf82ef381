// The seed's bytes from Windows' preferred generator.
#include "platforma/zrodlo_systemowe.hpp"

// windows.h first, for the types bcrypt.h uses.
#include <windows.h>

#include <bcrypt.h>

#include <cerrno>

namespace ligomat {

int BajtySystemu(void* cel, std::size_t ile) {
    const NTSTATUS stan =
        ::BCryptGenRandom(nullptr, static_cast<PUCHAR>(cel), static_cast<ULONG>(ile), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    return stan >= 0 ? 0 : EIO;  // NT_SUCCESS
}

}  // namespace ligomat
