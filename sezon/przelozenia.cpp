#include "sezon/przelozenia.hpp"

#include <algorithm>
#include <cstddef>

#include "kalendarz/swieta.hpp"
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

std::string TekstMeczu(const Para& para, const ListaDruzyn& druzyny) {
    return druzyny.nazwa[static_cast<std::size_t>(para.gospodarz)] + " - " +
           druzyny.nazwa[static_cast<std::size_t>(para.gosc)];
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

}  // namespace

TerminyMeczow TerminyPoZmianach(const Terminarz& terminarz, const Kalendarz& kalendarz,
                                const std::vector<Przelozenie>& zmiany) {
    const std::vector<std::size_t> poczatki = PoczatkiKolejek(terminarz);
    TerminyMeczow wynik;
    wynik.kolejki = kalendarz.terminy;
    wynik.przelozona.assign(terminarz.size(), false);
    wynik.termin.resize(terminarz.pary().size());
    wynik.zmian.assign(terminarz.pary().size(), 0);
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
            }
            continue;
        }
        for (std::size_t p = poczatki[k]; p < poczatki[k + 1]; ++p) {
            if (terminarz.pary()[p] == *zmiana.mecz) {
                wynik.termin[p] = zmiana.termin;
                ++wynik.zmian[p];
            }
        }
    }
    return wynik;
}

OcenaZmiany OcenZmiane(const TekstyZmiany& teksty, const ListaDruzyn& druzyny, const Terminarz& terminarz,
                       const Kalendarz& kalendarz, const OpisKalendarza& opis, const std::vector<Przelozenie>& zmiany) {
    OcenaZmiany ocena;
    const int liczba_kolejek = static_cast<int>(terminarz.size());
    const LiczbaCalkowita numer = CzytajLiczbe(teksty.kolejka);
    if (numer.rodzaj == LiczbaCalkowita::Rodzaj::nie_liczba) {
        ocena.odmowa =
            teksty::WypelnijDlaPola(teksty::no_130, teksty::nk_200,
                                    {Przytocz(BezBialychWokol(teksty.kolejka)), std::to_string(liczba_kolejek)});
        return ocena;
    }
    if (numer.rodzaj == LiczbaCalkowita::Rodzaj::poza_zakresem || numer.wartosc < 1 || numer.wartosc > liczba_kolejek) {
        ocena.odmowa =
            teksty::WypelnijDlaPola(teksty::no_130, teksty::nk_201,
                                    {std::to_string(liczba_kolejek), Przytocz(BezBialychWokol(teksty.kolejka))});
        return ocena;
    }
    const std::size_t k = static_cast<std::size_t>(numer.wartosc - 1);
    const std::vector<std::size_t> poczatki = PoczatkiKolejek(terminarz);

    Przelozenie zmiana;
    zmiana.kolejka = numer.wartosc;
    zmiana.w_dzien_bez_meczow = teksty.w_dzien_bez_meczow;
    std::optional<std::size_t> mecz;
    if (!CzyPusty(teksty.mecz)) {
        mecz = ZnajdzMecz(teksty.mecz, k, druzyny, terminarz, poczatki);
        if (!mecz) {
            ocena.odmowa =
                teksty::WypelnijDlaPola(teksty::no_131, teksty::nk_202,
                                        {std::to_string(zmiana.kolejka), Przytocz(BezBialychWokol(teksty.mecz))});
            return ocena;
        }
        zmiana.mecz = terminarz.pary()[*mecz];
    }

    const std::string termin_wpisany = Przytocz(BezBialychWokol(teksty.termin));
    const std::optional<ZakresDat> zakres = CzytajZakresDat(teksty.termin);
    if (!zakres) {
        ocena.odmowa = teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_203, {termin_wpisany});
        return ocena;
    }
    if (zakres->do_ != zakres->od && zakres->do_ != zakres->od + days{1}) {
        ocena.odmowa = teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_204, {termin_wpisany});
        return ocena;
    }
    if (mecz && zakres->do_ != zakres->od) {
        ocena.odmowa = teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_205, {termin_wpisany});
        return ocena;
    }
    zmiana.termin.poczatek = zakres->od;
    zmiana.termin.koniec = zakres->do_;
    zmiana.termin.swieto = Swieto(zakres->od).has_value() || Swieto(zakres->do_).has_value();

    if (!zmiana.w_dzien_bez_meczow) {
        for (sys_days dzien = zakres->od; dzien <= zakres->do_; dzien += days{1}) {
            switch (WykluczenieDnia(opis, dzien)) {
                case Wykluczenie::brak:
                    continue;
                case Wykluczenie::bez_meczow:
                    ocena.odmowa = teksty::WypelnijDlaPola(
                        teksty::no_132, teksty::nk_206,
                        {DataPolska(dzien), std::string(teksty::no_108), std::string(teksty::no_133)});
                    return ocena;
                case Wykluczenie::swieto:
                    ocena.odmowa = teksty::WypelnijDlaPola(
                        teksty::no_132, teksty::nk_207,
                        {DataPolska(dzien), std::string(*Swieto(dzien)), std::string(teksty::no_133)});
                    return ocena;
            }
        }
    }

    const TerminyMeczow przed = TerminyPoZmianach(terminarz, kalendarz, zmiany);
    const Termin& dotad = mecz ? przed.termin[*mecz] : przed.kolejki[k];
    const bool bez_zmiany = dotad.poczatek == zmiana.termin.poczatek && dotad.koniec == zmiana.termin.koniec &&
                            (mecz || std::all_of(przed.termin.begin() + static_cast<std::ptrdiff_t>(poczatki[k]),
                                                 przed.termin.begin() + static_cast<std::ptrdiff_t>(poczatki[k + 1]),
                                                 [&](const Termin& t) { return t == dotad; }));
    if (bez_zmiany) {
        ocena.odmowa = mecz ? teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_209,
                                                      {TekstMeczu(*zmiana.mecz, druzyny), TekstTerminu(dotad)})
                            : teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_208,
                                                      {std::to_string(zmiana.kolejka), TekstTerminu(dotad)});
        return ocena;
    }

    std::vector<Przelozenie> po_zmianie = zmiany;
    po_zmianie.push_back(zmiana);
    const TerminyMeczow po = TerminyPoZmianach(terminarz, kalendarz, po_zmianie);
    const std::span<const Para> pary = terminarz.pary();
    std::vector<std::size_t> przesuniete;
    for (std::size_t p = poczatki[k]; p < poczatki[k + 1]; ++p) {
        if (!CzyPauzuje(pary[p], druzyny) && (!mecz || p == *mecz)) {
            przesuniete.push_back(p);
        }
    }
    std::vector<std::size_t> kolejka_pary(pary.size());
    for (std::size_t d = 0; d < terminarz.size(); ++d) {
        std::fill(kolejka_pary.begin() + static_cast<std::ptrdiff_t>(poczatki[d]),
                  kolejka_pary.begin() + static_cast<std::ptrdiff_t>(poczatki[d + 1]), d);
    }
    for (const std::size_t p : przesuniete) {
        for (const int druzyna : {pary[p].gospodarz, pary[p].gosc}) {
            for (std::size_t q = 0; q < pary.size(); ++q) {
                if (q == p || CzyPauzuje(pary[q], druzyny) ||
                    (pary[q].gospodarz != druzyna && pary[q].gosc != druzyna) ||
                    !CzyZachodza(po.termin[p], po.termin[q])) {
                    continue;
                }
                const sys_days dzien = std::max(po.termin[p].poczatek, po.termin[q].poczatek);
                ocena.odmowa =
                    teksty::WypelnijDlaPola(teksty::no_132, teksty::nk_210,
                                            {druzyny.nazwa[static_cast<std::size_t>(druzyna)], DataPolska(dzien),
                                             TekstMeczu(pary[q], druzyny), TekstTerminu(po.termin[q])});
                return ocena;
            }
        }
    }

    // The calendar puts no term past the last date; a change may, on purpose, and is told so.
    const std::optional<sys_days> ostatni = CzytajDate(opis.ostatni_termin);
    if (ostatni && zmiana.termin.koniec > *ostatni) {
        ocena.ostrzezenia.push_back(
            teksty::Wypelnij(teksty::nk_324, {TekstTerminu(zmiana.termin), DataPolska(*ostatni)}));
    }

    // The same two teams the other way round: the earlier meeting in kolejka order is the first leg.
    for (const std::size_t p : przesuniete) {
        for (std::size_t q = 0; q < pary.size(); ++q) {
            if (pary[q].gospodarz != pary[p].gosc || pary[q].gosc != pary[p].gospodarz) {
                continue;
            }
            const bool q_pierwszy = kolejka_pary[q] < kolejka_pary[p];
            const std::size_t pierwszy = q_pierwszy ? q : p;
            const std::size_t rewanz = q_pierwszy ? p : q;
            if (po.termin[rewanz].poczatek < po.termin[pierwszy].poczatek) {
                ocena.ostrzezenia.push_back(teksty::Wypelnij(
                    teksty::nk_211, {TekstMeczu(pary[rewanz], druzyny), TekstTerminu(po.termin[rewanz]),
                                     TekstMeczu(pary[pierwszy], druzyny), TekstTerminu(po.termin[pierwszy])}));
            }
        }
    }
    ocena.zmiana = zmiana;
    return ocena;
}

std::string OpisZmiany(const Przelozenie& zmiana, const ListaDruzyn& druzyny) {
    const std::string numer = std::to_string(zmiana.kolejka);
    if (!zmiana.mecz) {
        return teksty::Wypelnij(teksty::nk_212, {numer, TekstTerminu(zmiana.termin)});
    }
    return teksty::Wypelnij(teksty::nk_213, {numer, TekstMeczu(*zmiana.mecz, druzyny), TekstTerminu(zmiana.termin)});
}

}  // namespace ligomat
