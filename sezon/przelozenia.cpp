#include "sezon/przelozenia.hpp"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include "gospodarze/boisko.hpp"
#include "kalendarz/swieta.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "teksty/teksty.hpp"
#include "znaki/liczby.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

// Where each kolejka's pairs begin in Terminarz::pary(), and one past the last pair.
std::vector<std::size_t> PoczatkiKolejek(const Terminarz& terminarz) {
    std::vector<std::size_t> poczatki{0};
    for (const WidokKolejki kolejka : terminarz) {
        poczatki.push_back(poczatki.back() + kolejka.size());
    }
    return poczatki;
}

bool CzyPauzuje(const Para& para, const ListaDruzyn& druzyny) {
    return druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc);
}

// Whether `wpisany` (dashes made plain, trimmed) is "home - away" of these names, with any blanks
// around the one "-" between them. The names may hold "-" themselves, so the text is matched at both
// ends rather than split.
bool CzyTenMecz(const std::string& wpisany, const std::string& gospodarz, const std::string& gosc) {
    if (wpisany.size() < gospodarz.size() + gosc.size() + 1 || !wpisany.starts_with(gospodarz) ||
        !wpisany.ends_with(gosc)) {
        return false;
    }
    const std::string srodek = BezBialychWokol(
        std::string_view(wpisany).substr(gospodarz.size(), wpisany.size() - gospodarz.size() - gosc.size()));
    return srodek == "-";
}

// "3-7": the home and away teams' numbers in the list, from 1.
std::optional<Para> NumeryDruzyn(const std::string& wpisany) {
    const std::size_t kreska = wpisany.find('-');
    if (kreska == std::string::npos || kreska == 0) {
        return std::nullopt;
    }
    const LiczbaCalkowita gospodarz = CzytajLiczbe(std::string_view(wpisany).substr(0, kreska));
    const LiczbaCalkowita gosc = CzytajLiczbe(std::string_view(wpisany).substr(kreska + 1));
    const std::string_view po_kresce = std::string_view(wpisany).substr(kreska + 1);
    if (gospodarz.rodzaj != LiczbaCalkowita::Rodzaj::liczba || gosc.rodzaj != LiczbaCalkowita::Rodzaj::liczba ||
        po_kresce.find_first_of("+-") != std::string_view::npos || wpisany.find('+') != std::string::npos) {
        return std::nullopt;
    }
    return Para{gospodarz.wartosc - 1, gosc.wartosc - 1};
}

// The place in pary() of the match of kolejka `k` that `tekst` names, when it names one.
std::optional<std::size_t> ZnajdzMecz(std::string_view tekst, std::size_t k, const ListaDruzyn& druzyny,
                                      const Terminarz& terminarz, const std::vector<std::size_t>& poczatki) {
    const std::string wpisany = BezBialychWokol(ZwyklymiMyslnikami(tekst));
    const WidokKolejki kolejka = terminarz[k];
    for (std::size_t i = 0; i < kolejka.size(); ++i) {
        const Para& para = kolejka[i];
        if (!CzyPauzuje(para, druzyny) &&
            CzyTenMecz(wpisany, ZwyklymiMyslnikami(druzyny.nazwa[static_cast<std::size_t>(para.gospodarz)]),
                       ZwyklymiMyslnikami(druzyny.nazwa[static_cast<std::size_t>(para.gosc)]))) {
            return poczatki[k] + i;
        }
    }
    if (const std::optional<Para> numery = NumeryDruzyn(wpisany)) {
        for (std::size_t i = 0; i < kolejka.size(); ++i) {
            if (kolejka[i] == *numery && !CzyPauzuje(kolejka[i], druzyny)) {
                return poczatki[k] + i;
            }
        }
    }
    return std::nullopt;
}

bool CzyZachodza(const Termin& a, const Termin& b) {
    return a.poczatek <= b.koniec && b.poczatek <= a.koniec;
}

OcenaZmiany Odmowa(std::string odmowa) {
    OcenaZmiany ocena;
    ocena.odmowa = std::move(odmowa);
    return ocena;
}

// A change as far as it has been read: the change, its kolejka (from 0) and, for one match, the
// match's place in pary().
struct Odczyt {
    Przelozenie zmiana;
    std::size_t k = 0;
    std::optional<std::size_t> mecz;
};

// The kolejka's number, one of the season's.
std::optional<std::string> CzytajKolejke(std::string_view tekst, int liczba_kolejek, Odczyt& odczyt) {
    const LiczbaCalkowita numer = CzytajLiczbe(tekst);
    if (numer.rodzaj == LiczbaCalkowita::Rodzaj::nie_liczba) {
        return teksty::WypelnijDlaPola(teksty::no_130, teksty::nk_200,
                                       {Przytocz(BezBialychWokol(tekst)), std::to_string(liczba_kolejek)});
    }
    if (numer.rodzaj == LiczbaCalkowita::Rodzaj::poza_zakresem || numer.wartosc < 1 || numer.wartosc > liczba_kolejek) {
        return teksty::WypelnijDlaPola(teksty::no_130, teksty::nk_201,
                                       {std::to_string(liczba_kolejek), Przytocz(BezBialychWokol(tekst))});
    }
    odczyt.zmiana.kolejka = numer.wartosc;
    odczyt.k = static_cast<std::size_t>(numer.wartosc - 1);
    return std::nullopt;
}

// The match, when one is typed: a match of that kolejka, by its teams' names or numbers.
std::optional<std::string> CzytajMecz(std::string_view tekst, const ListaDruzyn& druzyny, const Terminarz& terminarz,
                                      const std::vector<std::size_t>& poczatki, Odczyt& odczyt) {
    if (CzyPusty(tekst)) {
        return std::nullopt;
    }
    odczyt.mecz = ZnajdzMecz(tekst, odczyt.k, druzyny, terminarz, poczatki);
    if (!odczyt.mecz) {
        return teksty::WypelnijDlaPola(teksty::no_131, teksty::nk_202,
                                       {std::to_string(odczyt.zmiana.kolejka), Przytocz(BezBialychWokol(tekst))});
    }
    odczyt.zmiana.mecz = terminarz.pary()[*odczyt.mecz];
    return std::nullopt;
}

// A term as typed, and the kick-off typed after it: what follows the last blank, when the text does not
// read as a term whole and what stands before that blank does ("15.10.2025 18:00").
struct TerminIGodzina {
    std::string termin;
    std::optional<std::string> godzina;
};
TerminIGodzina OddzielGodzine(std::string_view tekst) {
    const std::string wpisany = BezBialychWokol(tekst);
    const std::size_t odstep = wpisany.find_last_of(" \t");
    if (CzytajZakresDat(tekst) || odstep == std::string::npos) {
        return {std::string(tekst), std::nullopt};
    }
    std::string termin = BezBialychWokol(std::string_view(wpisany).substr(0, odstep));
    if (!CzytajZakresDat(termin)) {
        return {std::string(tekst), std::nullopt};
    }
    return {std::move(termin), wpisany.substr(odstep + 1)};
}

// The hour typed after a match's date; a whole kolejka keeps its hosts' hours, so none is taken for it.
std::optional<std::string> CzytajGodzineMeczu(const std::string& tekst, Odczyt& odczyt) {
    if (!odczyt.mecz) {
        return teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_480, {std::string(teksty::no_131)});
    }
    odczyt.zmiana.godzina = CzytajGodzine(tekst);
    if (!odczyt.zmiana.godzina) {
        return teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_479, {Przytocz(tekst)});
    }
    return std::nullopt;
}

// The new term: a date, or for a whole kolejka two that follow each other; a match's may end with its
// kick-off.
std::optional<std::string> CzytajTermin(std::string_view tekst, Odczyt& odczyt) {
    const std::string termin_wpisany = Przytocz(BezBialychWokol(tekst));
    const TerminIGodzina czesci = OddzielGodzine(tekst);
    const std::optional<ZakresDat> zakres = CzytajZakresDat(czesci.termin);
    if (!zakres) {
        return teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_203, {termin_wpisany});
    }
    if (czesci.godzina) {
        if (auto blad = CzytajGodzineMeczu(*czesci.godzina, odczyt)) {
            return blad;
        }
    }
    if (zakres->do_ != zakres->od && zakres->do_ != zakres->od + days{1}) {
        return teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_204, {termin_wpisany});
    }
    if (odczyt.mecz && zakres->do_ != zakres->od) {
        return teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_205, {termin_wpisany});
    }
    odczyt.zmiana.termin.poczatek = zakres->od;
    odczyt.zmiana.termin.koniec = zakres->do_;
    odczyt.zmiana.termin.swieto = Swieto(zakres->od).has_value() || Swieto(zakres->do_).has_value();
    return std::nullopt;
}

// The first day of the term the calendar excludes: a date without matches, or a skipped holiday.
std::optional<std::string> BladDniaWykluczonego(const OpisKalendarza& opis, const Termin& termin) {
    for (sys_days dzien = termin.poczatek; dzien <= termin.koniec; dzien += days{1}) {
        switch (WykluczenieDnia(opis, dzien)) {
            case Wykluczenie::brak:
                continue;
            case Wykluczenie::bez_meczow:
                return teksty::WypelnijDlaPola(
                    teksty::no_132, teksty::nk_206,
                    {DataPolska(dzien), std::string(teksty::no_108), std::string(teksty::no_133)});
            case Wykluczenie::swieto:
                return teksty::WypelnijDlaPola(
                    teksty::no_132, teksty::nk_207,
                    {DataPolska(dzien), std::string(*Swieto(dzien)), std::string(teksty::no_133)});
        }
    }
    return std::nullopt;
}

// A change that moves nothing: the match, or every pair of the kolejka, has that term already, and the
// hour typed with it (a kolejka: none).
std::optional<std::string> BladBezZmiany(const Odczyt& odczyt, const TerminyMeczow& przed,
                                         const std::vector<std::size_t>& poczatki, const ListaDruzyn& druzyny) {
    const std::size_t k = odczyt.k;
    const Przelozenie& zmiana = odczyt.zmiana;
    const Termin& dotad = odczyt.mecz ? przed.termin[*odczyt.mecz] : przed.kolejki[k];
    const std::size_t od = odczyt.mecz ? *odczyt.mecz : poczatki[k];
    const std::size_t do_ = odczyt.mecz ? *odczyt.mecz + 1 : poczatki[k + 1];
    bool bez_zmiany = dotad.poczatek == zmiana.termin.poczatek && dotad.koniec == zmiana.termin.koniec;
    for (std::size_t p = od; p < do_; ++p) {
        bez_zmiany = bez_zmiany && przed.termin[p] == dotad && przed.godzina[p] == zmiana.godzina;
    }
    if (!bez_zmiany) {
        return std::nullopt;
    }
    return odczyt.mecz ? teksty::WypelnijDlaPola(
                             teksty::no_132, teksty::nk_209,
                             {TekstMeczu(*zmiana.mecz, druzyny), TekstTerminuZGodzina(dotad, zmiana.godzina)})
                       : teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_208,
                                                 {std::to_string(zmiana.kolejka), TekstTerminu(dotad)});
}

// The places in pary() of the matches the change moves: the one match, or the kolejka's, rests left out.
std::vector<std::size_t> PrzesunieteMecze(const Odczyt& odczyt, const Terminarz& terminarz, const ListaDruzyn& druzyny,
                                          const std::vector<std::size_t>& poczatki) {
    const std::span<const Para> pary = terminarz.pary();
    std::vector<std::size_t> przesuniete;
    for (std::size_t p = poczatki[odczyt.k]; p < poczatki[odczyt.k + 1]; ++p) {
        if (!CzyPauzuje(pary[p], druzyny) && (!odczyt.mecz || p == *odczyt.mecz)) {
            przesuniete.push_back(p);
        }
    }
    return przesuniete;
}

// A team of a moved match that would then play another match on a day of the new term.
std::optional<std::string> BladDwochMeczow(const std::vector<std::size_t>& przesuniete, std::span<const Para> pary,
                                           const TerminyMeczow& po, const ListaDruzyn& druzyny) {
    for (const std::size_t p : przesuniete) {
        for (const int druzyna : {pary[p].gospodarz, pary[p].gosc}) {
            for (std::size_t q = 0; q < pary.size(); ++q) {
                if (q == p || CzyPauzuje(pary[q], druzyny) ||
                    (pary[q].gospodarz != druzyna && pary[q].gosc != druzyna) ||
                    !CzyZachodza(po.termin[p], po.termin[q])) {
                    continue;
                }
                const sys_days dzien = std::max(po.termin[p].poczatek, po.termin[q].poczatek);
                return teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_210,
                                               {druzyny.nazwa[static_cast<std::size_t>(druzyna)], DataPolska(dzien),
                                                TekstMeczu(pary[q], druzyny), TekstTerminu(po.termin[q])});
            }
        }
    }
    return std::nullopt;
}

// The calendar puts no term past the last date; a change may, on purpose, and is told so.
std::optional<std::string> OstrzezeniePoOstatnim(const OpisKalendarza& opis, const Termin& termin) {
    const std::optional<sys_days> ostatni = CzytajDate(opis.ostatni_termin);
    if (ostatni && termin.koniec > *ostatni) {
        return teksty::Wypelnij(teksty::nk_324, {TekstTerminu(termin), DataPolska(*ostatni)});
    }
    return std::nullopt;
}

// The same two teams the other way round: the earlier meeting in kolejka order is the first leg. A
// line for each moved match whose return match would then come before its first leg.
std::vector<std::string> OstrzezeniaRewanzy(const std::vector<std::size_t>& przesuniete, const Terminarz& terminarz,
                                            const std::vector<std::size_t>& poczatki, const TerminyMeczow& po,
                                            const ListaDruzyn& druzyny) {
    const std::span<const Para> pary = terminarz.pary();
    std::vector<std::size_t> kolejka_pary(pary.size());
    for (std::size_t d = 0; d < terminarz.size(); ++d) {
        std::fill(kolejka_pary.begin() + static_cast<std::ptrdiff_t>(poczatki[d]),
                  kolejka_pary.begin() + static_cast<std::ptrdiff_t>(poczatki[d + 1]), d);
    }
    std::vector<std::string> ostrzezenia;
    for (const std::size_t p : przesuniete) {
        for (std::size_t q = 0; q < pary.size(); ++q) {
            if (pary[q].gospodarz != pary[p].gosc || pary[q].gosc != pary[p].gospodarz) {
                continue;
            }
            const bool q_pierwszy = kolejka_pary[q] < kolejka_pary[p];
            const std::size_t pierwszy = q_pierwszy ? q : p;
            const std::size_t rewanz = q_pierwszy ? p : q;
            if (po.termin[rewanz].poczatek < po.termin[pierwszy].poczatek) {
                ostrzezenia.push_back(teksty::Wypelnij(
                    teksty::nk_211, {TekstMeczu(pary[rewanz], druzyny), TekstTerminu(po.termin[rewanz]),
                                     TekstMeczu(pary[pierwszy], druzyny), TekstTerminu(po.termin[pierwszy])}));
            }
        }
    }
    return ostrzezenia;
}

std::string TekstGodzinyMeczu(const MiejsceMeczu& miejsce) {
    return miejsce.godzina ? TekstGodziny(*miejsce.godzina) : std::string(teksty::nk_482);
}

// The days a match holds its ground on: its one day, or, when its host names none, every day of its
// term, since it may be played on either.
Termin DniNaBoisku(const MiejsceMeczu& miejsce, const Termin& termin) {
    return miejsce.dzien ? Termin{*miejsce.dzien, *miejsce.dzien} : Termin{termin.poczatek, termin.koniec};
}

// A moved match on its ground (KluczBoiska) on a day another match there may be played too, their
// kick-offs clashing or one of them without any: a line for each such pair, naming their first shared
// day, the moved match first, and two moved matches once. A rest has no ground.
std::vector<std::string> OstrzezeniaBoisk(const std::vector<std::size_t>& przesuniete, std::span<const Para> pary,
                                          const MiejscaMeczow& miejsca, const TerminyMeczow& po,
                                          const ListaDruzyn& druzyny) {
    std::vector<std::string> ostrzezenia;
    for (const std::size_t p : przesuniete) {
        const MiejsceMeczu& moje = miejsca.mecze[p];
        const std::string klucz = KluczBoiska(moje.boisko);
        if (klucz.empty()) {
            continue;
        }
        const Termin moje_dni = DniNaBoisku(moje, po.termin[p]);
        for (std::size_t q = 0; q < pary.size(); ++q) {
            const MiejsceMeczu& inne = miejsca.mecze[q];
            const bool nazwany = q < p && std::binary_search(przesuniete.begin(), przesuniete.end(), q);
            if (q == p || nazwany || KluczBoiska(inne.boisko) != klucz ||
                (moje.godzina && inne.godzina && !GodzinyKoliduja(*moje.godzina, *inne.godzina))) {
                continue;
            }
            const Termin inne_dni = DniNaBoisku(inne, po.termin[q]);
            const std::chrono::sys_days wspolny = std::max(moje_dni.poczatek, inne_dni.poczatek);
            if (wspolny > std::min(moje_dni.koniec, inne_dni.koniec)) {
                continue;
            }
            ostrzezenia.push_back(teksty::Wypelnij(
                teksty::nk_481, {TekstTerminu(Termin{wspolny, wspolny}), moje.boisko, TekstMeczu(pary[p], druzyny),
                                 TekstGodzinyMeczu(moje), TekstMeczu(pary[q], druzyny), TekstGodzinyMeczu(inne)}));
        }
    }
    return ostrzezenia;
}

}  // namespace

std::string TekstMeczu(const Para& para, const ListaDruzyn& druzyny) {
    return druzyny.nazwa[static_cast<std::size_t>(para.gospodarz)] + " - " +
           druzyny.nazwa[static_cast<std::size_t>(para.gosc)];
}

std::string TekstTerminuZGodzina(const Termin& termin, const std::optional<Godzina>& godzina) {
    return godzina ? TekstTerminu(termin) + " " + TekstGodziny(*godzina) : TekstTerminu(termin);
}

TerminyMeczow TerminyPoZmianach(const Terminarz& terminarz, const Kalendarz& kalendarz,
                                const std::vector<Przelozenie>& zmiany) {
    const std::vector<std::size_t> poczatki = PoczatkiKolejek(terminarz);
    TerminyMeczow wynik;
    wynik.kolejki = kalendarz.terminy;
    wynik.przelozona.assign(terminarz.size(), false);
    wynik.termin.resize(terminarz.pary().size());
    wynik.zmian.assign(terminarz.pary().size(), 0);
    wynik.godzina.assign(terminarz.pary().size(), std::nullopt);
    for (std::size_t k = 0; k < terminarz.size(); ++k) {
        std::fill(wynik.termin.begin() + static_cast<std::ptrdiff_t>(poczatki[k]),
                  wynik.termin.begin() + static_cast<std::ptrdiff_t>(poczatki[k + 1]), kalendarz.terminy[k]);
    }
    for (const Przelozenie& zmiana : zmiany) {
        const std::size_t k = static_cast<std::size_t>(zmiana.kolejka - 1);
        if (!zmiana.mecz) {
            wynik.kolejki[k] = zmiana.termin;
            wynik.przelozona[k] = true;
            for (std::size_t p = poczatki[k]; p < poczatki[k + 1]; ++p) {
                wynik.termin[p] = zmiana.termin;
                ++wynik.zmian[p];
                wynik.godzina[p].reset();
            }
            continue;
        }
        for (std::size_t p = poczatki[k]; p < poczatki[k + 1]; ++p) {
            if (terminarz.pary()[p] == *zmiana.mecz) {
                wynik.termin[p] = zmiana.termin;
                ++wynik.zmian[p];
                wynik.godzina[p] = zmiana.godzina;
            }
        }
    }
    return wynik;
}

OcenaZmiany OcenZmiane(const TekstyZmiany& teksty, const ListaDruzyn& druzyny, const Terminarz& terminarz,
                       const Kalendarz& kalendarz, const OpisKalendarza& opis, const std::vector<Przelozenie>& zmiany,
                       const UstawieniaGospodarzy* gospodarze) {
    Odczyt odczyt;
    odczyt.zmiana.w_dzien_bez_meczow = teksty.w_dzien_bez_meczow;
    if (auto blad = CzytajKolejke(teksty.kolejka, static_cast<int>(terminarz.size()), odczyt)) {
        return Odmowa(std::move(*blad));
    }
    const std::vector<std::size_t> poczatki = PoczatkiKolejek(terminarz);
    if (auto blad = CzytajMecz(teksty.mecz, druzyny, terminarz, poczatki, odczyt)) {
        return Odmowa(std::move(*blad));
    }
    if (auto blad = CzytajTermin(teksty.termin, odczyt)) {
        return Odmowa(std::move(*blad));
    }
    if (!odczyt.zmiana.w_dzien_bez_meczow) {
        if (auto blad = BladDniaWykluczonego(opis, odczyt.zmiana.termin)) {
            return Odmowa(std::move(*blad));
        }
    }
    if (auto blad = BladBezZmiany(odczyt, TerminyPoZmianach(terminarz, kalendarz, zmiany), poczatki, druzyny)) {
        return Odmowa(std::move(*blad));
    }

    std::vector<Przelozenie> po_zmianie = zmiany;
    po_zmianie.push_back(odczyt.zmiana);
    const TerminyMeczow po = TerminyPoZmianach(terminarz, kalendarz, po_zmianie);
    const std::vector<std::size_t> przesuniete = PrzesunieteMecze(odczyt, terminarz, druzyny, poczatki);
    if (auto blad = BladDwochMeczow(przesuniete, terminarz.pary(), po, druzyny)) {
        return Odmowa(std::move(*blad));
    }

    OcenaZmiany ocena;
    if (auto ostrzezenie = OstrzezeniePoOstatnim(opis, odczyt.zmiana.termin)) {
        ocena.ostrzezenia.push_back(std::move(*ostrzezenie));
    }
    for (std::string& ostrzezenie : OstrzezeniaRewanzy(przesuniete, terminarz, poczatki, po, druzyny)) {
        ocena.ostrzezenia.push_back(std::move(ostrzezenie));
    }
    if (gospodarze != nullptr) {
        const MiejscaMeczow miejsca = UlozMiejscaMeczow(terminarz, druzyny, *gospodarze, &po, opis, kalendarz.godzina);
        for (std::string& ostrzezenie : OstrzezeniaBoisk(przesuniete, terminarz.pary(), miejsca, po, druzyny)) {
            ocena.ostrzezenia.push_back(std::move(ostrzezenie));
        }
    }
    ocena.zmiana = odczyt.zmiana;
    return ocena;
}

std::string OpisZmiany(const Przelozenie& zmiana, const ListaDruzyn& druzyny) {
    const std::string numer = std::to_string(zmiana.kolejka);
    if (!zmiana.mecz) {
        return teksty::Wypelnij(teksty::nk_212, {numer, TekstTerminu(zmiana.termin)});
    }
    return teksty::Wypelnij(teksty::nk_213, {numer, TekstMeczu(*zmiana.mecz, druzyny),
                                             TekstTerminuZGodzina(zmiana.termin, zmiana.godzina)});
}

}  // namespace ligomat
