#include "losowanie/sciezka.hpp"

namespace ligomat {

// Through char8_t, so the text is taken as UTF-8 whatever the system's narrow encoding is.
std::filesystem::path SciezkaZTekstu(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string TekstSciezki(const std::filesystem::path& sciezka) {
    const std::u8string utf8 = sciezka.u8string();
    return std::string(utf8.begin(), utf8.end());
}

namespace {

// "\\serwer\ligi" or "//serwer/ligi": whole, though libstdc++ on Windows sees a root directory without
// a drive in it. On POSIX, where both separators are "/", the path is absolute anyway.
bool CzySciezkaSieciowa(std::string_view utf8) {
    const auto separator = [](char znak) {
        return znak == '/' || znak == static_cast<char>(std::filesystem::path::preferred_separator);
    };
    return utf8.size() > 2 && separator(utf8[0]) && separator(utf8[1]) && !separator(utf8[2]);
}

}  // namespace

std::optional<std::filesystem::path> SciezkaZFolderu(const std::filesystem::path& folder, std::string_view utf8) {
    const std::filesystem::path sciezka = SciezkaZTekstu(utf8);
    if (sciezka.is_absolute() || CzySciezkaSieciowa(utf8)) {
        return sciezka;
    }
    if (sciezka.has_root_name() || sciezka.has_root_directory()) {
        return std::nullopt;
    }
    return folder / sciezka;
}

std::filesystem::path BezSeparatoraNaKoncu(const std::filesystem::path& sciezka) {
    return !sciezka.has_filename() && sciezka.has_relative_path() ? sciezka.parent_path() : sciezka;
}

}  // namespace ligomat
