// An open file, folder or lock of the system's (a POSIX descriptor, a Windows handle) that closes
// itself on every path out of a function.
#pragma once

#include <cstdint>

namespace ligomat {

class Deskryptor {
public:
#if defined(_WIN32)
    // A HANDLE as an integer, so this header needs no <windows.h>; -1 is INVALID_HANDLE_VALUE.
    using Uchwyt = std::intptr_t;
#else
    using Uchwyt = int;
#endif
    static constexpr Uchwyt brak = -1;

    explicit Deskryptor(Uchwyt uchwyt = brak) : uchwyt_(uchwyt) {}
    ~Deskryptor() {
        Zamknij();
    }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;

    Uchwyt uchwyt() const {
        return uchwyt_;
    }
    bool otwarty() const {
        return uchwyt_ != brak;
    }
    // Closes the one held and holds `uchwyt` instead.
    void Przejmij(Uchwyt uchwyt) {
        Zamknij();
        uchwyt_ = uchwyt;
    }
    // The errno of the close, or 0: some file systems report a failed write only here.
    int Zamknij() {
        const Uchwyt uchwyt = uchwyt_;
        uchwyt_ = brak;
        return uchwyt != brak ? ZamknijUchwyt(uchwyt) : 0;
    }

private:
    // The system's close, with its failure as an errno (platforma/posix, platforma/windows).
    static int ZamknijUchwyt(Uchwyt uchwyt);

    Uchwyt uchwyt_;
};

}  // namespace ligomat
