// POSIX's text files and paths.
#include "platforma/konwencje_platformy.hpp"

#include <system_error>

#include "losowanie/sciezka.hpp"

namespace ligomat {

KonwencjeSystemu KonwencjePlatformy() {
    return {.koniec_linii_pliku = "\n", .separatory_sciezki = "/"};
}

std::filesystem::path PelnaSciezkaFolderu(const std::filesystem::path& folder) {
    std::error_code blad;
    const std::filesystem::path pelna = std::filesystem::absolute(folder, blad);
    return blad ? folder : BezSeparatoraNaKoncu(pelna.lexically_normal());  // "//x" is "/x" here
}

}  // namespace ligomat
