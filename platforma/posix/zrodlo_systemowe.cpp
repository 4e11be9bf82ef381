// The seed's bytes from the kernel: getrandom on Linux, getentropy on the other POSIX systems.
#include "platforma/zrodlo_systemowe.hpp"

#if defined(__linux__)
#include <sys/random.h>
#else
#include <unistd.h>
#endif

#include <cerrno>

namespace ligomat {

int BajtySystemu(void* cel, std::size_t ile) {
#if defined(__linux__)
    // Up to 256 bytes from an initialised pool come whole; a signal can only cut the wait for the
    // pool at boot, and a short count would be the same story.
    const ssize_t przeczytane = ::getrandom(cel, ile, 0);
    if (przeczytane < 0) {
        return errno;
    }
    return static_cast<std::size_t>(przeczytane) == ile ? 0 : EINTR;
#else
    return ::getentropy(cel, ile) == 0 ? 0 : errno;
#endif
}

}  // namespace ligomat
