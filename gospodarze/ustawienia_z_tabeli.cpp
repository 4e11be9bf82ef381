/*
 * Turns a table's rows into one settings entry per real team, or into lines of faults.
 * UstawieniaZTabeli reads the head first and stops if it is faulty, since without it no cell has a
 * meaning. CzytnikWierszy then takes the rows one by one, and its Zakoncz, called after the last,
 * finds the teams named twice or not at all. All steps write to one ListaBledow, and a single
 * fault in it withholds the settings.
 */
#include "gospodarze/ustawienia_z_tabeli.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "gospodarze/granice_gospodarzy.hpp"
#include "gospodarze/kolumny_gospodarzy.hpp"
#include "gospodarze/lista_bledow.hpp"
#include "gospodarze/naglowki_tabeli.hpp"
#include "gospodarze/tekst_komorki.hpp"
#include "gospodarze/wartosci_komorek.hpp"
#include "losowanie/ta_sama_druzyna.hpp"
#include "teksty/teksty.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/liczby.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

// The enumerators index the layout's columns and heads and the row's array of cells, so their
// values must stay below the size of kolumny_gospodarzy.
std::size_t Indeks(KolumnaGospodarzy kolumna) {
    return static_cast<std::size_t>(kolumna);
}

// The head row read into the known columns and the columns of the club's own, or its faults.
std::optional<UkladKolumn> CzytajNaglowkiGospodarzy(const WierszPliku& naglowki, ListaBledow& bledy,
                                                    std::vector<PominietaKolumna>& pominiete) {
    UkladKolumn uklad = CzytajNaglowki(naglowki, naglowki_gospodarzy, bledy, pominiete);
    // The team's column is the only one required here; without a column for the day, hour or
    // ground, that setting stays unset for every team.
    if (!uklad.kolumna[Indeks(KolumnaGospodarzy::druzyna)]) {
        bledy.Dodaj(teksty::Wypelnij(teksty::nk_402, {std::to_string(naglowki.numer)}));
    }
    if (!bledy.CzyPusta()) {
        return std::nullopt;
    }
    return uklad;
}

// Reads the rows under the head into `ustawienia`, noting each team's rows.
class CzytnikWierszy {
public:
    // Keeps references to the list, the layout and the faults, so all three must outlive the
    // reader.
    CzytnikWierszy(const ListaDruzyn& druzyny, const UkladKolumn& uklad, ListaBledow& bledy)
        : druzyny_(druzyny), uklad_(uklad), bledy_(bledy) {
        // Where two names give the same key, try_emplace keeps the first index; the later team can
        // then be reached only by its number.
        for (int i = 0; i < druzyny.liczba_prawdziwych(); ++i) {
            indeks_nazwy_.try_emplace(KluczDruzyny(druzyny.nazwa[static_cast<std::size_t>(i)]), i);
        }
        // Sized before any row is read, so a team without a row keeps empty settings and each
        // index from CzytajDruzyne fits.
        ustawienia_.druzyny.resize(static_cast<std::size_t>(druzyny.liczba_prawdziwych()));
        wiersze_druzyn_.resize(ustawienia_.druzyny.size());
    }

    void Czytaj(const WierszPliku& wiersz) {
        // Pointers into the row, valid for this call only; null stands for a blank cell or a
        // column the file does not have.
        std::array<const KomorkaPliku*, kolumny_gospodarzy.size()> komorki{};
        bool inne_wartosci = false;
        for (const KomorkaPliku& komorka : wiersz.komorki) {
            for (const KolumnaGospodarzy kolumna : kolumny_gospodarzy) {
                // A column missing from the head is an empty optional, which equals no cell's
                // number.
                if (uklad_.kolumna[Indeks(kolumna)] == komorka.kolumna) {
                    komorki[Indeks(kolumna)] = &komorka;
                    inne_wartosci = inne_wartosci || kolumna != KolumnaGospodarzy::druzyna;
                }
            }
        }
        // Set before anything below can report, because Blad takes the row's number from here.
        numer_ = wiersz.numer;
        const KomorkaPliku* druzyna = komorki[Indeks(KolumnaGospodarzy::druzyna)];
        if (druzyna == nullptr) {
            if (inne_wartosci) {
                Blad(KolumnaGospodarzy::druzyna, std::string(teksty::nk_406));
            }
            return;  // a row with nothing but the club's own columns is theirs
        }
        // The other cells are read even when the team is not recognised, so one pass reports their
        // faults as well.
        const std::optional<int> indeks = CzytajDruzyne(*druzyna);
        UstawieniaGospodarza ustawienia;
        bool poprawny = true;
        for (const KolumnaGospodarzy kolumna : kolumny_gospodarzy) {
            const KomorkaPliku* komorka = komorki[Indeks(kolumna)];
            if (komorka != nullptr && kolumna != KolumnaGospodarzy::druzyna) {
                // The call stands before && so that it runs after an earlier fault too; the other
                // way round, only the row's first bad cell would be reported.
                poprawny = CzytajKomorke(kolumna, *komorka, ustawienia) && poprawny;
            }
        }
        if (!indeks) {
            return;
        }
        // Noted even when a cell was faulty, so that the team does not count as having no row and
        // a repeated row is still found.
        wiersze_druzyn_[static_cast<std::size_t>(*indeks)].push_back(wiersz.numer);
        if (poprawny) {
            // A later row of the same team overwrites the earlier one; Zakoncz then adds a fault,
            // so the overwritten settings never leave.
            ustawienia_.druzyny[static_cast<std::size_t>(*indeks)] = std::move(ustawienia);
        }
    }

    // The teams named in more than one row; the teams with none.
    UstawieniaGospodarzy Zakoncz() {
        // Going by index keeps bez_wiersza in ascending order.
        for (std::size_t i = 0; i < wiersze_druzyn_.size(); ++i) {
            const std::vector<int>& wiersze = wiersze_druzyn_[i];
            if (wiersze.empty()) {
                ustawienia_.bez_wiersza.push_back(static_cast<int>(i));
            } else if (wiersze.size() > 1) {
                std::vector<std::string> numery;
                for (const int numer : wiersze) {
                    numery.push_back(std::to_string(numer));
                }
                // One line per team with all its rows, whether they gave it by name or by number:
                // rows 4 and 9 are listed together.
                bledy_.Dodaj(teksty::Wypelnij(teksty::nk_414, {druzyny_.nazwa[i], WyliczenieWLinii(numery)}));
            }
        }
        // Moves the settings out, so Zakoncz is called once and no row may follow it.
        return std::move(ustawienia_);
    }

private:
    // The column is dereferenced untested: callers pass either a column in which the row has a
    // cell or the team's column, which the head must have.
    void Blad(KolumnaGospodarzy kolumna, std::string opis) {
        const std::size_t i = Indeks(kolumna);
        bledy_.Dodaj(teksty::Wypelnij(teksty::nk_400, {std::to_string(numer_), LiteraKolumny(*uklad_.kolumna[i]),
                                                       Przytocz(uklad_.naglowek[i]), std::move(opis)}));
    }

    // A cell of a value that is no text at all, or text with a control character, is a fault in
    // every column; a ground may span lines.
    bool CzyTekstowa(KolumnaGospodarzy kolumna, const KomorkaPliku& komorka) {
        if (std::optional<std::string> blad = BladTekstuKomorki(komorka, kolumna == KolumnaGospodarzy::boisko)) {
            Blad(kolumna, std::move(*blad));
            return false;
        }
        return true;
    }

    // Gives the team's index from 0, or none once a fault is noted.
    std::optional<int> CzytajDruzyne(const KomorkaPliku& komorka) {
        if (!CzyTekstowa(KolumnaGospodarzy::druzyna, komorka)) {
            return std::nullopt;
        }
        // A name before a number: a team may be called "1".
        if (const auto nazwa = indeks_nazwy_.find(KluczDruzyny(komorka.tekst)); nazwa != indeks_nazwy_.end()) {
            return nazwa->second;
        }
        const std::string liczba_druzyn = std::to_string(druzyny_.liczba_prawdziwych());
        const LiczbaCalkowita numer = CzytajLiczbe(komorka.tekst);
        if (numer.rodzaj == LiczbaCalkowita::Rodzaj::nie_liczba) {
            Blad(KolumnaGospodarzy::druzyna,
                 teksty::Wypelnij(teksty::nk_404, {Przytocz(BezBialychWokol(komorka.tekst)), liczba_druzyn}));
            return std::nullopt;
        }
        // In a list of 12 teams "0" and "13" are refused here, while "12" gives index 11.
        if (numer.rodzaj == LiczbaCalkowita::Rodzaj::poza_zakresem || numer.wartosc < 1 ||
            numer.wartosc > druzyny_.liczba_prawdziwych()) {
            Blad(KolumnaGospodarzy::druzyna,
                 teksty::Wypelnij(teksty::nk_405, {Przytocz(BezBialychWokol(komorka.tekst)), liczba_druzyn}));
            return std::nullopt;
        }
        return numer.wartosc - 1;
    }

    // Fills the one field its column stands for. False means a fault was noted; the field may be
    // set even then, and Czytaj drops the whole entry.
    bool CzytajKomorke(KolumnaGospodarzy kolumna, const KomorkaPliku& komorka, UstawieniaGospodarza& ustawienia) {
        if (!CzyTekstowa(kolumna, komorka)) {
            return false;
        }
        const std::string cytat = Przytocz(BezBialychWokol(komorka.tekst));
        switch (kolumna) {
            case KolumnaGospodarzy::druzyna:
                break;
            case KolumnaGospodarzy::dzien: {
                // The day goes through the same key as team names, so spellings which that key
                // makes equal are taken alike.
                const std::string klucz = KluczDruzyny(komorka.tekst);
                if (klucz == teksty::nh_086) {
                    ustawienia.dzien = DzienGospodarza::sobota;
                } else if (klucz == teksty::nh_087) {
                    ustawienia.dzien = DzienGospodarza::niedziela;
                } else if (klucz == teksty::nk_124 || klucz == "piatek") {
                    Blad(kolumna, std::string(teksty::nk_408));
                    return false;
                } else {
                    Blad(kolumna, teksty::Wypelnij(teksty::nk_407, {cytat}));
                    return false;
                }
                break;
            }
            case KolumnaGospodarzy::godzina:
                // The whole cell is passed, not just its text, so that its kind is at hand too.
                ustawienia.godzina = GodzinaZKomorki(komorka);
                if (!ustawienia.godzina) {
                    Blad(kolumna, teksty::Wypelnij(teksty::nk_409, {cytat}));
                    return false;
                }
                break;
            case KolumnaGospodarzy::boisko:
                ustawienia.boisko = JednaLinia(komorka.tekst);
                // Measured after the lines are joined, so the added commas and blanks count; a
                // ground of exactly the bound passes.
                if (const int znakow = DlugoscZnakow(ustawienia.boisko); znakow > granice::maks_znakow_boiska) {
                    Blad(kolumna, teksty::Wypelnij(teksty::nk_410, {std::to_string(znakow),
                                                                    std::to_string(granice::maks_znakow_boiska)}));
                    return false;
                }
                break;
        }
        return true;
    }

    // An address typed on several lines of a cell becomes one line, its lines joined by ", " (by a
    // blank where a line already ends with a comma); a tab is a blank.
    static std::string JednaLinia(std::string_view tekst) {
        std::string wynik;
        std::size_t poczatek = 0;
        // Position size() is still a valid start and gives an empty last line; the step past it
        // ends the loop, so an empty text takes one pass.
        while (poczatek <= tekst.size()) {
            // Between "\r" and "\n" lies an empty line, which is dropped below, so a Windows line
            // break adds no second separator.
            std::size_t koniec = tekst.find_first_of("\r\n", poczatek);
            if (koniec == std::string_view::npos) {
                koniec = tekst.size();
            }
            std::string linia = BezBialychWokol(tekst.substr(poczatek, koniec - poczatek));
            std::replace(linia.begin(), linia.end(), '\t', ' ');
            if (!linia.empty()) {
                if (!wynik.empty()) {
                    // "Orlik,", "ul. Polna 3" and "Lublin" on three lines become "Orlik, ul. Polna
                    // 3, Lublin".
                    wynik += wynik.back() == ',' ? " " : ", ";
                }
                wynik += linia;
            }
            poczatek = koniec + 1;
        }
        return wynik;
    }

    const ListaDruzyn& druzyny_;
    const UkladKolumn& uklad_;
    ListaBledow& bledy_;
    std::map<std::string, int, std::less<>> indeks_nazwy_;
    UstawieniaGospodarzy ustawienia_;
    // For each team the numbers of its rows, in the order read.
    std::vector<std::vector<int>> wiersze_druzyn_;
    int numer_ = 0;
};

}  // namespace

WynikOdczytuGospodarzy UstawieniaZTabeli(const TabelaPliku& tabela, const ListaDruzyn& druzyny) {
    ListaBledow bledy;
    // Tested first because front() below needs at least one row.
    if (tabela.wiersze.empty()) {
        bledy.Dodaj(std::string(teksty::nk_401));
        return {std::nullopt, bledy.Linie()};
    }
    std::vector<PominietaKolumna> pominiete;
    const std::optional<UkladKolumn> uklad = CzytajNaglowkiGospodarzy(tabela.wiersze.front(), bledy, pominiete);
    if (!uklad) {
        return {std::nullopt, bledy.Linie()};
    }
    CzytnikWierszy czytnik(druzyny, *uklad, bledy);
    // Row 0 is the head, already read. A table with a head alone is no fault: every team ends up
    // in bez_wiersza.
    for (std::size_t w = 1; w < tabela.wiersze.size(); ++w) {
        czytnik.Czytaj(tabela.wiersze[w]);
    }
    // Has to come before the test of the faults, as it can add some itself.
    UstawieniaGospodarzy ustawienia = czytnik.Zakoncz();
    if (!bledy.CzyPusta()) {
        return {std::nullopt, bledy.Linie()};
    }
    // Done only for a table without faults, since a refused one returns no skipped columns.
    DodajKolumnyBezNaglowka(tabela, pominiete);
    ustawienia.pominiete_kolumny = std::move(pominiete);
    return {std::move(ustawienia), {}};
}

}  // namespace ligomat
