// What a writer killed in the middle of a set leaves in the output folder, dealt with by the next
// writer (and at start): a set whose intent was recorded is finished, temporary files without a
// record are removed. After it the folder holds every old file of a set or every new one.
#pragma once

#include <filesystem>

#include "platforma/folder_systemowy.hpp"

namespace ligomat {

// Works in the open `folder`. For each record of a process that no longer runs (or of this
// one, when `blokada_nasza` says the folder's lock is held, so no write of ours is under way), renames
// the temporary files still present over their result files, makes the renames last and removes the record;
// a record that cannot be used stays with its temporary files (platforma/zamiar_zestawu.cpp). Then
// removes the temporary files of processes that no longer run and left no record.
void DokonczPrzerwaneZestawy(FolderSystemowy& folder, bool blokada_nasza);

// The same for `folder` by its path, under the folder's lock when it is free at once; a folder that
// another window is writing into is left to that window, which does this itself.
void DokonczPrzerwaneZestawy(const std::filesystem::path& folder);

}  // namespace ligomat
