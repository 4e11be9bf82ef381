/*
 * Turns an address setting into either an untouched web address or a full file path, opening
 * nothing itself.
 */
#include "ui/kontroler/przegladarka.hpp"

#include "losowanie/sciezka.hpp"

namespace ligomat {

AdresDoOtwarcia RozwiazAdres(std::string_view adres, const std::filesystem::path& folder_programu) {
    if (adres.find("://") != std::string_view::npos) {
        return {false, std::string(adres)};
    }
    const std::filesystem::path plik = SciezkaZTekstu(adres);
    const std::filesystem::path folder_danych = folder_programu / ".." / "share" / "ligomat";
    const std::filesystem::path pelna = plik.is_absolute() ? plik : folder_danych / plik;
    // Folds ".." textually, without consulting the disk: /opt/x/bin and pomoc.html give
    // /opt/x/share/ligomat/pomoc.html, whether or not it exists.
    return {true, TekstSciezki(pelna.lexically_normal())};
}

}  // namespace ligomat
