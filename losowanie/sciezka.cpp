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

std::filesystem::path BezSeparatoraNaKoncu(const std::filesystem::path& sciezka) {
    return !sciezka.has_filename() && sciezka.has_relative_path() ? sciezka.parent_path() : sciezka;
}

}  // namespace ligomat
