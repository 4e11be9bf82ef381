// The module's files, held in its own memory (pliki_modulu.cpp answers the C library's calls for
// files): linked into the page's module and its tests alone, which have no other file system.
#pragma once

#include <cstddef>

namespace ligomat {

// The files the module holds now, open or not; an unlinked file that is still open is not counted.
std::size_t LiczbaPlikowModulu();

}  // namespace ligomat
