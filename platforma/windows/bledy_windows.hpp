// Windows reports a failure as its own code (GetLastError); the rest of the program, and the texts
// that explain a failure to the user, speak errno; reads through a handle answer as ::read does.
#pragma once

#include <cstddef>

namespace ligomat {

// The errno value that tells the user the same story as Windows' `kod`; EIO for a code with no
// closer meaning.
int ErrnoZKoduWindows(unsigned long kod);

// ErrnoZKoduWindows of the calling thread's last error, also left in errno.
int OstatniBladWindows();

// ReadFile as ::read, for CzytajDoGranicy: bytes read, 0 at the end, or -1 with errno set.
long CzytajZUchwytu(void* uchwyt, char* bufor, std::size_t ile);

}  // namespace ligomat
