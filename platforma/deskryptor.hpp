// An open file descriptor that closes itself on every path out of a function.
#pragma once

#include <unistd.h>

#include <cerrno>

namespace ligomat {

class Deskryptor {
public:
    explicit Deskryptor(int fd = -1) : fd_(fd) {}
    ~Deskryptor() { Zamknij(); }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;

    int fd() const { return fd_; }
    // Closes the one held and holds `fd` instead.
    void Przejmij(int fd) {
        Zamknij();
        fd_ = fd;
    }
    // The errno of close, or 0: some file systems report a failed write only here.
    int Zamknij() {
        const int fd = fd_;
        fd_ = -1;
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

private:
    int fd_;
};

}  // namespace ligomat
