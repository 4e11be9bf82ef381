// Windows' text files and paths: Notepad and a spreadsheet expect "\r\n"; a path also separates at
// "\" and after a drive's ":", and a network path begins with two separators.
#include "platforma/konwencje_platformy.hpp"

#include <string>
#include <system_error>

#include "losowanie/sciezka.hpp"

namespace ligomat {
namespace {

// A network path, \\serwer\liga\...: whole already, though libstdc++ sees no root name in it
// (absolute() would put the current drive before it) and takes its two separators for a root
// directory (lexically_normal would fold them into one, which names a folder on the current drive).
bool CzySciezkaSieciowa(const std::filesystem::path& sciezka) {
    const std::wstring& tekst = sciezka.native();
    const auto separator = [](wchar_t znak) { return znak == L'\\' || znak == L'/'; };
    return tekst.size() > 2 && separator(tekst[0]) && separator(tekst[1]) && !separator(tekst[2]);
}

// `sciezka` without "." and ".." pieces, in the system's separators; a network path keeps its two.
std::filesystem::path Normalna(const std::filesystem::path& sciezka) {
    if (CzySciezkaSieciowa(sciezka)) {
        return std::filesystem::path(L"\\\\" +
                                     std::filesystem::path(sciezka.native().substr(2)).lexically_normal().native());
    }
    return sciezka.lexically_normal();
}

}  // namespace

KonwencjeSystemu KonwencjePlatformy() {
    return {.koniec_linii_pliku = "\r\n", .separatory_sciezki = "/\\:"};
}

std::filesystem::path PelnaSciezkaFolderu(const std::filesystem::path& folder) {
    std::error_code blad;
    const std::filesystem::path pelna =
        Normalna(CzySciezkaSieciowa(folder) ? folder : std::filesystem::absolute(folder, blad));
    return blad ? folder : BezSeparatoraNaKoncu(pelna);
}

}  // namespace ligomat
