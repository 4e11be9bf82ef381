#include "zwiazek/ligi_z_tabeli.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gospodarze/lista_bledow.hpp"
#include "gospodarze/naglowki_tabeli.hpp"
#include "gospodarze/plik_tabeli.hpp"
#include "gospodarze/tekst_komorki.hpp"
#include "gospodarze/wartosci_komorek.hpp"
#include "losowanie/sciezka.hpp"
#include "losowanie/ta_sama_druzyna.hpp"
#include "losowanie/wymagania.hpp"
#include "teksty/teksty.hpp"
#include "znaki/granice.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/liczby.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"
#include "zwiazek/kolumny_zwiazku.hpp"

namespace ligomat {
namespace {

using K = KolumnaZwiazku;

std::size_t Indeks(K kolumna) {
    return static_cast<std::size_t>(kolumna);
}

// What Windows refuses in a file's name beside the control characters, a tab among them; a league's
// files are named by the league on every system, so the same association file gives the same files
// everywhere.
constexpr std::string_view znaki_spoza_nazwy_pliku = "<>:\"/\\|?*\t";

// The columns of the calendar that mean nothing without its first date.
constexpr std::array<K, 4> kolumny_kalendarza = {K::bez_meczow, K::dodatkowe_terminy, K::ostatni_termin, K::godzina};

// The head row, or its faults: both columns every league needs must be there.
std::optional<UkladKolumn> CzytajNaglowkiZwiazku(const WierszPliku& naglowki, ListaBledow& bledy,
                                                 std::vector<PominietaKolumna>& pominiete) {
    UkladKolumn uklad = CzytajNaglowki(naglowki, naglowki_zwiazku, bledy, pominiete);
    for (const K kolumna : {K::liga, K::plik_druzyn}) {
        if (!uklad.kolumna[Indeks(kolumna)]) {
            bledy.Dodaj(teksty::Wypelnij(
                teksty::nk_623, {std::to_string(naglowki.numer), std::string(naglowki_zwiazku[Indeks(kolumna)])}));
        }
    }
    if (!bledy.CzyPusta()) {
        return std::nullopt;
    }
    return uklad;
}

// Reads one row into a league, each cell by its column's rule.
class CzytnikLigi {
public:
    CzytnikLigi(const WierszPliku& wiersz, const UkladKolumn& uklad, const std::filesystem::path& folder,
                bool daty_od_1904, ListaBledow& bledy)
        : uklad_(uklad), folder_(folder), daty_od_1904_(daty_od_1904), bledy_(bledy) {
        liga_.wiersz = wiersz.numer;
        liga_.folder_wynikow = folder;
        for (const KomorkaPliku& komorka : wiersz.komorki) {
            for (std::size_t i = 0; i < naglowki_zwiazku.size(); ++i) {
                if (uklad_.kolumna[i] == komorka.kolumna) {
                    komorki_[i] = &komorka;
                }
            }
        }
    }

    // Whether the row holds any known column: a row of the association's own notes does not.
    bool CzyLiga() const {
        for (const KomorkaPliku* komorka : komorki_) {
            if (komorka != nullptr) {
                return true;
            }
        }
        return false;
    }

    // The league's name as the row's lines name it: none when its cell is blank or no text.
    const std::optional<std::string>& Nazwa() const { return nazwa_; }

    // The league, or none with its faults in the lines.
    std::optional<OpisLigi> Czytaj() {
        const KomorkaPliku* liga = Komorka(K::liga);
        if (liga != nullptr && !BladTekstuKomorki(*liga, false)) {
            nazwa_ = BezBialychWokol(liga->tekst);
        }
        liga_.z_kalendarzem = Komorka(K::pierwsza_kolejka) != nullptr;
        bool poprawna = true;
        for (std::size_t i = 0; i < naglowki_zwiazku.size(); ++i) {
            const K kolumna = static_cast<K>(i);
            poprawna = CzytajKolumne(kolumna) && poprawna;
        }
        if (!poprawna) {
            return std::nullopt;
        }
        return std::move(liga_);
    }

private:
    const KomorkaPliku* Komorka(K kolumna) const { return komorki_[Indeks(kolumna)]; }

    // "Wiersz 3 (liga „Klasa A”), kolumna C („Rundy”)": the first "{}" of the cell's lines.
    std::string NazwaKomorki(K kolumna) const {
        const std::size_t i = Indeks(kolumna);
        const std::string wiersz = std::to_string(liga_.wiersz);
        const std::string litera = LiteraKolumny(*uklad_.kolumna[i]);
        const std::string naglowek = Przytocz(uklad_.naglowek[i]);
        return nazwa_ ? teksty::Wypelnij(teksty::nk_600, {wiersz, Przytocz(*nazwa_), litera, naglowek})
                      : teksty::Wypelnij(teksty::nk_601, {wiersz, litera, naglowek});
    }

    bool Blad(K kolumna, std::string_view wzor, std::vector<std::string> reszta) {
        bledy_.Dodaj(teksty::WypelnijDlaPola(NazwaKomorki(kolumna), wzor, std::move(reszta)));
        return false;
    }

    // Whether a reader of the house gave no line for the cell; its line, when it did, is a fault.
    bool BezBledu(std::optional<std::string> linia) {
        if (!linia) {
            return true;
        }
        bledy_.Dodaj(std::move(*linia));
        return false;
    }

    // A blank cell takes its default; any other is text of its column's bound, a logical value only
    // where a spreadsheet's yes or no stands for one, and none of the calendar's without its first date.
    bool CzytajKolumne(K kolumna) {
        const KomorkaPliku* komorka = Komorka(kolumna);
        if (komorka == nullptr) {
            return kolumna == K::liga          ? Blad(K::liga, teksty::nk_603, {})
                   : kolumna == K::plik_druzyn ? Blad(K::plik_druzyn, teksty::nk_606, {})
                                               : true;
        }
        // A blank first date turns the calendar off; a date or hour typed beside it would be lost unseen.
        if (!liga_.z_kalendarzem &&
            std::find(kolumny_kalendarza.begin(), kolumny_kalendarza.end(), kolumna) != kolumny_kalendarza.end()) {
            const std::size_t pierwsza = Indeks(K::pierwsza_kolejka);
            return Blad(kolumna, teksty::nk_613,
                        {Przytocz(uklad_.kolumna[pierwsza] ? uklad_.naglowek[pierwsza] : teksty::nh_106)});
        }
        const bool logiczna = komorka->rodzaj == KomorkaPliku::Rodzaj::logiczna;
        if (!(logiczna && kolumna == K::swieta)) {
            if (std::optional<std::string> blad = BladTekstuKomorki(*komorka, false)) {
                return Blad(kolumna, teksty::nk_602, {std::move(*blad)});
            }
        }
        const std::string tekst = BezBialychWokol(komorka->tekst);
        if (const int znakow = DlugoscZnakow(tekst); znakow > granice::maks_znakow_komorki_zwiazku) {
            return Blad(kolumna, teksty::nk_614,
                        {std::to_string(znakow), std::to_string(granice::maks_znakow_komorki_zwiazku)});
        }
        return CzytajWartosc(kolumna, *komorka, tekst);
    }

    // The cell's value by its column's rule, `tekst` its text without the blanks around it.
    bool CzytajWartosc(K kolumna, const KomorkaPliku& komorka, const std::string& tekst) {
        const bool liczba = komorka.rodzaj == KomorkaPliku::Rodzaj::liczba;
        const std::string pole = NazwaKomorki(kolumna);
        OpisKalendarza& kalendarz = liga_.kalendarz;
        switch (kolumna) {
            case K::liga:
                return CzytajNazwe(tekst);
            case K::plik_druzyn:
                return CzytajSciezke(kolumna, tekst, liga_.plik_druzyn);
            case K::rundy:
                return CzytajCalkowita(kolumna, tekst, granice::maks_rund_zwiazku, teksty::nk_608, liga_.liczba_rund);
            case K::naprzemienni:
            case K::start_u_siebie: {
                if (liczba && CzytajLiczbe(tekst).rodzaj != LiczbaCalkowita::Rodzaj::liczba) {
                    return Blad(kolumna, teksty::nk_612, {Przytocz(tekst)});
                }
                std::string& cel =
                    kolumna == K::naprzemienni ? liga_.teksty_wymagan.naprzemienni : liga_.teksty_wymagan.start_dom;
                cel = tekst;
                return BezBledu(BladListyNumerow(pole, tekst, n_max));
            }
            case K::pary_derbowe:
                if (liczba) {
                    return Blad(kolumna, teksty::nk_612, {Przytocz(tekst)});
                }
                liga_.teksty_wymagan.pary_derbowe = tekst;
                return BezBledu(BladParDerbowych(pole, tekst, n_max));
            case K::pierwsza_kolejka:
                return CzytajDate(kolumna, komorka, tekst, kalendarz.pierwsza_kolejka);
            case K::ostatni_termin:
                return CzytajDate(kolumna, komorka, tekst, kalendarz.ostatni_termin);
            case K::forma:
                return CzytajForme(kolumna, tekst);
            case K::bez_meczow:
                kalendarz.bez_meczow = TekstListyDat(komorka, tekst);
                return BezBledu(BladListyDat(kalendarz.bez_meczow, pole, true));
            case K::dodatkowe_terminy:
                kalendarz.dodatkowe_terminy = TekstListyDat(komorka, tekst);
                return BezBledu(BladListyDat(kalendarz.dodatkowe_terminy, pole, false));
            case K::swieta:
                return CzytajSwieta(kolumna, komorka, tekst);
            case K::godzina: {
                const std::optional<Godzina> godzina = GodzinaZKomorki(komorka);
                if (!godzina) {
                    return Blad(kolumna, teksty::nk_134, {Przytocz(tekst)});
                }
                kalendarz.godzina = TekstGodziny(*godzina);
                return true;
            }
            case K::plik_gospodarzy: {
                std::filesystem::path plik;
                if (!CzytajSciezke(kolumna, tekst, plik)) {
                    return false;
                }
                if (!RodzajPoNazwie(tekst)) {
                    return Blad(kolumna, teksty::nk_615, {Przytocz(tekst)});
                }
                liga_.plik_gospodarzy = std::move(plik);
                return true;
            }
            case K::folder_wynikow:
                return CzytajSciezke(kolumna, tekst, liga_.folder_wynikow);
            case K::czas_meczu:
                return CzytajCalkowita(kolumna, tekst, granice::maks_minut_meczu, teksty::nk_609, liga_.minut_meczu);
        }
        return true;
    }

    bool CzytajNazwe(const std::string& tekst) {
        if (const int znakow = DlugoscZnakow(tekst); znakow > granice::maks_znakow_nazwy) {
            return Blad(K::liga, teksty::nk_604, {std::to_string(znakow), std::to_string(granice::maks_znakow_nazwy)});
        }
        if (const std::size_t znak = tekst.find_first_of(znaki_spoza_nazwy_pliku); znak != std::string::npos) {
            return Blad(K::liga, teksty::nk_605, {Przytocz(std::string_view(tekst).substr(znak, 1))});
        }
        liga_.nazwa = tekst;
        return true;
    }

    bool CzytajSciezke(K kolumna, const std::string& tekst, std::filesystem::path& cel) {
        std::optional<std::filesystem::path> sciezka = SciezkaZFolderu(folder_, tekst);
        if (!sciezka) {
            return Blad(kolumna, teksty::nk_607, {Przytocz(tekst)});
        }
        cel = std::move(*sciezka);
        return true;
    }

    // A whole number from 1 to `najwiekszy`, or the line of `wzor` (the text, the bound).
    bool CzytajCalkowita(K kolumna, const std::string& tekst, int najwiekszy, std::string_view wzor, int& cel) {
        const LiczbaCalkowita liczba = CzytajLiczbe(tekst);
        if (liczba.rodzaj != LiczbaCalkowita::Rodzaj::liczba || liczba.wartosc < 1 || liczba.wartosc > najwiekszy) {
            return Blad(kolumna, wzor, {Przytocz(tekst), std::to_string(najwiekszy)});
        }
        cel = liczba.wartosc;
        return true;
    }

    bool CzytajDate(K kolumna, const KomorkaPliku& komorka, const std::string& tekst, std::string& cel) {
        const std::optional<std::chrono::sys_days> data = DataZKomorki(komorka, daty_od_1904_);
        if (!data) {
            return Blad(kolumna, teksty::nk_111, {Przytocz(tekst), std::string(teksty::no_113)});
        }
        cel = DataPolska(*data);
        return true;
    }

    // A list as typed; a spreadsheet's date, which is a list of that one day, as the calendar writes
    // it, and any other number as the file does, for the list's reader to refuse.
    std::string TekstListyDat(const KomorkaPliku& komorka, const std::string& tekst) const {
        if (komorka.rodzaj == KomorkaPliku::Rodzaj::liczba) {
            if (const std::optional<std::chrono::sys_days> data = DataZKomorki(komorka, daty_od_1904_)) {
                return DataPolska(*data);
            }
        }
        return tekst;
    }

    bool CzytajForme(K kolumna, const std::string& tekst) {
        const std::optional<std::string> klucz = KluczWpisu(tekst);
        const std::pair<std::string_view, FormaTerminu> formy[] = {
            {teksty::nh_115, FormaTerminu::weekend},
            {teksty::nh_086, FormaTerminu::sobota},
            {teksty::nh_087, FormaTerminu::niedziela},
        };
        for (const auto& [slowo, forma] : formy) {
            if (klucz == KluczWpisu(slowo)) {
                liga_.kalendarz.forma = forma;
                return true;
            }
        }
        return Blad(kolumna, teksty::nk_610, {Przytocz(tekst)});
    }

    // "tak" or "nie" in any letter case, or a spreadsheet's logical value (PRAWDA, FAŁSZ), which
    // the table gives as "1" or "0".
    bool CzytajSwieta(K kolumna, const KomorkaPliku& komorka, const std::string& tekst) {
        if (komorka.rodzaj == KomorkaPliku::Rodzaj::logiczna) {
            liga_.kalendarz.pomijaj_swieta = tekst == "1";
            return true;
        }
        const std::optional<std::string> klucz = KluczWpisu(tekst);
        if (klucz != KluczWpisu(teksty::nh_116) && klucz != KluczWpisu(teksty::nh_117)) {
            return Blad(kolumna, teksty::nk_611, {Przytocz(tekst)});
        }
        liga_.kalendarz.pomijaj_swieta = klucz == KluczWpisu(teksty::nh_116);
        return true;
    }

    const UkladKolumn& uklad_;
    const std::filesystem::path& folder_;
    bool daty_od_1904_;
    ListaBledow& bledy_;
    std::array<const KomorkaPliku*, naglowki_zwiazku.size()> komorki_{};
    std::optional<std::string> nazwa_;
    OpisLigi liga_;
};

// The leagues named alike (letter case and blanks around aside), each group in its rows.
void SprawdzNazwy(const std::vector<std::pair<int, std::string>>& nazwy, ListaBledow& bledy) {
    std::vector<std::string> klucze;
    for (const auto& [wiersz, nazwa] : nazwy) {
        klucze.push_back(KluczDruzyny(nazwa));
    }
    for (const std::vector<int>& grupa : PowtorzoneKlucze(klucze)) {
        std::vector<std::string> wiersze;
        for (const int i : grupa) {
            wiersze.push_back(std::to_string(nazwy[static_cast<std::size_t>(i)].first));
        }
        bledy.Dodaj(teksty::Wypelnij(teksty::nk_616, {Przytocz(nazwy[static_cast<std::size_t>(grupa.front())].second),
                                                      WyliczenieWLinii(wiersze)}));
    }
}

std::string Lig(long long liczba) {
    return teksty::Liczebnik(liczba, teksty::nk_618, teksty::nk_619, teksty::nk_620);
}

}  // namespace

WynikOdczytuZwiazku LigiZTabeli(const TabelaPliku& tabela, const std::filesystem::path& folder) {
    ListaBledow bledy;
    if (tabela.wiersze.empty()) {
        bledy.Dodaj(std::string(teksty::nk_622));
        return {std::nullopt, {}, bledy.Linie()};
    }
    OpisZwiazku opis;
    const std::optional<UkladKolumn> uklad =
        CzytajNaglowkiZwiazku(tabela.wiersze.front(), bledy, opis.pominiete_kolumny);
    if (!uklad) {
        return {std::nullopt, {}, bledy.Linie()};
    }
    std::vector<std::pair<int, std::string>> nazwy;
    int lig = 0;
    for (std::size_t w = 1; w < tabela.wiersze.size(); ++w) {
        CzytnikLigi czytnik(tabela.wiersze[w], *uklad, folder, tabela.daty_od_1904, bledy);
        if (!czytnik.CzyLiga()) {
            continue;
        }
        ++lig;
        std::optional<OpisLigi> liga = czytnik.Czytaj();
        if (czytnik.Nazwa() && !czytnik.Nazwa()->empty()) {
            nazwy.emplace_back(tabela.wiersze[w].numer, *czytnik.Nazwa());
        }
        if (liga) {
            opis.ligi.push_back(std::move(*liga));
        }
    }
    SprawdzNazwy(nazwy, bledy);
    if (lig == 0) {
        bledy.Dodaj(std::string(teksty::nk_621));
    } else if (lig > granice::maks_lig_zwiazku) {
        bledy.Dodaj(teksty::Wypelnij(teksty::nk_617, {Lig(lig), Lig(granice::maks_lig_zwiazku)}));
    }
    if (!bledy.CzyPusta()) {
        return {std::nullopt, {}, bledy.Linie()};
    }
    DodajKolumnyBezNaglowka(tabela, opis.pominiete_kolumny);
    std::vector<std::string> uwagi;
    if (!opis.pominiete_kolumny.empty()) {
        uwagi.push_back(LiniaPominietychKolumn(opis.pominiete_kolumny));
    }
    return {std::move(opis), std::move(uwagi), {}};
}

}  // namespace ligomat
