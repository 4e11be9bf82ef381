// The low-level pieces of writing result files to the disk: the write seam and making the output
// folder.
#pragma once

#include <cstddef>
#include <filesystem>

#include "platforma/deskryptor.hpp"

namespace ligomat {

// The two low-level steps whose failures (a full disk, a device error found on sync) cannot be
// caused on purpose in a test; a test derives from this class to make them fail, or to stop the
// process between two steps of a set.
class OperacjeZapisu {
public:
    virtual ~OperacjeZapisu() = default;
    // As ::write: the count of bytes written, or -1 with errno set (platforma/posix, platforma/windows).
    virtual long Zapisz(Deskryptor::Uchwyt plik, const char* dane, std::size_t ile);
    // As ::fsync: 0, or -1 with errno set.
    virtual int Utrwal(Deskryptor::Uchwyt plik);
    // Called after each step that changes what a kill would leave: each temporary file synced, the
    // record in place, each rename, the record removed.
    virtual void PoKroku() {}
};

// Makes `folder` with its parents unless it is a folder already. Gives 0 or the errno of the
// failure; ENOTDIR when a file stands where a folder should be.
int UtworzFolder(const std::filesystem::path& folder);

}  // namespace ligomat
