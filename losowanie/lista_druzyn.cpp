#include "losowanie/lista_druzyn.hpp"

#include <optional>

#include "losowanie/powod_bledu_pliku.hpp"
#include "teksty/teksty.hpp"
#include "znaki/granice.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/podpowiedz_kodowania.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

// The first control character of a line: none of them is text, and a NUL written into a result
// file breaks the file.
std::optional<char32_t> ZnakSterujacy(std::string_view linia) {
    for (const char32_t znak : NaZnaki(linia)) {
        if (CzyZnakSterujacy(znak)) {
            return znak;
        }
    }
    return std::nullopt;
}

// "0000": the code point as the reason shows it, four hexadecimal digits.
std::string KodZnaku(char32_t znak) {
    constexpr char cyfry[] = "0123456789ABCDEF";
    std::string kod;
    for (int przesuniecie = 12; przesuniecie >= 0; przesuniecie -= 4) {
        kod += cyfry[(znak >> przesuniecie) & 0xF];
    }
    return kod;
}

// Lines end at LF, CR LF or a lone CR; the last line may lack its end.
std::vector<std::string> PodzielNaLinie(std::string_view tekst) {
    std::vector<std::string> linie;
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == '\n' || tekst[i] == '\r') {
            linie.emplace_back(tekst.substr(poczatek, i - poczatek));
            if (tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') {
                ++i;
            }
            poczatek = i + 1;
        }
    }
    if (poczatek < tekst.size()) {
        linie.emplace_back(tekst.substr(poczatek));
    }
    return linie;
}

WynikWczytania Odmowa(std::string powod) {
    return WynikWczytania{std::nullopt, std::move(powod), std::nullopt};
}

// The hint never changes the reading encoding: it names the radio button and leaves the choice.
std::optional<std::string> PodpowiedzDlaBledu(std::string_view bajty) {
    const KodowanieOferowane* pasujace = KodowanieZPolskimiLiterami(bajty);
    if (pasujace == nullptr) {
        return std::nullopt;
    }
    return teksty::Wypelnij(teksty::nk_080, {std::string(pasujace->etykieta), std::string(teksty::no_010)});
}

std::optional<std::string> OstrzezenieUtf8(std::string_view bajty, std::string_view tekst) {
    if (!CzyWygladaNaUtf8(bajty, tekst)) {
        return std::nullopt;
    }
    const KodowanieOferowane& utf8 = *ZnajdzKodowanieOferowane("utf-8-sig");
    return teksty::Wypelnij(teksty::nk_081, {std::string(utf8.etykieta), std::string(teksty::no_010)});
}

}  // namespace

ListaDruzyn ListaZNazw(std::vector<std::string> nazwy) {
    ListaDruzyn druzyny;
    druzyny.nazwa = std::move(nazwy);
    if (druzyny.nazwa.size() % 2 == 1) {
        druzyny.nazwa.emplace_back(teksty::nazwa_pauzy);
        druzyny.nieparzysta_liczba_druzyn = true;
    }
    return druzyny;
}

std::string NazwaLigi(std::string_view plik_z_nazwami, std::string_view separatory) {
    const std::size_t ukosnik = plik_z_nazwami.find_last_of(separatory);
    std::string_view ostatni = ukosnik == std::string_view::npos ? plik_z_nazwami : plik_z_nazwami.substr(ukosnik + 1);
    std::string liga;
    constexpr std::string_view rozszerzenie = ".txt";
    // Removes every occurrence in one left-to-right pass, as a plain replace would: "my.txtfile.txt"
    // gives "myfile", and ".t.txtxt" gives ".txt" (the pieces left behind are not searched again).
    for (std::size_t i = 0; i < ostatni.size();) {
        if (ostatni.substr(i).starts_with(rozszerzenie)) {
            i += rozszerzenie.size();
        } else {
            liga += ostatni[i++];
        }
    }
    return liga;
}

WynikWczytania WczytajNazwy(PlikiDruzyn& pliki, std::string_view plik_z_nazwami, std::string_view kodowanie_znakow,
                            const KonwerterSystemowy& konwerter) {
    const OdczytPliku odczyt = pliki.Czytaj(plik_z_nazwami, granice::maks_bajtow_pliku_druzyn);
    if (odczyt.za_duzy) {
        return Odmowa(teksty::Wypelnij(teksty::nk_066, {std::to_string(granice::maks_bajtow_pliku_druzyn / 1024)}));
    }
    if (odczyt.blad != 0) {
        // The reason for a file whose bytes never arrived: no encoding hint, as none could help.
        return Odmowa(
            teksty::Wypelnij(teksty::nk_060, {std::string(PowodBleduPliku(odczyt.blad, DzialanieNaPliku::odczyt))}));
    }
    return NazwyZBajtow(odczyt.bajty, kodowanie_znakow, konwerter);
}

WynikWczytania NazwyZBajtow(std::string_view bajty, std::string_view kodowanie_znakow,
                            const KonwerterSystemowy& konwerter) {
    const auto tekst = Dekoduj(bajty, kodowanie_znakow, konwerter);
    if (!tekst) {
        WynikWczytania odmowa = Odmowa(std::string(teksty::nk_001));
        odmowa.podpowiedz = PodpowiedzDlaBledu(bajty);
        return odmowa;
    }
    std::vector<std::string> nazwy;
    std::vector<int> wiersze;
    std::size_t wiersz = 0;
    for (auto& linia : PodzielNaLinie(*tekst)) {
        ++wiersz;
        if (CzyPusty(linia)) {
            continue;
        }
        if (const auto znak = ZnakSterujacy(linia)) {
            // Most often a wrong single-byte table over UTF-8 ("ł" gives U+0082 in ISO-8859-2).
            WynikWczytania odmowa = Odmowa(teksty::Wypelnij(teksty::nk_090, {std::to_string(wiersz), KodZnaku(*znak)}));
            odmowa.podpowiedz = PodpowiedzDlaBledu(bajty);
            return odmowa;
        }
        if (DlugoscZnakow(linia) > granice::maks_znakow_nazwy) {
            return Odmowa(teksty::Wypelnij(
                teksty::nk_067,
                {std::to_string(nazwy.size() + 1),
                 teksty::Liczebnik(granice::maks_znakow_nazwy, teksty::nk_328, teksty::nk_329, teksty::nk_330)}));
        }
        nazwy.push_back(std::move(linia));
        wiersze.push_back(static_cast<int>(wiersz));
    }
    ListaDruzyn druzyny = ListaZNazw(std::move(nazwy));
    druzyny.wiersz_pliku = std::move(wiersze);
    return WynikWczytania{std::move(druzyny), "", OstrzezenieUtf8(bajty, *tekst)};
}

std::vector<std::string> ListingDruzyn(std::string_view liga, const ListaDruzyn& druzyny) {
    std::vector<std::string> linie = {"", std::string(liga), ""};
    const std::size_t szerokosc = std::to_string(druzyny.n()).size();
    for (int i = 0; i < druzyny.liczba_prawdziwych(); ++i) {
        std::string numer = std::to_string(i + 1);
        numer.insert(0, szerokosc - numer.size(), ' ');
        linie.push_back(numer + " " + druzyny.nazwa[i]);
    }
    return linie;
}

std::vector<std::string> RaportBleduOdczytu(std::string_view liga, std::string_view powod) {
    return {"", std::string(liga) + ".txt", std::string(powod)};
}

}  // namespace ligomat
