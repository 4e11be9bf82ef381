#include "gospodarze/czytnik_csv.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gospodarze/granice_gospodarzy.hpp"
#include "gospodarze/lista_bledow.hpp"
#include "gospodarze/naglowki_tabeli.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

constexpr std::array<char, 3> separatory = {';', ',', '\t'};
constexpr char cudzyslow = '"';

struct Rekord {
    int wiersz = 0;  // the spreadsheet's row
    std::vector<std::string> pola;
};

// Walks the text record by record with one separator, noting the faults of its quotes.
class Rekordy {
public:
    Rekordy(std::string_view tekst, char separator, ListaBledow& bledy)
        : tekst_(tekst), separator_(separator), bledy_(bledy) {}

    // The next record, or none at the end of the text or after a quote never closed.
    std::optional<Rekord> Nastepny() {
        if (i_ >= tekst_.size() || zatrzymany_) {
            return std::nullopt;
        }
        Rekord rekord;
        rekord.wiersz = ++wiersz_;
        while (true) {
            rekord.pola.emplace_back();
            if (!CzytajPole(rekord.pola.back(), static_cast<int>(rekord.pola.size()) - 1, rekord.wiersz)) {
                zatrzymany_ = true;
                return rekord;
            }
            if (i_ < tekst_.size() && tekst_[i_] == separator_) {
                ++i_;
                continue;
            }
            // The record's end: CR LF, LF, CR, or the end of the text.
            if (i_ < tekst_.size() && tekst_[i_] == '\r') {
                ++i_;
            }
            if (i_ < tekst_.size() && tekst_[i_] == '\n') {
                ++i_;
            }
            return rekord;
        }
    }

private:
    bool KoniecPola(std::size_t j) const {
        return j >= tekst_.size() || tekst_[j] == separator_ || tekst_[j] == '\r' || tekst_[j] == '\n';
    }

    // Reads one field up to its separator or line end; false for a quote never closed.
    bool CzytajPole(std::string& pole, int kolumna, int wiersz) {
        if (i_ >= tekst_.size() || tekst_[i_] != cudzyslow) {
            const std::size_t poczatek = i_;
            while (!KoniecPola(i_)) {
                ++i_;
            }
            pole.assign(tekst_.substr(poczatek, i_ - poczatek));
            return true;
        }
        ++i_;
        while (true) {
            const std::size_t cudzyslow_na = tekst_.find(cudzyslow, i_);
            if (cudzyslow_na == std::string_view::npos) {
                bledy_.Dodaj(teksty::Wypelnij(teksty::nk_416, {std::to_string(wiersz), LiteraKolumny(kolumna)}));
                return false;
            }
            pole.append(tekst_.substr(i_, cudzyslow_na - i_));
            i_ = cudzyslow_na + 1;
            if (i_ < tekst_.size() && tekst_[i_] == cudzyslow) {
                pole += cudzyslow;
                ++i_;
                continue;
            }
            break;
        }
        if (!KoniecPola(i_)) {
            bledy_.Dodaj(teksty::Wypelnij(teksty::nk_417, {std::to_string(wiersz), LiteraKolumny(kolumna)}));
            while (!KoniecPola(i_)) {
                ++i_;
            }
        }
        return true;
    }

    std::string_view tekst_;
    char separator_;
    ListaBledow& bledy_;
    std::size_t i_ = 0;
    int wiersz_ = 0;
    bool zatrzymany_ = false;
};

bool CzyPustyRekord(const Rekord& rekord) {
    for (const std::string& pole : rekord.pola) {
        if (!CzyPustyTekst(pole)) {
            return false;
        }
    }
    return true;
}

// The fields up to the last that is not blank: a spreadsheet pads its rows to the widest.
std::size_t LiczbaPol(const Rekord& rekord) {
    std::size_t liczba = rekord.pola.size();
    while (liczba > 0 && CzyPustyTekst(rekord.pola[liczba - 1])) {
        --liczba;
    }
    return liczba;
}

// The head (the first record that is not blank) as one separator splits it: its row, whether among
// its fields is the kind's main column ("Drużyna"), and into how many. A quote opens a field only at the field's start,
// so each separator may find the head elsewhere.
struct PodzialNaglowka {
    int wiersz = 0;
    bool z_glowna = false;
    std::size_t pol = 0;
};

std::optional<PodzialNaglowka> PodzielNaglowek(std::string_view tekst, char separator, std::string_view glowna) {
    ListaBledow bledy;  // the reading with the chosen separator lists the faults
    Rekordy rekordy(tekst, separator, bledy);
    while (std::optional<Rekord> rekord = rekordy.Nastepny()) {
        if (CzyPustyRekord(*rekord)) {
            continue;
        }
        PodzialNaglowka podzial;
        podzial.wiersz = rekord->wiersz;
        podzial.pol = rekord->pola.size();
        for (const std::string& pole : rekord->pola) {
            podzial.z_glowna = podzial.z_glowna || CzyNaglowek(pole, glowna);
        }
        return podzial;
    }
    return std::nullopt;
}

// The separator of the head, or the faults: no head at all, no main column in it, or a head that
// more than one separator splits into fields among which is the main column.
std::optional<char> Separator(std::string_view tekst, const RodzajTabeli& rodzaj, ListaBledow& bledy) {
    std::vector<PodzialNaglowka> podzialy;
    for (const char separator : separatory) {
        const std::optional<PodzialNaglowka> podzial = PodzielNaglowek(tekst, separator, rodzaj.kolumna_glowna);
        if (!podzial) {
            bledy.Dodaj(std::string(rodzaj.pusty));
            return std::nullopt;
        }
        podzialy.push_back(*podzial);
    }
    std::optional<char> jedyny;
    std::vector<int> wiersze_dzielacych;
    for (std::size_t i = 0; i < separatory.size(); ++i) {
        if (podzialy[i].z_glowna && podzialy[i].pol > 1) {
            jedyny = separatory[i];
            wiersze_dzielacych.push_back(podzialy[i].wiersz);
        }
    }
    if (wiersze_dzielacych.size() > 1) {
        bledy.Dodaj(teksty::Wypelnij(rodzaj.niejednoznaczny_separator, {std::to_string(wiersze_dzielacych.front())}));
        return std::nullopt;
    }
    if (jedyny) {
        return jedyny;
    }
    // A head of the main column alone reads the same with every separator.
    if (podzialy.front().z_glowna) {
        return separatory.front();
    }
    bledy.Dodaj(teksty::Wypelnij(rodzaj.bez_kolumny_glownej_csv, {std::to_string(podzialy.front().wiersz)}));
    return std::nullopt;
}

// "1 pole", "3 pola", "5 pól".
std::string LiczbaPolTekstem(std::size_t liczba) {
    return teksty::Liczebnik(static_cast<long long>(liczba), teksty::nk_436, teksty::nk_437, teksty::nk_438);
}

std::string NazwaSeparatora(char separator) {
    return separator == '\t' ? std::string(teksty::nk_419) : "„" + std::string(1, separator) + "”";
}

}  // namespace

WynikTabeli TabelaZCsv(std::string_view tekst, const RodzajTabeli& rodzaj) {
    ListaBledow bledy;
    const std::optional<char> separator = Separator(tekst, rodzaj, bledy);
    if (!separator) {
        return {std::nullopt, bledy.Linie()};
    }
    TabelaPliku tabela;
    std::size_t pol_naglowka = 0;
    Rekordy rekordy(tekst, *separator, bledy);
    while (std::optional<Rekord> rekord = rekordy.Nastepny()) {
        if (CzyPustyRekord(*rekord)) {
            continue;
        }
        if (tabela.wiersze.empty()) {
            pol_naglowka = rekord->pola.size();
            if (const std::size_t pol = LiczbaPol(*rekord); pol > granice::maks_kolumn_arkusza) {
                ListaBledow za_duzo;
                za_duzo.Dodaj(teksty::Wypelnij(teksty::nk_525, {std::to_string(rekord->wiersz), std::to_string(pol),
                                                                std::to_string(granice::maks_kolumn_arkusza)}));
                return {std::nullopt, za_duzo.Linie()};
            }
        } else if (const std::size_t pol = LiczbaPol(*rekord); pol > pol_naglowka) {
            bledy.Dodaj(
                teksty::Wypelnij(teksty::nk_418, {std::to_string(rekord->wiersz), LiczbaPolTekstem(pol),
                                                  LiczbaPolTekstem(pol_naglowka), NazwaSeparatora(*separator)}));
        }
        if (static_cast<int>(tabela.wiersze.size()) == rodzaj.maks_wierszy) {
            ListaBledow za_duzo;
            za_duzo.Dodaj(teksty::Wypelnij(rodzaj.za_duzo_wierszy, {std::to_string(rodzaj.maks_wierszy)}));
            return {std::nullopt, za_duzo.Linie()};
        }
        WierszPliku wiersz;
        wiersz.numer = rekord->wiersz;
        for (std::size_t k = 0; k < rekord->pola.size(); ++k) {
            if (!CzyPustyTekst(rekord->pola[k])) {
                wiersz.komorki.push_back(
                    {static_cast<int>(k), KomorkaPliku::Rodzaj::tekst, std::move(rekord->pola[k])});
            }
        }
        tabela.wiersze.push_back(std::move(wiersz));
    }
    if (!bledy.CzyPusta()) {
        return {std::nullopt, bledy.Linie()};
    }
    return {std::move(tabela), {}};
}

}  // namespace ligomat
