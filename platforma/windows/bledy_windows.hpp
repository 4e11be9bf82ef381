// Windows reports a failure as its own code (GetLastError); the rest of the program, and the texts
// that explain a failure to the user, speak errno.
#pragma once

namespace ligomat {

// The errno value that tells the user the same story as Windows' `kod`; EIO for a code with no
// closer meaning.
int ErrnoZKoduWindows(unsigned long kod);

// ErrnoZKoduWindows of the calling thread's last error, also left in errno.
int OstatniBladWindows();

}  // namespace ligomat
