#include "raporty/zapis_raportu.hpp"

#include "losowanie/sciezka.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/przytoczenie.hpp"

namespace ligomat {
namespace {

// The set's files encoded, or the lines that say why one cannot be. The line of an unknown encoding
// speaks of every file at once; a character the encoding lacks names one file, so a line follows
// that none of the set was saved.
std::optional<std::vector<std::string>> Zakoduj(const std::vector<RaportDoOddania>& raporty, std::string_view liga,
                                                const UstawieniaWyjscia& wyjscie, std::vector<PlikZestawu>& pliki) {
    const std::string& kodowanie = wyjscie.kodowanie_znakow_wynikowe;
    for (const RaportDoOddania& raport : raporty) {
        for (std::size_t f = 0; f < liczba_formatow; ++f) {
            const std::optional<std::string>& tekst = raport.tekst.pliki[f];
            if (!tekst.has_value()) {
                continue;
            }
            auto sciezka = SciezkaWyniku(wyjscie.folder_dla_zapisu_wyniku, liga, raport.nazwa_raportu,
                                         formaty_wynikow[f].rozszerzenie);
            if (!formaty_wynikow[f].w_kodowaniu_wynikowym) {
                pliki.push_back({std::move(sciezka), *tekst});
                continue;
            }
            // The reports end their lines alike everywhere; a file ends them as its system does.
            std::string z_koncami_pliku;
            std::string_view do_zakodowania = *tekst;
            if (wyjscie.koniec_linii_pliku != koniec_linii) {
                z_koncami_pliku = ZamienKonceLinii(*tekst, wyjscie.koniec_linii_pliku);
                do_zakodowania = z_koncami_pliku;
            }
            Zakodowany zakodowany = Koduj(do_zakodowania, kodowanie, *wyjscie.konwerter);
            if (zakodowany.blad == Zakodowany::Blad::nieznane_kodowanie) {
                return std::vector<std::string>{teksty::Wypelnij(teksty::nk_039, {Przytocz(kodowanie)})};
            }
            if (zakodowany.blad == Zakodowany::Blad::znak_poza_kodowaniem) {
                return std::vector<std::string>{
                    teksty::Wypelnij(teksty::nk_038, {TekstSciezki(sciezka), Przytocz(zakodowany.znak), kodowanie}),
                    std::string(teksty::nk_070)};
            }
            pliki.push_back({std::move(sciezka), std::move(zakodowany.bajty)});
        }
    }
    return std::nullopt;
}

}  // namespace

bool OddajRaporty(const std::vector<RaportDoOddania>& raporty, std::vector<PlikFormatuSezonu> sezonu,
                  std::string_view liga, const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki, ZapisWynikow& zapis) {
    for (const RaportDoOddania& raport : raporty) {
        wyniki.DopiszRaport(raport.tekst.panel, raport.tytul);
    }
    std::vector<PlikZestawu> pliki;
    if (const auto blad_kodowania = Zakoduj(raporty, liga, wyjscie, pliki)) {
        wyniki.Dopisz(*blad_kodowania);
        return false;
    }
    // The season's own files are UTF-8 or binary inside: they go into the set as they are.
    for (PlikFormatuSezonu& plik : sezonu) {
        pliki.push_back({SciezkaWyniku(wyjscie.folder_dla_zapisu_wyniku, liga, plik.plik.nazwa_raportu,
                                       formaty_wynikow[plik.format].rozszerzenie),
                         std::move(plik.plik.bajty)});
    }
    if (pliki.empty()) {
        return false;
    }
    const WynikZestawu wynik = zapis.ZapiszZestaw(wyjscie.folder_dla_zapisu_wyniku, pliki, wyjscie.cierpliwosc_blokady);
    if (wynik.folder_zajety) {
        const auto sekundy = std::chrono::duration_cast<std::chrono::seconds>(wyjscie.cierpliwosc_blokady).count();
        wyniki.Dopisz(teksty::Wypelnij(teksty::nk_071, {TekstSciezki(wynik.plik), std::to_string(sekundy)}));
        return false;
    }
    if (wynik.blad != 0) {
        wyniki.Dopisz(KomunikatBleduZapisu(wynik.plik, wynik.blad));
        wyniki.Dopisz(teksty::nk_070);
        return false;
    }
    const std::string ile =
        teksty::Liczebnik(static_cast<long long>(pliki.size()), teksty::nk_083, teksty::nk_084, teksty::nk_085);
    wyniki.DopiszUwage(
        teksty::Wypelnij(teksty::nk_082, {ile, TekstSciezki(zapis.NazwijFolder(wyjscie.folder_dla_zapisu_wyniku))}));
    return true;
}

}  // namespace ligomat
