// What the page's core thread (watek_rdzenia.js) reaches in the module: the window table, the
// starting values, the page's texts, and the page itself. The test build (LIGOMAT_STRONA_TESTOWA)
// adds a page on a fixed seed and the timing of a season draw; the site that users open has neither.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gospodarze/kolumny_gospodarzy.hpp"
#include "gospodarze/plik_gospodarzy.hpp"
#include "gospodarze/plik_tabeli.hpp"
#include "kalendarz/daty.hpp"
#include "losowanie/generator.hpp"
#include "sezon/plik_sezonu.hpp"
#include "teksty/teksty.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/opis_okna.hpp"
#include "ui/kontroler/zegar.hpp"
#include "ui/strona/archiwum_zip.hpp"
#include "ui/strona/strona.hpp"
#include "znaki/granice.hpp"

#ifdef LIGOMAT_STRONA_TESTOWA
#include "ui/strona/mediana_sezonu.hpp"
#endif

// `ile` bytes from the browser's cryptographic source in one call.
EM_JS(void, ligomat_bajty_losowe, (std::uint8_t * cel, int ile),
      { crypto.getRandomValues(HEAPU8.subarray(cel, cel + ile)); });

namespace ligomat {
namespace {

using emscripten::val;

// Production: the seed of every new draw from the browser's cryptographic source, each used once.
// The seeds are fetched 32 at a time: a call into JavaScript costs about what a whole season's draw
// does, and the C library's std::random_device made one per byte.
class ZrodloPrzegladarki final : public ZrodloZiarna {
public:
    std::uint64_t NoweZiarno() override {
        if (nastepny_ == zapas_.size()) {
            ligomat_bajty_losowe(reinterpret_cast<std::uint8_t*>(zapas_.data()), static_cast<int>(sizeof zapas_));
            nastepny_ = 0;
        }
        const std::uint64_t ziarno = zapas_[nastepny_];
        zapas_[nastepny_++] = 0;  // a used seed does not stay behind in memory
        return ziarno;
    }

private:
    std::array<std::uint64_t, 32> zapas_{};
    std::size_t nastepny_ = zapas_.size();
};

val Tablica(const std::vector<std::string>& linie) {
    val tablica = val::array();
    for (const std::string& linia : linie) {
        tablica.call<void>("push", linia);
    }
    return tablica;
}

// Lines as one text, a line end between two.
std::string Zlacz(const std::vector<std::string>& linie) {
    std::size_t dlugosc = linie.empty() ? 0 : linie.size() - 1;
    for (const std::string& linia : linie) {
        dlugosc += linia.size();
    }
    std::string tekst;
    tekst.reserve(dlugosc);
    for (std::size_t i = 0; i < linie.size(); ++i) {
        if (i > 0) {
            tekst += '\n';
        }
        tekst += linie[i];
    }
    return tekst;
}

// Bytes in the module's memory as the script sees them without a copy: valid until the module
// next allocates, so the script copies or decodes them first. One view crosses into JavaScript per
// text, where a string per line cost twice the press's own work, and embind's conversion of a long
// string half of it.
val Widok(std::string_view bajty) {
    return val(emscripten::typed_memory_view(bajty.size(), reinterpret_cast<const std::uint8_t*>(bajty.data())));
}

// A printed page's lines as one text, or null for none.
val Tekst(const std::vector<std::string>& linie) {
    return linie.empty() ? val::null() : val(Zlacz(linie));
}

std::string ZBajtow(const val& bajty) {
    const std::vector<std::uint8_t> wektor = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bajty);
    return {wektor.begin(), wektor.end()};
}

const char* NazwaRodzaju(RodzajElementu rodzaj) {
    switch (rodzaj) {
        case RodzajElementu::zakladka:
            return "zakladka";
        case RodzajElementu::ramka:
            return "ramka";
        case RodzajElementu::kolumna:
            return "kolumna";
        case RodzajElementu::okienko:
            return "okienko";
        case RodzajElementu::akcja_okienka:
            return "akcja_okienka";
        case RodzajElementu::etykieta:
            return "etykieta";
        case RodzajElementu::wejscie:
            return "wejscie";
        case RodzajElementu::pole_wyboru:
            return "pole_wyboru";
        case RodzajElementu::przycisk_wyboru:
            return "przycisk_wyboru";
        case RodzajElementu::przycisk:
            return "przycisk";
        case RodzajElementu::przycisk_pliku:
            return "przycisk_pliku";
    }
    return "";
}

const char* NazwaUkladu(Uklad uklad) {
    switch (uklad) {
        case Uklad::linia:
            return "linia";
        case Uklad::kolumna:
            return "kolumna";
        case Uklad::siatka:
            return "siatka";
    }
    return "";
}

const char* NazwaRodzajuPliku(RodzajPliku plik) {
    switch (plik) {
        case RodzajPliku::druzyny:
            return "druzyny";
        case RodzajPliku::sezon:
            return "sezon";
        case RodzajPliku::gospodarze:
            return "gospodarze";
    }
    return "";
}

const char* NazwaWyrownania(Wyrownanie wyrownanie) {
    switch (wyrownanie) {
        case Wyrownanie::brak:
            return "brak";
        case Wyrownanie::lewo:
            return "lewo";
        case Wyrownanie::prawo:
            return "prawo";
        case Wyrownanie::srodek:
            return "srodek";
    }
    return "";
}

// The window table as the script builds the page from it, entry by entry in the table's order, with
// each input's and check box's starting value and the radio button selected at start.
val OpisOkna() {
    const Ustawienia ustawienia;
    const WartosciOkna poczatkowe = WartosciPoczatkowe(ustawienia);
    val wpisy = val::array();
    for (const OpisElementu& opis : uklad_okna) {
        val wpis = val::object();
        wpis.set("rodzaj", NazwaRodzaju(opis.rodzaj));
        wpis.set("poziom", Poziom(opis.rodzaj));
        wpis.set("klucz", std::string(opis.klucz));
        wpis.set("tekst", TekstNaStronie(opis));
        wpis.set("podpowiedz", std::string(opis.podpowiedz));
        wpis.set("uklad", NazwaUkladu(opis.uklad));
        wpis.set("rozciaganaKolumna", opis.rozciagana_kolumna);
        wpis.set("linia", opis.linia);
        wpis.set("kolumna", opis.kolumna);
        wpis.set("rozpiecie", opis.rozpiecie);
        wpis.set("wyrownanie", NazwaWyrownania(opis.wyrownanie));
        wpis.set("znaki", opis.znaki);
        wpis.set("linie", opis.linie);
        wpis.set("czcionka", std::string(opis.czcionka.rodzina));
        wpis.set("punkty", opis.czcionka.punkty);
        wpis.set("grupa", std::string(opis.grupa));
        wpis.set("cel", std::string(opis.cel));
        wpis.set("plik", NazwaRodzajuPliku(opis.plik));
        if (opis.tekst != nullptr) {
            wpis.set("wartosc", poczatkowe.*opis.tekst);
        }
        if (opis.rodzaj == RodzajElementu::pole_wyboru) {
            wpis.set("wartosc", Zaznaczenie(poczatkowe, opis));
        }
        if (opis.rodzaj == RodzajElementu::przycisk_wyboru) {
            wpis.set("wartosc", CzyWybranyNaPoczatku(opis.klucz, ustawienia));
        }
        wpisy.call<void>("push", wpis);
    }
    return wpisy;
}

val TekstyStrony() {
    val teksty = val::object();
    teksty.set("tytul", std::string(tytul_okna));
    teksty.set("kluczZakladek", std::string(klucz_zakladek));
    teksty.set("plikiDoPobrania", std::string(teksty::ns_001));
    teksty.set("pobierzWszystkie", std::string(teksty::ns_002));
    teksty.set("losuje", std::string(teksty::ns_010));
    teksty.set("pracuje", std::string(teksty::ns_011));
    teksty.set("drukuj", std::string(teksty::no_090));
    teksty.set("usunieteLinie", std::string(teksty::nk_091));
    teksty.set("maksZnakowOkienka", static_cast<double>(maks_znakow_okienka));
    teksty.set("maksBajtowPliku", static_cast<double>(granice::maks_bajtow_pliku_druzyn));
    teksty.set("maksBajtowPlikuSezonu", static_cast<double>(granice::maks_bajtow_pliku_sezonu));
    // A host file's bound is its kind's, which the core applies: the page reads up to the larger one.
    teksty.set("maksBajtowPlikuGospodarzy",
               static_cast<double>(std::max(LimitPliku(RodzajPlikuTabeli::tekst, tabela_gospodarzy),
                                            LimitPliku(RodzajPlikuTabeli::skoroszyt, tabela_gospodarzy))));
    teksty.set("kluczOkienkaDruzyn", std::string(klucz::okienko_druzyn));
    teksty.set("kluczOkienkaWynikow", std::string(klucz::okienko_wynikow));
    teksty.set("kluczOkienkaGospodarzy", std::string(klucz::okienko_gospodarzy));
    teksty.set("kluczLosowania", std::string(klucz::losuj_terminarz));
    return teksty;
}

// The page on the module's side.
class StronaModulu {
public:
    StronaModulu(std::unique_ptr<ZrodloZiarna> zrodlo_ziarna, std::unique_ptr<Zegar> zegar)
        : strona_(std::move(zrodlo_ziarna), std::move(zegar)) {}

    void DodajPlik(const std::string& nazwa, const val& bajty) { strona_.DodajPlik(nazwa, ZBajtow(bajty)); }

    // `wartosci` holds every input's text and every check box's state under its key.
    val Obsluz(const std::string& klucz, const val& wartosci) {
        Zdarzenie zdarzenie;
        zdarzenie.klucz = klucz;
        for (const OpisElementu& opis : elementy_okna) {
            const val wartosc = wartosci[std::string(opis.klucz)];
            if (opis.tekst != nullptr) {
                zdarzenie.wartosci.*opis.tekst = wartosc.as<std::string>();
            } else {
                Zaznaczenie(zdarzenie.wartosci, opis) = wartosc.as<bool>();
            }
        }
        OdpowiedzStrony odpowiedz = strona_.Obsluz(zdarzenie);
        ostatnie_pliki_ = std::move(odpowiedz.pliki);
        tekst_druzyn_ = Zlacz(odpowiedz.linie_druzyn);
        tekst_wynikow_ = Zlacz(odpowiedz.linie_wynikow);
        tekst_gospodarzy_ = Zlacz(odpowiedz.linie_gospodarzy);

        // The panes' lines as UTF-8 views (Widok), or null for none.
        val wynik = val::object();
        wynik.set("druzyny", odpowiedz.linie_druzyn.empty() ? val::null() : Widok(tekst_druzyn_));
        wynik.set("wyniki", odpowiedz.linie_wynikow.empty() ? val::null() : Widok(tekst_wynikow_));
        wynik.set("gospodarze", odpowiedz.linie_gospodarzy.empty() ? val::null() : Widok(tekst_gospodarzy_));
        wynik.set("adresy", Tablica(odpowiedz.adresy));
        wynik.set("losowanie", odpowiedz.losowanie);
        wynik.set("liga", odpowiedz.liga);
        wynik.set("niezapisane", odpowiedz.niezapisane);
        if (odpowiedz.widok) {
            val wartosci = val::object();
            for (const OpisElementu& opis : elementy_okna) {
                if (opis.tekst != nullptr) {
                    wartosci.set(std::string(opis.klucz), odpowiedz.widok->wartosci.*opis.tekst);
                } else {
                    wartosci.set(std::string(opis.klucz), Zaznaczenie(odpowiedz.widok->wartosci, opis));
                }
            }
            val widok = val::object();
            widok.set("wartosci", wartosci);
            widok.set("wybrane", Tablica(odpowiedz.widok->wybrane));
            wynik.set("widok", widok);
        }
        val pliki = val::array();
        for (const PlikArchiwum& plik : ostatnie_pliki_) {
            val opis = val::object();
            opis.set("nazwa", plik.nazwa);
            opis.set("bajty", Widok(plik.bajty));
            pliki.call<void>("push", opis);
        }
        wynik.set("pliki", pliki);
        wynik.set("jestLosowanie", strona_.CzyJestLosowanie());
        return wynik;
    }

    // The pages the page prints now, each with its running head, foot, type size and lines; `okienko`
    // is the results pane's text, printed before any draw.
    val Wydruk(const std::string& okienko) const {
        val strony = val::array();
        for (const StronaA4& strona : strona_.StronyWydruku(okienko)) {
            val opis = val::object();
            opis.set("liga", strona.liga);
            opis.set("tytul", strona.tytul);
            opis.set("stopka", strona.stopka);
            opis.set("punkty", strona.punkty);
            opis.set("tekst", Tekst(strona.linie));
            strony.call<void>("push", opis);
        }
        return strony;
    }

    // The files of the last event's set in one .zip, as a view (Widok), stamped by the page's clock in Polish time,
    // which the archive's local-time fields hold.
    val Archiwum() {
        using namespace std::chrono;
        const local_seconds polski = CzasPolski(strona_.Teraz());
        const local_days dzien = floor<days>(polski);
        const year_month_day data(dzien);
        const hh_mm_ss godzina(polski - dzien);
        const ChwilaArchiwum chwila{static_cast<int>(data.year()),
                                    static_cast<int>(unsigned(data.month())),
                                    static_cast<int>(unsigned(data.day())),
                                    static_cast<int>(godzina.hours().count()),
                                    static_cast<int>(godzina.minutes().count()),
                                    static_cast<int>(godzina.seconds().count())};
        archiwum_ = ZlozArchiwum(ostatnie_pliki_, chwila);
        return Widok(archiwum_);
    }

private:
    Strona strona_;
    std::vector<PlikArchiwum> ostatnie_pliki_;
    // What the views of the last answer show.
    std::string tekst_druzyn_;
    std::string tekst_wynikow_;
    std::string tekst_gospodarzy_;
    std::string archiwum_;
};

// The module's one page, made by the worker that loads the module: free functions reach it, since
// embind's classes would bring their machinery (handles, casts, finalizers) into the script.
std::unique_ptr<StronaModulu> strona_modulu;

void UtworzStrone() {
    strona_modulu =
        std::make_unique<StronaModulu>(std::make_unique<ZrodloPrzegladarki>(), std::make_unique<ZegarSystemowy>());
}

void DodajPlik(const std::string& nazwa, const val& bajty) {
    strona_modulu->DodajPlik(nazwa, bajty);
}
val Obsluz(const std::string& klucz, const val& wartosci) {
    return strona_modulu->Obsluz(klucz, wartosci);
}
val ArchiwumStrony() {
    return strona_modulu->Archiwum();
}
val WydrukStrony(const std::string& okienko) {
    return strona_modulu->Wydruk(okienko);
}

#ifdef LIGOMAT_STRONA_TESTOWA
void UtworzStroneTestowa(unsigned ziarno) {
    strona_modulu = std::make_unique<StronaModulu>(std::make_unique<ZrodloStale>(ziarno),
                                                   std::make_unique<ZegarStaly>(chwila_testowa));
}

// The median time of one season draw in microseconds: with seeds from the page's production source,
// or from a fixed one, which tells the draw's own cost from the seeds'.
double ZmierzLosowanie(int liczba_druzyn, int liczba_rund, int partii, bool produkcyjny) {
    ZrodloPrzegladarki przegladarki;
    ZrodloStale stale(20230318);
    ZrodloZiarna& zrodlo = produkcyjny ? static_cast<ZrodloZiarna&>(przegladarki) : stale;
    return MedianaSezonu(zrodlo, liczba_druzyn, liczba_rund, partii);
}
#endif

}  // namespace
}  // namespace ligomat

EMSCRIPTEN_BINDINGS(ligomat) {
    using namespace ligomat;
    emscripten::function("opisOkna", &OpisOkna);
    emscripten::function("tekstyStrony", &TekstyStrony);
    emscripten::function("utworzStrone", &UtworzStrone);
    emscripten::function("dodajPlik", &DodajPlik);
    emscripten::function("obsluz", &Obsluz);
    emscripten::function("archiwum", &ArchiwumStrony);
    emscripten::function("wydruk", &WydrukStrony);
#ifdef LIGOMAT_STRONA_TESTOWA
    emscripten::function("utworzStroneTestowa", &UtworzStroneTestowa);
    emscripten::function("zmierzLosowanie", &ZmierzLosowanie);
#endif
}
