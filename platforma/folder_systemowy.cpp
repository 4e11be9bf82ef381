#include "platforma/folder_systemowy.hpp"

#include <cerrno>

#include "platforma/operacje_zapisu.hpp"

namespace ligomat {

int FolderSystemowy::Otworz(const std::filesystem::path& folder) {
    for (int proba = 0; proba < 2; ++proba) {
        const int blad = OtworzIstniejacy(folder);
        if (blad != ENOENT || proba == 1) {
            return blad;
        }
        // The output folder was removed while the program ran: make it again, as at start.
        if (const int utworzenie = UtworzFolder(folder); utworzenie != 0) {
            return utworzenie;
        }
    }
    return ENOENT;
}

}  // namespace ligomat
