/*
 * Lays out the day, hour and ground that follow a match in a report line. The constructor passes
 * over the season's matches twice: first for the range of dates, which sizes the table of day
 * texts, then to make each distinct text once and take the column widths from them. Dopisz only
 * looks texts up in those tables, so writing a line formats no date or hour, and Dodaj hands the
 * finished line to a LinieRaportu.
 */
#include "raporty/kolumny_miejsc.hpp"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "znaki/kodowanie.hpp"

namespace ligomat {
namespace {

constexpr std::string_view odstep_kolumn = "  ";

constexpr std::size_t minut_doby = 24 * 60;

// The text of `cel` from `od` on, filled with blanks to `szerokosc` characters.
void Dopelnij(std::string& cel, std::size_t od, int szerokosc) {
    const int brakuje = szerokosc - DlugoscZnakow(std::string_view(cel).substr(od));
    if (brakuje > 0) {
        cel.append(static_cast<std::size_t>(brakuje), ' ');
    }
}

}  // namespace

KolumnyMiejsc::KolumnyMiejsc(const MiejscaMeczow& miejsca, const SlowaRaportu& slowa, int szerokosc)
    : slowa_(slowa), szerokosc_(szerokosc), godziny_(minut_doby) {
    // The season's days from its first to its last, a place for each date's texts.
    std::optional<std::chrono::sys_days> pierwszy;
    std::optional<std::chrono::sys_days> ostatni;
    for (const MiejsceMeczu& miejsce : miejsca.mecze) {
        if (miejsce.dzien) {
            pierwszy = pierwszy ? std::min(*pierwszy, *miejsce.dzien) : *miejsce.dzien;
            ostatni = ostatni ? std::max(*ostatni, *miejsce.dzien) : *miejsce.dzien;
        }
    }
    if (pierwszy) {
        pierwszy_dzien_ = *pierwszy;
        // Both end days count, hence the + 1, and each date has two places: a season from 9 to 10
        // August gets 2 * (1 + 1) = 4, the 10th at 2 plain and at 3 marked. With no dated match
        // dni_ stays empty.
        dni_.resize(2 * (static_cast<std::size_t>((*ostatni - *pierwszy).count()) + 1));
    }
    std::size_t bajty_dnia = 0;
    std::size_t bajty_boiska = 0;
    for (const MiejsceMeczu& miejsce : miejsca.mecze) {
        if (miejsce.dzien) {
            UlozDzien(miejsce);
            const Tekst& dzien = dni_[IndeksDnia(miejsce)];
            szerokosc_dnia_ = std::max(szerokosc_dnia_, dzien.znakow);
            bajty_dnia = std::max(bajty_dnia, dzien.tekst.size());
        }
        if (miejsce.godzina) {
            // Has to run before the unchecked read below: its at() rejects an index outside the
            // day's 1440 minutes.
            UlozGodzine(*miejsce.godzina);
            szerokosc_godziny_ = std::max(szerokosc_godziny_, godziny_[IndeksGodziny(*miejsce.godzina)].znakow);
        }
        bajty_boiska = std::max(bajty_boiska, miejsce.boisko.size());
    }
    bajtow_ = 3 * odstep_kolumn.size() + bajty_dnia + static_cast<std::size_t>(szerokosc_godziny_) + bajty_boiska;
}

std::size_t KolumnyMiejsc::IndeksDnia(const MiejsceMeczu& miejsce) const {
    const auto od_pierwszego = (*miejsce.dzien - pierwszy_dzien_).count();
    // The cast below would turn a negative distance into a huge index. A day past the last one is
    // left to the at() in Zapisany.
    if (od_pierwszego < 0) {
        throw std::out_of_range("dzień spoza sezonu");
    }
    return 2 * static_cast<std::size_t>(od_pierwszego) + (miejsce.na_inny_dzien ? 1 : 0);
}

std::size_t KolumnyMiejsc::IndeksGodziny(Godzina godzina) {
    return static_cast<std::size_t>(godzina.godziny * 60 + godzina.minuty);
}

void KolumnyMiejsc::UlozDzien(const MiejsceMeczu& miejsce) {
    Tekst& dzien = dni_[IndeksDnia(miejsce)];
    if (!dzien.tekst.empty()) {
        return;
    }
    DopiszDzienRaportu(dzien.tekst, *miejsce.dzien, slowa_);
    if (miejsce.na_inny_dzien) {
        // Played on the weekend's other day: a Saturday's match is one its host asked a Sunday for.
        const bool w_sobote = std::chrono::weekday(*miejsce.dzien) == std::chrono::Saturday;
        dzien.tekst += ' ';
        dzien.tekst += w_sobote ? slowa_.zamiast_niedzieli : slowa_.zamiast_soboty;
    }
    dzien.znakow = DlugoscZnakow(dzien.tekst);
}

void KolumnyMiejsc::UlozGodzine(Godzina godzina) {
    Tekst& tekst = godziny_.at(IndeksGodziny(godzina));
    if (tekst.tekst.empty()) {
        tekst.tekst = TekstGodziny(godzina);
        tekst.znakow = DlugoscZnakow(tekst.tekst);
    }
}

// An empty text marks a place no match filled, so a date inside the season's range on which nobody
// plays is refused just like an index past the end.
const KolumnyMiejsc::Tekst& KolumnyMiejsc::Zapisany(const std::vector<Tekst>& teksty, std::size_t indeks) {
    const Tekst& tekst = teksty.at(indeks);
    if (tekst.tekst.empty()) {
        throw std::out_of_range("tekst spoza sezonu");
    }
    return tekst;
}

void KolumnyMiejsc::DopiszKolumne(std::string& cel, const Tekst* tekst, int szerokosc) {
    int znakow = 0;
    if (tekst != nullptr) {
        cel += tekst->tekst;
        znakow = tekst->znakow;
    }
    if (znakow < szerokosc) {
        cel.append(static_cast<std::size_t>(szerokosc - znakow), ' ');
    }
}

void KolumnyMiejsc::Dopisz(std::string& linia, const MiejsceMeczu& miejsce) const {
    // Measured from the first character, so `linia` must hold this match's line alone.
    Dopelnij(linia, 0, szerokosc_);
    if (szerokosc_dnia_ > 0) {
        linia += odstep_kolumn;
        DopiszKolumne(linia, miejsce.dzien ? &Zapisany(dni_, IndeksDnia(miejsce)) : nullptr, szerokosc_dnia_);
    }
    if (szerokosc_godziny_ > 0) {
        // One blank ties the hour to the day; without a day column the hour opens the columns and
        // takes the wider gap.
        linia += szerokosc_dnia_ > 0 ? " " : odstep_kolumn;
        DopiszKolumne(linia, miejsce.godzina ? &Zapisany(godziny_, IndeksGodziny(*miejsce.godzina)) : nullptr,
                      szerokosc_godziny_);
    }
    linia += odstep_kolumn;
    linia += miejsce.boisko;
    // Drops the filling of blank cells and the gap before an empty ground. On a line of blanks
    // alone npos + 1 wraps to 0, which clears it.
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
