// Replacing the result files of one draw as one set: every file is written and synced to its own
// temporary file first, and only when all of them succeeded is the intent recorded and are they
// renamed over the old ones. A kill at any instant leaves the old set or, once the record is there,
// the new one, which the next writer finishes (platforma/odzysk_zestawu.hpp). Windows that write into
// one folder take turns through the folder's lock (platforma/folder_systemowy.hpp).
#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

#include "platforma/operacje_zapisu.hpp"
#include "raporty/zapis_wynikow.hpp"

namespace ligomat {

// Writes `pliki` into `folder` as one set. On any failure before the renames (every write, sync and
// the record) no file of the set replaces its old one and no temporary file of this call stays; a
// rename that fails on a failing device leaves the record, for the next writer to finish. Before writing, under the
// lock, it finishes what killed writers left (DokonczPrzerwaneZestawy). A folder that has been removed is made again
// first. A replaced file keeps the permission bits of the file it replaces.
WynikZestawu ZapiszZestaw(const std::filesystem::path& folder, const std::vector<PlikZestawu>& pliki,
                          OperacjeZapisu& operacje, std::chrono::milliseconds cierpliwosc = domyslna_cierpliwosc);

}  // namespace ligomat
