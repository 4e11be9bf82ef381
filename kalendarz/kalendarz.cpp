/*
 * Lays out the season's terms from the texts the organiser typed, or collects the lines that
 * refuse them. UlozKalendarz reads the inputs into one Wejscie, builds Dni from the days without
 * matches, and has the inputs checked; only when no line comes back does Terminy walk the weeks.
 * That order matters, because Terminy relies on a first date that fits the form and on extra dates
 * that are in bounds, free and not repeated. Dni serves both the checks and the walk, and keeps
 * the holidays of the last year asked about.
 */
#include "kalendarz/kalendarz.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <utility>

#include "kalendarz/swieta.hpp"
#include "teksty/teksty.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

// Where the search for free days ends when no last date bounds it.
const sys_days koniec_poszukiwan{year{najpozniejszy_rok} / December / 31};

// Two dates of four-digit years are joined by one "-" and hold at most two each ("2025-11-22"), so
// a piece with more cannot be a range; the bound keeps trying every split cheap.
constexpr std::size_t najwiecej_kresek_zakresu = 5;

// Both ends belong to the range. CzytajKawalek may return one with its ends reversed; CzytajListe
// refuses those.
struct Przerwa {
    sys_days od;
    sys_days do_;
};

// A piece of a list: a date, a range of two, or neither. A range is read at the one "-" that leaves
// a date on each side; ISO dates hold "-" too, but their four-digit years leave only one such split.
std::optional<Przerwa> CzytajKawalek(std::string_view kawalek) {
    const std::string tekst = ZwyklymiMyslnikami(kawalek);
    if (const auto dzien = CzytajDate(tekst)) {
        return Przerwa{*dzien, *dzien};
    }
    if (std::count(tekst.begin(), tekst.end(), '-') > static_cast<long>(najwiecej_kresek_zakresu)) {
        return std::nullopt;
    }
    std::optional<Przerwa> zakres;
    int podzialy = 0;
    // In "2025-11-22-2025-11-23" five splits are tried and only the third leaves a date on both
    // sides; the first leaves "2025", which is no date.
    for (std::size_t kreska = tekst.find('-'); kreska != std::string::npos; kreska = tekst.find('-', kreska + 1)) {
        const auto od = CzytajDate(std::string_view(tekst).substr(0, kreska));
        const auto do_ = CzytajDate(std::string_view(tekst).substr(kreska + 1));
        if (od && do_) {
            zakres = Przerwa{*od, *do_};
            ++podzialy;
        }
    }
    return podzialy == 1 ? zakres : std::nullopt;
}

// After a fault, kawalki still holds the pieces read before it, so blad has to be looked at before
// the list is taken as complete.
struct Lista {
    std::vector<Przerwa> kawalki;  // in the order typed; a single date is a range of one day
    std::optional<std::string> blad;
};

// A list of dates (and, with `zakresy`, ranges), or the line of its first fault.
Lista CzytajListe(std::string_view tekst, std::string_view etykieta, bool zakresy) {
    Lista lista;
    // A blank list is an empty one and no fault, but a blank piece within a list is.
    if (CzyPusty(tekst)) {
        return lista;
    }
    const std::string_view wskazowka = zakresy ? teksty::no_114 : teksty::no_115;
    for (const std::string_view kawalek : Podziel(tekst, ',')) {
        const std::string jak_wpisany = Przytocz(BezBialychWokol(kawalek));
        if (CzyPusty(kawalek)) {
            lista.blad = teksty::WypelnijDlaPola(etykieta, teksty::nk_114,
                                                 {Przytocz(BezBialychWokol(tekst)), std::string(wskazowka)});
            return lista;
        }
        const std::optional<Przerwa> przerwa = CzytajKawalek(kawalek);
        if (!przerwa) {
            lista.blad = teksty::WypelnijDlaPola(etykieta, zakresy ? teksty::nk_112 : teksty::nk_113,
                                                 {jak_wpisany, std::string(wskazowka)});
            return lista;
        }
        // Only the two days are compared, so "4.10.2025-4.10.2025" passes as a single date. A
        // reversed range in such a list gets this line and not the one on order.
        if (przerwa->od != przerwa->do_ && !zakresy) {
            lista.blad = teksty::WypelnijDlaPola(etykieta, teksty::nk_116, {jak_wpisany});
            return lista;
        }
        // CzytajKawalek does not check the order, and a reversed range taken into Dni would
        // exclude no day.
        if (przerwa->do_ < przerwa->od) {
            lista.blad = teksty::WypelnijDlaPola(etykieta, teksty::nk_115, {jak_wpisany});
            return lista;
        }
        lista.kawalki.push_back(*przerwa);
    }
    return lista;
}

std::string_view NazwaDniaTygodnia(weekday dzien) {
    constexpr std::array<std::string_view, 7> nazwy = {teksty::nk_120, teksty::nk_121, teksty::nk_122, teksty::nk_123,
                                                       teksty::nk_124, teksty::nk_125, teksty::nk_126};
    return nazwy[(dzien.iso_encoding() - 1) % 7];
}

bool CzyDzienFormy(FormaTerminu forma, weekday dzien) {
    switch (forma) {
        case FormaTerminu::weekend:
            return dzien == Saturday || dzien == Sunday;
        case FormaTerminu::sobota:
            return dzien == Saturday;
        case FormaTerminu::niedziela:
            return dzien == Sunday;
    }
    return false;
}

// Which days are free: the days without matches merged into disjoint ranges in date order, and the
// holidays of one year at a time, since terms are asked about in date order.
class Dni {
public:
    // After sorting by start, a range that overlaps the last one kept, or begins the day after it,
    // extends that one: 1-3.10 and 4-5.10 become 1-5.10. The maximum keeps a shorter range inside
    // a longer one from cutting it: 1-10.10 followed by 3-4.10 still ends on 10.10. CzyBezMeczow
    // depends on the result being sorted and disjoint.
    Dni(std::vector<Przerwa> bez_meczow, bool pomijaj_swieta) : pomijaj_swieta_(pomijaj_swieta) {
        std::sort(bez_meczow.begin(), bez_meczow.end(), [](const Przerwa& a, const Przerwa& b) { return a.od < b.od; });
        for (const Przerwa& przerwa : bez_meczow) {
            if (!przerwy_.empty() && przerwa.od <= przerwy_.back().do_ + days{1}) {
                przerwy_.back().do_ = std::max(przerwy_.back().do_, przerwa.do_);
            } else {
                przerwy_.push_back(przerwa);
            }
        }
    }

    // Tells of a holiday whether or not holidays are skipped, since terms played on one are marked
    // too. The list is replaced when the year changes, so dates that jump between years stay right
    // but have SwietaRoku called again.
    std::optional<std::string_view> Swieto(sys_days dzien) {
        const year rok = year_month_day{dzien}.year();
        if (rok != rok_swiat_) {
            rok_swiat_ = rok;
            swieta_ = SwietaRoku(rok);
        }
        for (const DzienSwiateczny& swieto : swieta_) {
            if (swieto.dzien == dzien) {
                return swieto.nazwa;
            }
        }
        return std::nullopt;
    }

    // upper_bound finds the first range that starts after the day, so the range before it is the
    // only one that can hold the day. With 1-3.10 and 10-12.10, the 5th lands on the second range;
    // the one before ends on the 3rd, so the day is free.
    bool CzyBezMeczow(sys_days dzien) const {
        const auto za = std::upper_bound(przerwy_.begin(), przerwy_.end(), dzien,
                                         [](sys_days d, const Przerwa& przerwa) { return d < przerwa.od; });
        return za != przerwy_.begin() && dzien <= std::prev(za)->do_;
    }

    bool CzyPominiete(sys_days dzien) { return pomijaj_swieta_ && Swieto(dzien).has_value(); }

    bool CzyWykluczony(sys_days dzien) { return CzyBezMeczow(dzien) || CzyPominiete(dzien); }

private:
    std::vector<Przerwa> przerwy_;
    bool pomijaj_swieta_;
    year rok_swiat_{0};
    std::vector<DzienSwiateczny> swieta_;
};

// Up to `ile` terms from `pierwszy` to `granica`: the form's days week by week, the extra dates
// (in date order) between them.
std::vector<Termin> Terminy(Dni& dni, FormaTerminu forma, sys_days pierwszy, sys_days granica,
                            const std::vector<sys_days>& dodatkowe, int ile) {
    std::vector<Termin> terminy;
    // Both bounds matter for weekends: the lower one shuts out the Saturday before a Sunday start,
    // the upper one the Sunday after a last date that is a Saturday.
    const auto wolny = [&](sys_days dzien) {
        return dzien >= pierwszy && dzien <= granica && !dni.CzyWykluczony(dzien);
    };
    const auto dodaj = [&](sys_days poczatek, sys_days koniec, bool dodatkowy) {
        const bool swieto = dni.Swieto(poczatek).has_value() || (koniec != poczatek && dni.Swieto(koniec).has_value());
        terminy.push_back({poczatek, koniec, swieto, dodatkowy});
    };
    std::size_t nastepny_dodatkowy = 0;
    // Adds the extra dates before the given day and moves the index on, so that none is used
    // twice. Bounds and exclusions are not tested here; BladDodatkowych has done so. Strictly
    // before is enough, as an extra date is not a day of the form and so cannot equal a regular
    // one.
    const auto dodatkowe_przed = [&](sys_days dzien) {
        while (nastepny_dodatkowy < dodatkowe.size() && dodatkowe[nastepny_dodatkowy] < dzien &&
               std::ssize(terminy) < ile) {
            dodaj(dodatkowe[nastepny_dodatkowy], dodatkowe[nastepny_dodatkowy], true);
            ++nastepny_dodatkowy;
        }
    };
    // The week's first day of the form: a weekend starting on a Sunday begins with the Saturday
    // before, which is not free.
    sys_days dzien = pierwszy;
    if (forma == FormaTerminu::weekend && weekday{pierwszy} == Sunday) {
        dzien -= days{1};
    }
    // Steps of seven days keep the weekday of the start, which BladPierwszej has matched to the
    // form.
    for (; dzien <= granica && std::ssize(terminy) < ile; dzien += weeks{1}) {
        dodatkowe_przed(dzien);
        // The extra dates just added may have completed the count; without this stop a regular
        // term would make one too many.
        if (std::ssize(terminy) == ile) {
            break;
        }
        if (forma != FormaTerminu::weekend) {
            if (wolny(dzien)) {
                dodaj(dzien, dzien, false);
            }
            continue;
        }
        const sys_days niedziela = dzien + days{1};
        const bool sobota_wolna = wolny(dzien);
        const bool niedziela_wolna = wolny(niedziela);
        // One free day is enough for a term. With Saturday 9.08 and Sunday 10.08 both free it runs
        // 9-10.08; with Saturday excluded both ends are 10.08, and with Sunday excluded both are
        // 9.08.
        if (sobota_wolna || niedziela_wolna) {
            dodaj(sobota_wolna ? dzien : niedziela, niedziela_wolna ? niedziela : dzien, false);
        }
    }
    // Picks up extra dates that fall after the last week walked. With Saturday terms and the bound
    // on Wednesday 15.10.2025, the loop ends after 11.10, and an extra date on 14.10 is added only
    // here. The day after the bound is passed because the comparison is strict.
    dodatkowe_przed(granica + days{1});
    return terminy;
}

std::string Terminow(long long ile) {
    return teksty::Liczebnik(ile, teksty::nk_138, teksty::nk_139, teksty::nk_140);
}

std::string DodatkowychTerminow(long long ile) {
    return teksty::Liczebnik(ile, teksty::nk_141, teksty::nk_142, teksty::nk_143);
}

// What the window's inputs read as, each list with its line when it is at fault. A last date or an
// hour left blank is none.
struct Wejscie {
    std::optional<sys_days> pierwszy;
    std::optional<sys_days> ostatni;
    Lista bez_meczow;
    Lista dodatkowe;
    std::optional<Godzina> godzina;
};

// Judges nothing but the lists: a date or hour that does not read is left as none, and the
// functions below look at opis again to tell a blank input from an unreadable one.
Wejscie CzytajWejscie(const OpisKalendarza& opis) {
    Wejscie wejscie;
    wejscie.pierwszy = CzytajDate(opis.pierwsza_kolejka);
    wejscie.bez_meczow = CzytajListe(opis.bez_meczow, teksty::no_108, true);
    wejscie.dodatkowe = CzytajListe(opis.dodatkowe_terminy, teksty::no_109, false);
    if (!CzyPusty(opis.ostatni_termin)) {
        wejscie.ostatni = CzytajDate(opis.ostatni_termin);
    }
    if (!CzyPusty(opis.godzina)) {
        wejscie.godzina = CzytajGodzine(opis.godzina);
    }
    return wejscie;
}

// The tests go from blank to unreadable to a wrong weekday, and the first that fails gives the
// line. 9.08.2025 is a Saturday, so it serves the weekend and Saturday forms and is refused for
// the Sunday one.
std::optional<std::string> BladPierwszej(const OpisKalendarza& opis, std::optional<sys_days> pierwszy) {
    const std::string_view etykieta = teksty::no_103;
    if (CzyPusty(opis.pierwsza_kolejka)) {
        return teksty::WypelnijDlaPola(etykieta, teksty::nk_110, {std::string(teksty::no_113)});
    }
    if (!pierwszy) {
        return teksty::WypelnijDlaPola(etykieta, teksty::nk_111,
                                       {Przytocz(BezBialychWokol(opis.pierwsza_kolejka)), std::string(teksty::no_113)});
    }
    const weekday dzien{*pierwszy};
    if (!CzyDzienFormy(opis.forma, dzien)) {
        const std::string_view wzor = opis.forma == FormaTerminu::weekend  ? teksty::nk_117
                                      : opis.forma == FormaTerminu::sobota ? teksty::nk_118
                                                                           : teksty::nk_119;
        return teksty::WypelnijDlaPola(
            etykieta, wzor,
            {DataPolska(*pierwszy), std::string(NazwaDniaTygodnia(dzien)), std::string(teksty::no_109)});
    }
    return std::nullopt;
}

// A date the organiser named that no term may use: among the days without matches, or a skipped
// holiday.
std::optional<std::string> BladWykluczenia(std::string_view etykieta, sys_days dzien, Dni& dni, bool pomijaj_swieta) {
    if (dni.CzyBezMeczow(dzien)) {
        return teksty::WypelnijDlaPola(etykieta, teksty::nk_127,
                                       {DataPolska(dzien), std::string(teksty::no_108), std::string(teksty::no_108)});
    }
    if (pomijaj_swieta) {
        if (const auto swieto = dni.Swieto(dzien)) {
            return teksty::WypelnijDlaPola(etykieta, teksty::nk_128,
                                           {DataPolska(dzien), std::string(*swieto), std::string(teksty::no_110)});
        }
    }
    return std::nullopt;
}

// Stops at the first fault in typed order. A first or last date that did not read is none, and the
// comparison with it is then left out.
std::optional<std::string> BladDodatkowych(const OpisKalendarza& opis, const Wejscie& wejscie, Dni& dni) {
    const std::string_view etykieta = teksty::no_109;
    std::set<sys_days> wpisane;
    for (const Przerwa& kawalek : wejscie.dodatkowe.kawalki) {
        const sys_days dzien = kawalek.od;
        if (wejscie.pierwszy && dzien < *wejscie.pierwszy) {
            return teksty::WypelnijDlaPola(etykieta, teksty::nk_129,
                                           {DataPolska(dzien), DataPolska(*wejscie.pierwszy)});
        }
        if (wejscie.ostatni && dzien > *wejscie.ostatni) {
            return teksty::WypelnijDlaPola(etykieta, teksty::nk_130, {DataPolska(dzien), DataPolska(*wejscie.ostatni)});
        }
        if (auto blad = BladWykluczenia(etykieta, dzien, dni, opis.pomijaj_swieta)) {
            return blad;
        }
        if (!wpisane.insert(dzien).second) {
            return teksty::WypelnijDlaPola(etykieta, teksty::nk_131, {DataPolska(dzien)});
        }
        // A day of the form that passed the tests above is already in the regular series, so
        // Terminy would give it twice.
        if (CzyDzienFormy(opis.forma, weekday{dzien})) {
            return teksty::WypelnijDlaPola(etykieta, teksty::nk_132,
                                           {DataPolska(dzien), std::string(NazwaDniaTygodnia(weekday{dzien}))});
        }
    }
    return std::nullopt;
}

// The last date, when typed: a date, and not before the first.
std::optional<std::string> BladOstatniego(const OpisKalendarza& opis, const Wejscie& wejscie) {
    if (!CzyPusty(opis.ostatni_termin) && !wejscie.ostatni) {
        return teksty::WypelnijDlaPola(teksty::no_111, teksty::nk_111,
                                       {Przytocz(BezBialychWokol(opis.ostatni_termin)), std::string(teksty::no_113)});
    }
    if (wejscie.ostatni && wejscie.pierwszy && *wejscie.ostatni < *wejscie.pierwszy) {
        return teksty::WypelnijDlaPola(teksty::no_111, teksty::nk_133,
                                       {DataPolska(*wejscie.ostatni), DataPolska(*wejscie.pierwszy)});
    }
    return std::nullopt;
}

std::optional<std::string> BladGodziny(const OpisKalendarza& opis, const Wejscie& wejscie) {
    if (!CzyPusty(opis.godzina) && !wejscie.godzina) {
        return teksty::WypelnijDlaPola(teksty::no_112, teksty::nk_134, {Przytocz(BezBialychWokol(opis.godzina))});
    }
    return std::nullopt;
}

// A line for each input at fault, in the inputs' order: the first matchday, the days without
// matches, the extra terms, the last date, the hour.
std::vector<std::string> BledyWejscia(const OpisKalendarza& opis, const Wejscie& wejscie, Dni& dni) {
    std::optional<std::string> bledy[5];
    bledy[0] = BladPierwszej(opis, wejscie.pierwszy);
    if (!bledy[0] && wejscie.pierwszy) {
        bledy[0] = BladWykluczenia(teksty::no_103, *wejscie.pierwszy, dni, opis.pomijaj_swieta);
    }
    bledy[1] = wejscie.bez_meczow.blad;
    // The dates are checked against the rest only when the whole list reads, as a faulty one holds
    // just its beginning.
    bledy[2] = wejscie.dodatkowe.blad ? wejscie.dodatkowe.blad : BladDodatkowych(opis, wejscie, dni);
    bledy[3] = BladOstatniego(opis, wejscie);
    bledy[4] = BladGodziny(opis, wejscie);
    std::vector<std::string> odmowa;
    for (auto& blad : bledy) {
        if (blad) {
            odmowa.push_back(std::move(*blad));
        }
    }
    return odmowa;
}

// The one line of a season that does not fit by `granica`, with `wolne` terms free by it.
std::string NieMiesciSie(const OpisKalendarza& opis, const Wejscie& wejscie, Dni& dni,
                         const std::vector<sys_days>& dodatkowe, int liczba_kolejek, int wolne) {
    const std::string potrzebne = Terminow(liczba_kolejek);
    const std::string brakujace = DodatkowychTerminow(liczba_kolejek - wolne);
    const std::string rok = std::to_string(najpozniejszy_rok);
    if (!wejscie.ostatni) {
        return teksty::Wypelnij(teksty::nk_137, {potrzebne, rok, std::to_string(wolne), brakujace});
    }
    // The same walk without the typed bound shows when the season would end, and its last term is
    // offered in the message. Fewer terms than matchdays even then mean that moving the last date
    // cannot help within the years searched.
    const std::vector<Termin> bez_granicy =
        Terminy(dni, opis.forma, *wejscie.pierwszy, koniec_poszukiwan, dodatkowe, liczba_kolejek);
    const std::string ostatni = DataPolska(*wejscie.ostatni);
    if (std::ssize(bez_granicy) < liczba_kolejek) {
        return teksty::Wypelnij(teksty::nk_136, {potrzebne, ostatni, std::to_string(wolne), brakujace, rok});
    }
    return teksty::Wypelnij(teksty::nk_135,
                            {potrzebne, ostatni, std::to_string(wolne), brakujace, TekstTerminu(bez_granicy.back())});
}

}  // namespace

std::string TekstTerminu(const Termin& termin) {
    if (termin.poczatek == termin.koniec) {
        return std::string(SkrotDniaTygodnia(weekday{termin.poczatek})) + " " + DataPolska(termin.poczatek);
    }
    const year_month_day od{termin.poczatek};
    const year_month_day do_{termin.koniec};
    const std::string koniec = DataPolska(termin.koniec);
    // The year is tested before the month, since 31.12 and 1.01 differ in both and need the year
    // on each side.
    if (od.year() != do_.year()) {
        return DataPolska(termin.poczatek) + "/" + koniec;
    }
    const std::string dzien = std::to_string(static_cast<unsigned>(od.day()));
    if (od.month() != do_.month()) {
        // "31.01" of "31.01.2026".
        const std::string poczatek = DataPolska(termin.poczatek);
        return poczatek.substr(0, poczatek.rfind('.')) + "/" + koniec;
    }
    return dzien + "/" + koniec;
}

std::optional<ZakresDat> CzytajZakresDat(std::string_view tekst) {
    const std::optional<Przerwa> przerwa = CzytajKawalek(tekst);
    if (!przerwa) {
        return std::nullopt;
    }
    return ZakresDat{przerwa->od, przerwa->do_};
}

std::optional<std::string> BladListyDat(std::string_view tekst, std::string_view etykieta, bool zakresy) {
    return CzytajListe(tekst, etykieta, zakresy).blad;
}

// Looks at exclusions alone: a day before the first date, after the last or off the form still
// gives brak when nothing excludes it.
Wykluczenie WykluczenieDnia(const OpisKalendarza& opis, sys_days dzien) {
    const Lista bez_meczow = CzytajListe(opis.bez_meczow, teksty::no_108, true);
    // The pieces read before a fault are dropped, so a list at fault excludes nothing, not even
    // its readable beginning; holidays still count.
    Dni dni(bez_meczow.blad ? std::vector<Przerwa>{} : bez_meczow.kawalki, opis.pomijaj_swieta);
    if (dni.CzyBezMeczow(dzien)) {
        return Wykluczenie::bez_meczow;
    }
    return dni.CzyPominiete(dzien) ? Wykluczenie::swieto : Wykluczenie::brak;
}

WynikKalendarza UlozKalendarz(const OpisKalendarza& opis, int liczba_kolejek) {
    const Wejscie wejscie = CzytajWejscie(opis);
    // With a list at fault this holds the pieces before the fault. They serve the checks alone, as
    // the fault itself already brings a refusal.
    Dni dni(wejscie.bez_meczow.kawalki, opis.pomijaj_swieta);
    WynikKalendarza wynik;
    wynik.odmowa = BledyWejscia(opis, wejscie, dni);
    if (!wynik.odmowa.empty()) {
        return wynik;
    }

    std::vector<sys_days> dodatkowe;
    for (const Przerwa& kawalek : wejscie.dodatkowe.kawalki) {
        dodatkowe.push_back(kawalek.od);
    }
    // Terminy goes through the extra dates with one forward index, so they must be in date order,
    // however they were typed.
    std::sort(dodatkowe.begin(), dodatkowe.end());
    Kalendarz kalendarz;
    kalendarz.godzina = wejscie.godzina;
    if (liczba_kolejek > 0) {
        const sys_days granica = wejscie.ostatni.value_or(koniec_poszukiwan);
        // pierwszy holds a date here, since BladPierwszej reports a missing one and the refusal
        // has returned above.
        kalendarz.terminy = Terminy(dni, opis.forma, *wejscie.pierwszy, granica, dodatkowe, liczba_kolejek);
        const int wolne = static_cast<int>(kalendarz.terminy.size());
        if (wolne < liczba_kolejek) {
            wynik.odmowa.push_back(NieMiesciSie(opis, wejscie, dni, dodatkowe, liczba_kolejek, wolne));
            return wynik;
        }
    }
    wynik.kalendarz = std::move(kalendarz);
    return wynik;
}

}  // namespace ligomat
