#include "platforma/pamiec_procesu.hpp"

#include <cstdlib>  // brings __GLIBC__ with the C library's own headers

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ligomat {

void ZachowajPamiecMiedzyLosowaniami() {
#if defined(__GLIBC__)
    // Buffers up to 32 MiB (glibc's largest setting) come from the heap, and up to 256 MiB of freed
    // heap stays with the process; the bounds on one draw keep it far below both.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace ligomat
