/*
 * Appending an empty path ends the full folder path with a separator.
 */
#include "platforma/konwencje_platformy.hpp"

namespace ligomat {

std::filesystem::path PelnyFolderWynikow(const std::filesystem::path& folder) {
    return PelnaSciezkaFolderu(folder) / "";
}

}  // namespace ligomat
