// An association file of any bytes: as .csv text in one of several encodings, as a .xlsx archive, or
// as a sheet's XML inside a good workbook counting its dates from 1900 or from 1904. Reading never
// crashes or hangs; a refusal is lines a pane shows; the leagues keep every promise of the reader;
// and leagues written back as a .csv (";", fields quoted as the reports quote them) read back to the
// same leagues.
//
// Input: byte 0 % 4 picks the form (0 text, 1 archive, 2 sheet from 1900, 3 sheet from 1904), and
// for text byte 0 / 4 the encoding chosen; the rest is the file, or the sheet's part.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/pomoc_fuzz.hpp"
#include "fuzz/pomoc_gospodarzy.hpp"
#include "kalendarz/daty.hpp"
#include "kalendarz/kalendarz.hpp"
#include "losowanie/sciezka.hpp"
#include "losowanie/ta_sama_druzyna.hpp"
#include "losowanie/tekst_wymagan.hpp"
#include "raporty/pole_csv.hpp"
#include "tests/gospodarze/archiwum_testowe.hpp"
#include "znaki/granice.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/konwerter_systemowy.hpp"
#include "zwiazek/kolumny_zwiazku.hpp"
#include "zwiazek/plik_zwiazku.hpp"

namespace ligomat {
namespace {

// A good workbook around `arkusz`, its shared strings 0 to 15 the heads in their order.
std::string Skoroszyt(std::string_view arkusz, bool daty_od_1904) {
    std::string wspolne;
    for (const std::string_view naglowek : naglowki_zwiazku) {
        wspolne += "<si><t>" + std::string(naglowek) + "</t></si>";
    }
    testy::CzesciTestowe czesci;
    czesci.arkusz = std::string(arkusz);
    czesci.wspolne = testy::WspolneTestowe(wspolne);
    czesci.skoroszyt = std::string(testy::xml_deklaracja) +
                       R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                       R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)" +
                       (daty_od_1904 ? R"(<workbookPr date1904="1"/>)" : "") +
                       R"(<sheets><sheet name="Ligi" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    return testy::SkoroszytTestowy(czesci);
}

std::string TekstFormy(FormaTerminu forma) {
    return std::string(forma == FormaTerminu::weekend  ? teksty::nh_115
                       : forma == FormaTerminu::sobota ? teksty::nh_086
                                                       : teksty::nh_087);
}

// What the reader read, as a secretary would type it, every column filled.
std::string CsvLig(const OpisZwiazku& opis) {
    std::string csv;
    for (const std::string_view naglowek : naglowki_zwiazku) {
        csv += (csv.empty() ? "" : ";") + std::string(naglowek);
    }
    csv += "\r\n";
    for (const OpisLigi& liga : opis.ligi) {
        const OpisKalendarza& k = liga.kalendarz;
        DopiszPolaCsv(csv, {liga.nazwa, TekstSciezki(liga.plik_druzyn), std::to_string(liga.liczba_rund),
                            liga.teksty_wymagan.naprzemienni, liga.teksty_wymagan.start_dom,
                            liga.teksty_wymagan.pary_derbowe, k.pierwsza_kolejka, TekstFormy(k.forma), k.bez_meczow,
                            k.dodatkowe_terminy, k.pomijaj_swieta ? teksty::nh_116 : teksty::nh_117, k.ostatni_termin,
                            k.godzina, liga.plik_gospodarzy ? TekstSciezki(*liga.plik_gospodarzy) : "",
                            TekstSciezki(liga.folder_wynikow), std::to_string(liga.minut_meczu)});
        csv += "\r\n";
    }
    return csv;
}

bool CzyTekstKomorki(const std::string& tekst) {
    return CzyPoprawneUtf8(tekst) && tekst == BezBialychWokol(tekst) &&
           DlugoscZnakow(tekst) <= granice::maks_znakow_komorki_zwiazku &&
           tekst.find_first_of("\r\n") == std::string::npos;
}

void SprawdzLige(const OpisLigi& liga) {
    using fuzz::Wymagaj;
    Wymagaj(!liga.nazwa.empty() && CzyTekstKomorki(liga.nazwa) &&
            DlugoscZnakow(liga.nazwa) <= granice::maks_znakow_nazwy);
    Wymagaj(liga.nazwa.find_first_of("<>:\"/\\|?*\t") == std::string::npos);
    Wymagaj(!liga.plik_druzyn.empty());
    Wymagaj(liga.liczba_rund >= 1 && liga.liczba_rund <= granice::maks_rund_zwiazku);
    Wymagaj(liga.minut_meczu >= 1 && liga.minut_meczu <= granice::maks_minut_meczu);
    const TekstyWymagan& w = liga.teksty_wymagan;
    for (const std::string* tekst : {&w.naprzemienni, &w.start_dom, &w.pary_derbowe}) {
        Wymagaj(CzyTekstKomorki(*tekst));
    }
    for (const std::string& lista : {w.naprzemienni, w.start_dom}) {
        for (const int indeks : CzytajListeNumerow(lista)) {
            Wymagaj(indeks >= 0 && indeks < n_max);
        }
        Wymagaj(CzyPusty(lista) || !CzytajListeNumerow(lista).empty());
    }
    const OpisKalendarza& k = liga.kalendarz;
    for (const std::string* tekst :
         {&k.pierwsza_kolejka, &k.bez_meczow, &k.dodatkowe_terminy, &k.ostatni_termin, &k.godzina}) {
        Wymagaj(CzyTekstKomorki(*tekst));
    }
    Wymagaj(liga.z_kalendarzem == !k.pierwsza_kolejka.empty());
    if (!liga.z_kalendarzem) {
        Wymagaj(k.bez_meczow.empty() && k.dodatkowe_terminy.empty() && k.ostatni_termin.empty() && k.godzina.empty());
        return;
    }
    // Dates and the hour as the calendar writes them; the lists as its reader reads them.
    const auto pierwsza = CzytajDate(k.pierwsza_kolejka);
    Wymagaj(pierwsza && DataPolska(*pierwsza) == k.pierwsza_kolejka);
    const auto ostatni = CzytajDate(k.ostatni_termin);
    Wymagaj(k.ostatni_termin.empty() || (ostatni && DataPolska(*ostatni) == k.ostatni_termin));
    const auto godzina = CzytajGodzine(k.godzina);
    Wymagaj(k.godzina.empty() || (godzina && TekstGodziny(*godzina) == k.godzina));
    Wymagaj(!BladListyDat(k.bez_meczow, "x", true) && !BladListyDat(k.dodatkowe_terminy, "x", false));
    // Whether the dates fit one another is the calendar's to say, for any of them.
    const WynikKalendarza kalendarz = UlozKalendarz(k, 0);
    Wymagaj(kalendarz.kalendarz.has_value() != !kalendarz.odmowa.empty());
}

void SprawdzOdczyt(const WynikOdczytuZwiazku& wynik) {
    using fuzz::Wymagaj;
    if (!wynik.opis) {
        Wymagaj(!wynik.bledy.empty() && wynik.bledy.size() <= granice::maks_linii_bledow + 1 && wynik.uwagi.empty());
        for (const std::string& linia : wynik.bledy) {
            Wymagaj(fuzz::CzyLinia(linia) && fuzz::JednaLinia(linia) && DlugoscZnakow(linia) < 1000);
        }
        return;
    }
    Wymagaj(wynik.bledy.empty());
    const OpisZwiazku& opis = *wynik.opis;
    Wymagaj(!opis.ligi.empty() && opis.ligi.size() <= static_cast<std::size_t>(granice::maks_lig_zwiazku));
    std::set<std::string> klucze;
    for (std::size_t i = 0; i < opis.ligi.size(); ++i) {
        SprawdzLige(opis.ligi[i]);
        Wymagaj(klucze.insert(KluczDruzyny(opis.ligi[i].nazwa)).second);
        Wymagaj(i == 0 || opis.ligi[i - 1].wiersz < opis.ligi[i].wiersz);
    }
    for (std::size_t i = 1; i < opis.pominiete_kolumny.size(); ++i) {
        Wymagaj(opis.pominiete_kolumny[i - 1].kolumna < opis.pominiete_kolumny[i].kolumna);
    }
    Wymagaj(wynik.uwagi.size() == (opis.pominiete_kolumny.empty() ? 0U : 1U));
    for (const std::string& linia : wynik.uwagi) {
        Wymagaj(fuzz::CzyLinia(linia) && fuzz::JednaLinia(linia));
    }
}

}  // namespace
}  // namespace ligomat

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    using namespace ligomat;
    if (rozmiar < 1) {
        return 0;
    }
    const std::string_view bajty(reinterpret_cast<const char*>(dane + 1), rozmiar - 1);
    const int forma = dane[0] % 4;
    // Read by its name alone, the leagues' paths are as typed, so that they are written back so.
    WynikOdczytuZwiazku wynik;
    if (forma == 0) {
        wynik = CzytajZwiazek("zwiazek.csv", bajty, fuzz::kodowania_tabel[(dane[0] / 4) % fuzz::kodowania_tabel.size()],
                              brak_konwertera);
    } else {
        const std::string plik = forma == 1 ? std::string(bajty) : Skoroszyt(bajty, forma == 3);
        wynik = CzytajZwiazek("zwiazek.xlsx", plik, "utf-8-sig", brak_konwertera);
    }
    SprawdzOdczyt(wynik);
    if (!wynik.opis) {
        return 0;
    }
    const WynikOdczytuZwiazku ponownie =
        CzytajZwiazek("zwiazek.csv", CsvLig(*wynik.opis), "utf-8-sig", brak_konwertera);
    fuzz::Wymagaj(ponownie.opis.has_value() && ponownie.opis->ligi.size() == wynik.opis->ligi.size());
    for (std::size_t i = 0; i < wynik.opis->ligi.size(); ++i) {
        OpisLigi liga = wynik.opis->ligi[i];
        liga.wiersz = static_cast<int>(i) + 2;
        fuzz::Wymagaj(ponownie.opis->ligi[i] == liga);
    }
    fuzz::Wymagaj(ponownie.opis->pominiete_kolumny.empty());
    return 0;
}
