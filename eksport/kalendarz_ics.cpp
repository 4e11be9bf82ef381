#include "eksport/kalendarz_ics.hpp"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "gospodarze/boisko.hpp"
#include "raporty/szkielet_raportu.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

constexpr std::size_t najdluzsza_linia = 75;  // octets of a content line, CRLF not counted
constexpr std::string_view strefa = "Europe/Warsaw";

// Poland's time since 1996 as the EU sets it: summer time from the last Sunday of March 02:00 to
// the last Sunday of October 03:00. The rules are given from 1970, the first year clients look for;
// the seasons drawn are years after 1996, where these rules are the zone's history.
constexpr std::string_view opis_strefy[] = {
    "BEGIN:VTIMEZONE",
    "TZID:Europe/Warsaw",
    "BEGIN:DAYLIGHT",
    "TZOFFSETFROM:+0100",
    "TZOFFSETTO:+0200",
    "TZNAME:CEST",
    "DTSTART:19700329T020000",
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
    "END:DAYLIGHT",
    "BEGIN:STANDARD",
    "TZOFFSETFROM:+0200",
    "TZOFFSETTO:+0100",
    "TZNAME:CET",
    "DTSTART:19701025T030000",
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU",
    "END:STANDARD",
    "END:VTIMEZONE",
};

// `liczba` in decimal, with leading zeros to `cyfr` digits; written by hand, so no locale touches it.
void DopiszCyfry(std::string& tekst, long long liczba, int cyfr) {
    std::string cyfry = std::to_string(liczba);
    if (static_cast<int>(cyfry.size()) < cyfr) {
        cyfry.insert(0, static_cast<std::size_t>(cyfr) - cyfry.size(), '0');
    }
    tekst += cyfry;
}

// "20250809".
std::string DataIcs(sys_days dzien) {
    const year_month_day data{dzien};
    std::string tekst;
    DopiszCyfry(tekst, static_cast<int>(data.year()), 4);
    DopiszCyfry(tekst, static_cast<unsigned>(data.month()), 2);
    DopiszCyfry(tekst, static_cast<unsigned>(data.day()), 2);
    return tekst;
}

// "20250809T150000", local time of the zone named beside it.
std::string DataGodzinaIcs(sys_days dzien, Godzina godzina) {
    std::string tekst = DataIcs(dzien) + "T";
    DopiszCyfry(tekst, godzina.godziny, 2);
    DopiszCyfry(tekst, godzina.minuty, 2);
    tekst += "00";
    return tekst;
}

// "20250809T101500Z".
std::string StempelIcs(sys_seconds chwila) {
    const sys_days dzien = floor<days>(chwila);
    const hh_mm_ss czas{chwila - dzien};
    std::string tekst = DataIcs(dzien) + "T";
    DopiszCyfry(tekst, czas.hours().count(), 2);
    DopiszCyfry(tekst, czas.minutes().count(), 2);
    DopiszCyfry(tekst, czas.seconds().count(), 2);
    tekst += "Z";
    return tekst;
}

// "PT2H", "PT1H30M".
std::string CzasTrwaniaIcs(minutes czas) {
    std::string tekst = "PT";
    if (czas.count() >= 60) {
        tekst += std::to_string(czas.count() / 60) + "H";
    }
    if (czas.count() % 60 != 0) {
        tekst += std::to_string(czas.count() % 60) + "M";
    }
    return tekst;
}

// FNV-1a, 64 bits: fixed by its constants, the same on every build and front end.
std::uint64_t Fnv1a64(std::string_view bajty) {
    std::uint64_t skrot = 0xcbf29ce484222325ULL;
    for (const char znak : bajty) {
        skrot ^= static_cast<unsigned char>(znak);
        skrot *= 0x100000001b3ULL;
    }
    return skrot;
}

// The event's identity: league, the home and the away team's names and which meeting of that home
// side with that away side it is in the season. No date and no matchday number, so a match moved
// later keeps its entry in the user's calendar; names, not list places, so a list put in another
// order keeps them too. Each piece is written with its length first, so no two different tuples give
// the same bytes to the hash.
std::string UidMeczu(std::string_view liga, std::string_view gospodarz, std::string_view gosc, int spotkanie) {
    std::string klucz;
    for (const std::string_view kawalek : {liga, gospodarz, gosc}) {
        klucz += std::to_string(kawalek.size()) + ":";
        klucz += kawalek;
    }
    klucz += std::to_string(spotkanie);
    constexpr std::string_view szesnastkowe = "0123456789abcdef";
    const std::uint64_t skrot = Fnv1a64(klucz);
    std::string uid;
    for (int przesuniecie = 60; przesuniecie >= 0; przesuniecie -= 4) {
        uid += szesnastkowe[(skrot >> przesuniecie) & 0xf];
    }
    return uid + "@ligomat";
}

// One match of the season, everything its VEVENT says.
struct Mecz {
    int gospodarz;
    int gosc;
    int kolejka;  // from 1
    std::string uid;
    int numer_zmiany;
    // Its days: its own term (the matchday's unless the match was moved), or its one day where the
    // hosts' settings give it.
    Termin termin;
    std::optional<Godzina> godzina;  // the kick-off of a timed entry; none: a whole-day one
    std::string_view boisko = {};    // the host's ground; empty: the entry names no place
};

// Without the hosts' settings a term is timed when it is one day and the organiser gave the kick-off
// hour; a weekend, or a day without an hour, is a whole-day entry.
std::optional<Godzina> GodzinaMeczu(const Termin& termin, const Kalendarz& kalendarz) {
    return termin.poczatek == termin.koniec ? kalendarz.godzina : std::nullopt;
}

// With them, the match is where and when they put it: on its one day when it has one, timed only
// with its hour too; a match without its day stays a whole-day entry over its term, whatever hour
// its host gave, as the calendar's hour leaves a weekend whole.
void UstawMiejsce(Mecz& mecz, const MiejsceMeczu& miejsce) {
    if (miejsce.dzien) {
        mecz.termin = {*miejsce.dzien, *miejsce.dzien};
    }
    mecz.godzina = miejsce.dzien ? miejsce.godzina : std::nullopt;
    mecz.boisko = miejsce.boisko;
}

std::vector<Mecz> MeczeSezonu(const DaneKalendarzaIcs& wejscie, int liczba_kolejek) {
    const DaneRaportu& dane = wejscie.dane;
    const ListaDruzyn& druzyny = dane.druzyny;
    // Only looked up, never walked: its order shapes no output.
    std::map<std::pair<std::string_view, std::string_view>, int> spotkania;
    const Para* const pierwsza = dane.rzeczywista_kolejka.pary().data();
    std::vector<Mecz> mecze;
    for (int d = 0; d < liczba_kolejek; ++d) {
        for (const Para& para : dane.rzeczywista_kolejka.at(static_cast<std::size_t>(d))) {
            SprawdzIndeksDruzyny(para.gospodarz, druzyny);
            SprawdzIndeksDruzyny(para.gosc, druzyny);
            if (druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc)) {
                continue;
            }
            const std::string& gospodarz = druzyny.nazwa[static_cast<std::size_t>(para.gospodarz)];
            const std::string& gosc = druzyny.nazwa[static_cast<std::size_t>(para.gosc)];
            const int spotkanie = ++spotkania[{gospodarz, gosc}];
            const auto miejsce = static_cast<std::size_t>(&para - pierwsza);
            int numer_zmiany = 0;
            if (!wejscie.numery_zmian.empty()) {
                numer_zmiany = wejscie.numery_zmian[miejsce];
            }
            const Termin& termin = wejscie.terminy_meczow.empty()
                                       ? wejscie.kalendarz.terminy[static_cast<std::size_t>(d)]
                                       : wejscie.terminy_meczow[miejsce];
            // The UID holds no date, hour or ground: a moved match keeps it, and its client replaces the entry.
            mecze.push_back({para.gospodarz, para.gosc, d + 1, UidMeczu(dane.liga, gospodarz, gosc, spotkanie),
                             numer_zmiany, termin, GodzinaMeczu(termin, wejscie.kalendarz)});
            if (dane.miejsca != nullptr) {
                UstawMiejsce(mecze.back(), dane.miejsca->mecze[miejsce]);
            }
        }
    }
    return mecze;
}

// The LOCATION line of each ground, made once: a host's ground is on every one of its home matches.
using LinieBoisk = std::map<std::string_view, std::string, std::less<>>;

const std::string& LiniaBoiska(std::string_view boisko, LinieBoisk& linie) {
    const auto [linia, nowa] = linie.try_emplace(boisko);
    if (nowa) {
        linia->second = LiniaIcs("LOCATION:" + TekstIcs(boisko));
    }
    return linia->second;
}

std::string WydarzenieIcs(const Mecz& mecz, const DaneKalendarzaIcs& wejscie, const std::string& stempel,
                          LinieBoisk& linie_boisk) {
    const ListaDruzyn& druzyny = wejscie.dane.druzyny;
    const Termin& termin = mecz.termin;
    std::string wydarzenie;
    wydarzenie += LiniaIcs("BEGIN:VEVENT");
    wydarzenie += LiniaIcs("UID:" + mecz.uid);
    wydarzenie += LiniaIcs("DTSTAMP:" + stempel);
    if (mecz.godzina) {
        wydarzenie +=
            LiniaIcs("DTSTART;TZID=" + std::string(strefa) + ":" + DataGodzinaIcs(termin.poczatek, *mecz.godzina));
        // The association's two hours a match holds its ground, so that a phone's reminder and a busy
        // slot cover the game; as a length, not an end, even across midnight or a change of the clock.
        wydarzenie += LiniaIcs("DURATION:" + CzasTrwaniaIcs(czas_meczu));
    } else {
        wydarzenie += LiniaIcs("DTSTART;VALUE=DATE:" + DataIcs(termin.poczatek));
        // The end of a whole-day entry is the first day after it.
        wydarzenie += LiniaIcs("DTEND;VALUE=DATE:" + DataIcs(termin.koniec + days{1}));
    }
    wydarzenie += LiniaIcs("SEQUENCE:" + std::to_string(mecz.numer_zmiany));
    wydarzenie += LiniaIcs("SUMMARY:" + TekstIcs(druzyny.nazwa[static_cast<std::size_t>(mecz.gospodarz)]) + " - " +
                           TekstIcs(druzyny.nazwa[static_cast<std::size_t>(mecz.gosc)]));
    if (!mecz.boisko.empty()) {
        wydarzenie += LiniaBoiska(mecz.boisko, linie_boisk);
    }
    wydarzenie += LiniaIcs("DESCRIPTION:" + TekstIcs(std::string(wejscie.dane.liga) + ", " +
                                                     std::string(teksty::nh_002) + " " + std::to_string(mecz.kolejka)));
    wydarzenie += LiniaIcs("END:VEVENT");
    return wydarzenie;
}

// A file up to its first event, for the calendar named `nazwa`. The zone is described where it is
// named, and only there: a file of whole-day entries needs none.
std::string PoczatekPlikuIcs(const std::string& nazwa, bool z_godzina) {
    std::string plik;
    plik += LiniaIcs("BEGIN:VCALENDAR");
    plik += LiniaIcs("VERSION:2.0");
    plik += LiniaIcs("PRODID:-//Ligomat//Ligomat//PL");
    plik += LiniaIcs("CALSCALE:GREGORIAN");
    plik += LiniaIcs("METHOD:PUBLISH");
    plik += LiniaIcs("X-WR-CALNAME:" + TekstIcs(nazwa));
    if (z_godzina) {
        for (const std::string_view linia : opis_strefy) {
            plik += LiniaIcs(linia);
        }
    }
    return plik;
}

// The league's file and each real team's. Every event is written once and goes to the league's
// file and to its two teams'; each file keeps the season's order of them.
std::vector<PlikKalendarza> PlikiIcs(const std::vector<Mecz>& mecze, const DaneKalendarzaIcs& wejscie) {
    const ListaDruzyn& druzyny = wejscie.dane.druzyny;
    const std::string liga(wejscie.dane.liga);
    // By file: the league's first, then team i's at i + 1.
    std::vector<bool> z_godzina(static_cast<std::size_t>(druzyny.liczba_prawdziwych()) + 1, false);
    for (const Mecz& mecz : mecze) {
        if (mecz.godzina) {
            z_godzina[0] = true;
            z_godzina[static_cast<std::size_t>(mecz.gospodarz) + 1] = true;
            z_godzina[static_cast<std::size_t>(mecz.gosc) + 1] = true;
        }
    }
    std::vector<PlikKalendarza> pliki;
    pliki.push_back({"kalendarz", std::nullopt, PoczatekPlikuIcs(liga, z_godzina[0])});
    for (int i = 0; i < druzyny.liczba_prawdziwych(); ++i) {
        const auto plik = static_cast<std::size_t>(i) + 1;
        pliki.push_back(
            {"kalendarz_" + std::to_string(plik), i,
             PoczatekPlikuIcs(druzyny.nazwa[static_cast<std::size_t>(i)] + " (" + liga + ")", z_godzina[plik])});
    }
    const std::string stempel = StempelIcs(wejscie.stempel);
    LinieBoisk linie_boisk;
    for (const Mecz& mecz : mecze) {
        const std::string wydarzenie = WydarzenieIcs(mecz, wejscie, stempel, linie_boisk);
        pliki[0].tekst += wydarzenie;
        pliki[static_cast<std::size_t>(mecz.gospodarz) + 1].tekst += wydarzenie;
        pliki[static_cast<std::size_t>(mecz.gosc) + 1].tekst += wydarzenie;
    }
    for (PlikKalendarza& plik : pliki) {
        plik.tekst += LiniaIcs("END:VCALENDAR");
    }
    return pliki;
}

}  // namespace

std::string TekstIcs(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char znak = tekst[i];
        if (znak == '\\' || znak == ';' || znak == ',') {
            wynik += '\\';
            wynik += znak;
        } else if (znak == '\n') {
            wynik += "\\n";
        } else if (znak == '\r') {
            if (i + 1 == tekst.size() || tekst[i + 1] != '\n') {
                wynik += "\\n";  // a lone CR ends a line as well
            }
        } else if ((static_cast<unsigned char>(znak) < 0x20 && znak != '\t') || znak == 0x7f) {
            continue;
        } else {
            wynik += znak;
        }
    }
    return wynik;
}

std::string LiniaIcs(std::string_view linia) {
    const auto czy_ciag_znaku = [](char bajt) { return (static_cast<unsigned char>(bajt) & 0xc0) == 0x80; };
    std::string wynik;
    wynik.reserve(linia.size() + linia.size() / 37 + 2);
    std::size_t od = 0;
    bool pierwsza = true;
    while (true) {
        // A continuation's leading blank takes one of its 75 octets.
        const std::size_t miejsce = pierwsza ? najdluzsza_linia : najdluzsza_linia - 1;
        std::size_t do_ = std::min(linia.size(), od + miejsce);
        // Back to the start of the character that the limit would cut. A UTF-8 character is at most
        // four octets; only bytes that are no UTF-8 could empty the piece, and those are cut as they fall.
        const std::size_t na_granicy = do_;
        while (do_ < linia.size() && do_ > od && czy_ciag_znaku(linia[do_])) {
            --do_;
        }
        if (do_ == od) {
            do_ = na_granicy;
        }
        if (!pierwsza) {
            wynik += ' ';
        }
        wynik.append(linia.substr(od, do_ - od));
        wynik += "\r\n";
        if (do_ >= linia.size()) {
            return wynik;
        }
        od = do_;
        pierwsza = false;
    }
}

std::vector<PlikKalendarza> UlozKalendarzeIcs(const DaneKalendarzaIcs& wejscie) {
    const int liczba_kolejek = LiczbaKolejek(wejscie.dane);
    if (liczba_kolejek < 1) {
        return {};
    }
    if (wejscie.kalendarz.terminy.size() != static_cast<std::size_t>(liczba_kolejek)) {
        throw std::invalid_argument("kalendarz ma inna liczbe terminow niz sezon kolejek");
    }
    if (!wejscie.numery_zmian.empty() && wejscie.numery_zmian.size() < wejscie.dane.rzeczywista_kolejka.pary().size()) {
        throw std::invalid_argument("numery zmian nie pokrywaja wszystkich par sezonu");
    }
    if (!wejscie.terminy_meczow.empty() &&
        wejscie.terminy_meczow.size() < wejscie.dane.rzeczywista_kolejka.pary().size()) {
        throw std::invalid_argument("terminy meczow nie pokrywaja wszystkich par sezonu");
    }
    if (wejscie.dane.miejsca != nullptr &&
        wejscie.dane.miejsca->mecze.size() < wejscie.dane.rzeczywista_kolejka.pary().size()) {
        throw std::invalid_argument("miejsca meczow nie pokrywaja wszystkich par sezonu");
    }
    const std::vector<Mecz> mecze = MeczeSezonu(wejscie, liczba_kolejek);
    if (mecze.empty()) {
        return {};
    }
    return PlikiIcs(mecze, wejscie);
}

}  // namespace ligomat
