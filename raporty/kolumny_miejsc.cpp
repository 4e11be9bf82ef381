#include "raporty/kolumny_miejsc.hpp"

#include <algorithm>
#include <chrono>

#include "znaki/kodowanie.hpp"

namespace ligomat {
namespace {

constexpr std::string_view odstep_kolumn = "  ";

// The text of `cel` from `od` on, filled with blanks to `szerokosc` characters.
void Dopelnij(std::string& cel, std::size_t od, int szerokosc) {
    const int brakuje = szerokosc - DlugoscZnakow(std::string_view(cel).substr(od));
    if (brakuje > 0) {
        cel.append(static_cast<std::size_t>(brakuje), ' ');
    }
}

}  // namespace

KolumnyMiejsc::KolumnyMiejsc(const MiejscaMeczow& miejsca, const SlowaRaportu& slowa, int szerokosc)
    : slowa_(slowa), szerokosc_(szerokosc) {
    std::string dzien;
    std::size_t bajty_dnia = 0;
    std::size_t bajty_boiska = 0;
    for (const MiejsceMeczu& miejsce : miejsca.mecze) {
        dzien.clear();
        DopiszDzien(dzien, miejsce);
        szerokosc_dnia_ = std::max(szerokosc_dnia_, DlugoscZnakow(dzien));
        bajty_dnia = std::max(bajty_dnia, dzien.size());
        if (miejsce.godzina) {
            szerokosc_godziny_ = std::max(szerokosc_godziny_, DlugoscZnakow(TekstGodziny(*miejsce.godzina)));
        }
        bajty_boiska = std::max(bajty_boiska, miejsce.boisko.size());
    }
    bajtow_ = 3 * odstep_kolumn.size() + bajty_dnia + static_cast<std::size_t>(szerokosc_godziny_) + bajty_boiska;
}

void KolumnyMiejsc::DopiszDzien(std::string& cel, const MiejsceMeczu& miejsce) const {
    if (!miejsce.dzien) {
        return;
    }
    DopiszDzienRaportu(cel, *miejsce.dzien, slowa_);
    if (miejsce.na_inny_dzien) {
        // Played on the weekend's other day: a Saturday's match is one its host asked a Sunday for.
        const bool w_sobote = std::chrono::weekday(*miejsce.dzien) == std::chrono::Saturday;
        cel += ' ';
        cel += w_sobote ? slowa_.zamiast_niedzieli : slowa_.zamiast_soboty;
    }
}

void KolumnyMiejsc::Dopisz(std::string& linia, const MiejsceMeczu& miejsce) const {
    Dopelnij(linia, 0, szerokosc_);
    if (szerokosc_dnia_ > 0) {
        linia += odstep_kolumn;
        const std::size_t od = linia.size();
        DopiszDzien(linia, miejsce);
        Dopelnij(linia, od, szerokosc_dnia_);
    }
    if (szerokosc_godziny_ > 0) {
        linia += szerokosc_dnia_ > 0 ? " " : odstep_kolumn;
        const std::size_t od = linia.size();
        if (miejsce.godzina) {
            linia += TekstGodziny(*miejsce.godzina);
        }
        Dopelnij(linia, od, szerokosc_godziny_);
    }
    linia += odstep_kolumn;
    linia += miejsce.boisko;
    linia.erase(linia.find_last_not_of(' ') + 1);
}

void KolumnyMiejsc::Dodaj(LinieRaportu& linie, std::initializer_list<std::string_view> kawalki,
                          const MiejsceMeczu& miejsce) {
    linia_.clear();
    DopiszZlozone(linia_, kawalki);
    Dopisz(linia_, miejsce);
    linie.push_back(linia_);
}

}  // namespace ligomat
