#include "platforma/operacje_zapisu.hpp"

#include <cerrno>
#include <system_error>

namespace ligomat {
namespace {

// "a/b/" names the folder "a/b"; the closing separator would only confuse the checks below.
std::filesystem::path BezSeparatoraNaKoncu(const std::filesystem::path& folder) {
    if (!folder.empty() && !folder.has_filename()) {
        return folder.parent_path();
    }
    return folder;
}

}  // namespace

int UtworzFolder(const std::filesystem::path& folder) {
    const std::filesystem::path sciezka = BezSeparatoraNaKoncu(folder);
    std::error_code blad;
    if (std::filesystem::is_directory(sciezka, blad)) {
        return 0;
    }
    if (std::filesystem::exists(sciezka, blad)) {
        return ENOTDIR;
    }
    if (std::filesystem::is_symlink(sciezka, blad)) {
        return ENOLINK;  // the link stays: it is the user's, and its target may come back
    }
    std::filesystem::create_directories(sciezka, blad);
    if (blad) {
        // A file on the way ("a" in "a/b") makes mkdir fail with EEXIST or ENOTDIR: the same story.
        return blad.value() == EEXIST ? ENOTDIR : blad.value();
    }
    return 0;
}

}  // namespace ligomat
