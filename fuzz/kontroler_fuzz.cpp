// The event loop fed random sequences of what a user can do: typing any bytes into any input,
// choosing prepared team files (good, odd, full, too large, with a too long name, in another
// encoding, a folder, a FIFO, a device), ticking boxes, choosing encodings, pressing every button.
//
// Input: a sequence of steps. Each step's first byte picks the action; typing takes a length byte and
// that many bytes of text; a path step takes one byte that picks a prepared file or, past their
// count, a typed path. Closing the window ends the sequence.
//
// Promises: no event crashes or lets an exception out; the window lives until it is closed (twice, when
// a season's changes are unsaved); every
// pane line is valid UTF-8 and one event appends a bounded number of them; after every event the
// output folder holds no temporary file, and the result files replaced by it are exactly the set the
// draw's switches ask for, or none; a refused draw touches none.

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/pomoc_fuzz.hpp"
#include "losowanie/generator.hpp"
#include "platforma/konwencje_platformy.hpp"
#include "platforma/konwerter_platformy.hpp"
#include "platforma/odczyt_pliku.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "raporty/ujscie.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/kontroler.hpp"
#include "ui/kontroler/opis_okna.hpp"
#include "ui/kontroler/przegladarka.hpp"
#include "ui/kontroler/zdarzenie.hpp"
#include "znaki/granice.hpp"
#include "znaki/kodowanie.hpp"

namespace ligomat {
namespace {

namespace fs = std::filesystem;
using fuzz::Wymagaj;

// The largest accepted event appends some 33,000 lines (the listing of the largest file; a draw of
// 5,000 matchdays of two teams gives fewer); far above that means a bound leaked.
constexpr std::size_t maks_linii_zdarzenia = 100000;

class Okienko final : public UjscieLinii {
public:
    void Dopisz(std::string_view linia) override {
        Wymagaj(Dekoduj(linia, "utf-8", brak_konwertera).has_value());
        ++linie;
        odmowy += linia == teksty::nk_002 ? 1 : 0;
    }
    std::size_t linie = 0;
    std::size_t odmowy = 0;  // refusal reports, each of which names nk_002 once
};

class BezPrzegladarki final : public Przegladarka {
public:
    WynikOtwarcia Otworz(std::string_view adres) override { return {true, std::string(adres)}; }
};

// The scratch folder with its team files, made once per process. On tmpfs where there is one, since
// every draw syncs its files.
struct Pracownia {
    fs::path folder;
    fs::path wyniki;
    std::vector<std::string> pliki;

    Pracownia() {
        const fs::path baza = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        folder = baza / ("ligomat_fuzz_" + std::to_string(::getpid()));
        wyniki = folder / "Terminarze" / "";
        fs::remove_all(folder);
        fs::create_directories(wyniki);
        std::string pelna;
        for (int i = 1; i <= 32; ++i) {
            pelna += "Klub " + std::to_string(i) + "\n";
        }
        std::string za_duzo = pelna + "Klub 33\n";
        const std::pair<std::string, std::string> zawartosci[] = {
            {"Liga.txt", "Orzeł\nSokół\nStart\nPogoń\n"},
            {"Nieparzysta.txt", "Wisła II\n\n  Łódź \r\nRaków\rGórnik\nŚląsk"},
            {"Pelna.txt", pelna},
            {"Trzydziesci trzy.txt", za_duzo},
            {"Liga 1250.txt",
             "Wis\xB3"
             "a\nLech\n"},
            {"Pusta.txt", " \n\t\n"},
            {"Duza.txt", std::string(granice::maks_bajtow_pliku_druzyn + 1, 'a')},
            {"Dluga.txt", "A\n" + std::string(static_cast<std::size_t>(granice::maks_znakow_nazwy) + 1, 'b') + "\n"},
        };
        for (const auto& [nazwa, bajty] : zawartosci) {
            std::ofstream(folder / nazwa, std::ios::binary) << bajty;
            pliki.push_back((folder / nazwa).string());
        }
        fs::create_directory(folder / "Folder.txt");
        pliki.push_back((folder / "Folder.txt").string());
        ::mkfifo((folder / "Kolejka.txt").c_str(), 0600);
        pliki.push_back((folder / "Kolejka.txt").string());
        pliki.push_back("/proc/self/mem");
        pliki.push_back("/dev/null");
    }
    ~Pracownia() {
        std::error_code blad;
        fs::remove_all(folder, blad);
    }
    Pracownia(const Pracownia&) = delete;
    Pracownia& operator=(const Pracownia&) = delete;
};

const Pracownia& WspolnaPracownia() {
    static const Pracownia pracownia;
    return pracownia;
}

// Every result file by name with its inode: a replaced file has a new one.
std::map<std::string, ino_t> Pliki(const fs::path& folder) {
    std::map<std::string, ino_t> pliki;
    std::error_code blad;
    for (const auto& wpis : fs::directory_iterator(folder, blad)) {
        struct stat dane {};
        if (::lstat(wpis.path().c_str(), &dane) == 0) {
            pliki[wpis.path().filename().string()] = dane.st_ino;
        }
    }
    return pliki;
}

// The names a draw with these settings replaces.
std::set<std::string> ZestawLosowania(const StanPetli& stan, const fs::path& folder) {
    const Ustawienia& u = stan.ustawienia;
    std::set<std::string> zestaw;
    const std::pair<bool, std::string_view> raporty[] = {
        {u.raporty.wynik_jako_lista_wg_kolejek && u.liczba_rund >= 1, teksty::np_001},
        {u.raporty.wynik_jako_lista_wg_klubow, teksty::np_002},
        {u.raporty.wynik_jako_tabela_kolejek, teksty::np_003},
    };
    for (const auto& [wlaczony, nazwa] : raporty) {
        for (const auto& [zapis, rozszerzenie] :
             {std::pair{u.wyjscie.formaty[format_txt], ".txt"}, std::pair{u.wyjscie.formaty[format_csv], ".csv"}}) {
            if (wlaczony && zapis) {
                zestaw.insert(SciezkaWyniku(folder, stan.liga, nazwa, rozszerzenie).filename().string());
            }
        }
    }
    // The season's own files: the workbook always, the calendars of a dated season with a match.
    const auto dopisz = [&](std::string_view nazwa, std::string_view rozszerzenie) {
        zestaw.insert(SciezkaWyniku(folder, stan.liga, nazwa, rozszerzenie).filename().string());
    };
    if (u.wyjscie.formaty[IndeksFormatu(".xlsx")]) {
        dopisz(teksty::np_004, ".xlsx");
    }
    const int druzyn = stan.druzyny ? stan.druzyny->liczba_prawdziwych() : 0;
    if (u.wyjscie.formaty[IndeksFormatu(".ics")] && u.daty_kolejek && u.liczba_rund >= 1 && druzyn >= 2) {
        dopisz("kalendarz", ".ics");
        for (int t = 1; t <= druzyn; ++t) {
            dopisz("kalendarz_" + std::to_string(t), ".ics");
        }
    }
    // The season file is named by the draw's number, which the draw makes: "*" stands for it.
    if (u.wyjscie.formaty[IndeksFormatu(".ligomat")]) {
        dopisz("*", ".ligomat");
    }
    return zestaw;
}

void SprawdzFolder(const std::map<std::string, ino_t>& przed, const std::map<std::string, ino_t>& po,
                   const std::set<std::string>& zestaw) {
    std::set<std::string> zmienione;
    for (const auto& [nazwa, inode] : po) {
        Wymagaj(!nazwa.starts_with(".ligomat-"));
        const auto stary = przed.find(nazwa);
        if (stary == przed.end() || stary->second != inode) {
            // "<liga>_<numer>.ligomat" as the set names it: "<liga>_*.ligomat".
            const std::size_t numer = nazwa.rfind('_');
            zmienione.insert(nazwa.ends_with(".ligomat") && numer != std::string::npos
                                 ? nazwa.substr(0, numer + 1) + "*.ligomat"
                                 : nazwa);
        }
    }
    for (const auto& [nazwa, inode] : przed) {
        Wymagaj(po.contains(nazwa));  // nothing of ours is ever removed
    }
    Wymagaj(zmienione.empty() || zmienione == zestaw);
}

class Czytnik {
public:
    Czytnik(const std::uint8_t* dane, std::size_t rozmiar) : dane_(dane), rozmiar_(rozmiar) {}
    bool Koniec() const { return pozycja_ >= rozmiar_; }
    std::uint8_t Bajt() { return Koniec() ? 0 : dane_[pozycja_++]; }
    // The window's inputs hold Unicode text: bytes that are not UTF-8 are read as ISO-8859-2, which
    // takes every byte, so a typed text is as hostile as a user's can be.
    std::string Tekst() {
        const std::size_t dlugosc = Bajt() % 24;
        std::string bajty;
        for (std::size_t i = 0; i < dlugosc && !Koniec(); ++i) {
            bajty += static_cast<char>(Bajt());
        }
        return Dekoduj(bajty, "utf-8", brak_konwertera)
            .value_or(Dekoduj(bajty, "iso-8859-2", brak_konwertera).value_or(""));
    }

private:
    const std::uint8_t* dane_;
    std::size_t rozmiar_;
    std::size_t pozycja_ = 0;
};

// The window's inputs, or its check boxes, as the window's own table describes them.
std::vector<const OpisElementu*> ElementyRodzaju(RodzajElementu rodzaj) {
    std::vector<const OpisElementu*> wynik;
    for (const OpisElementu& opis : elementy_okna) {
        if (opis.rodzaj == rodzaj) {
            wynik.push_back(&opis);
        }
    }
    return wynik;
}

const std::array<std::string, 9> przyciski = {std::string(klucz::losuj_terminarz),
                                              std::string(klucz::url_pomoc),
                                              std::string(klucz::url_strona),
                                              std::string(klucz::otworz_folder_wynikow),
                                              std::string(klucz::inny_kod),
                                              std::string(klucz::grupa_zakladek),
                                              "KOD-utf-8-sig",
                                              "KOD-windows-1250",
                                              "KOD-ascii"};

}  // namespace
}  // namespace ligomat

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    using namespace ligomat;
    const Pracownia& pracownia = WspolnaPracownia();
    Okienko okienko_druzyn;
    Okienko okienko_wynikow;
    Okienko okienko_gospodarzy;
    BezPrzegladarki przegladarka;
    ZrodloStale zrodlo_ziarna(fuzz::Skrot(dane, rozmiar));
    ZegarStaly zegar{chwila_testowa};
    PlikiDruzynSystemowe pliki_druzyn;
    ZapisWynikowSystemowy zapis_wynikow;
    KonwerterPlatformy konwerter;
    Kontroler kontroler({okienko_druzyn, okienko_wynikow, okienko_gospodarzy, przegladarka, zrodlo_ziarna, zegar,
                         pliki_druzyn, zapis_wynikow, konwerter, KonwencjePlatformy()},
                        pracownia.wyniki);
    WartosciOkna okno = WartosciPoczatkowe(Ustawienia{});

    static const std::vector<const OpisElementu*> wejscia = ElementyRodzaju(RodzajElementu::wejscie);
    static const std::vector<const OpisElementu*> pola_wyboru = ElementyRodzaju(RodzajElementu::pole_wyboru);
    Czytnik czytnik(dane, rozmiar);
    for (int krok = 0; krok < 48 && !czytnik.Koniec(); ++krok) {
        const std::uint8_t akcja = czytnik.Bajt();
        Zdarzenie zdarzenie;
        switch (akcja % 5) {
            case 0: {  // typing into an input
                const OpisElementu& opis = *wejscia[czytnik.Bajt() % wejscia.size()];
                okno.*opis.tekst = czytnik.Tekst();
                zdarzenie.klucz = opis.klucz;
                break;
            }
            case 1: {  // a path chosen in the dialog: a prepared file, or one typed
                const std::size_t ktory = czytnik.Bajt() % 16;
                okno.wybor_pliku_z_nazwami = ktory < pracownia.pliki.size()
                                                 ? pracownia.pliki[ktory]
                                                 : pracownia.folder.string() + "/" + czytnik.Tekst();
                zdarzenie.klucz = klucz::wybor_pliku_z_nazwami;
                break;
            }
            case 2: {
                const OpisElementu& opis = *pola_wyboru[czytnik.Bajt() % pola_wyboru.size()];
                Zaznaczenie(okno, opis) = !Zaznaczenie(okno, opis);
                zdarzenie.klucz = opis.klucz;
                break;
            }
            case 3:
                zdarzenie.klucz = przyciski[czytnik.Bajt() % przyciski.size()];
                break;
            default:
                // Mostly a draw, the step that writes files; rarely the window closing, which a season's
                // unsaved changes hold back once.
                if (akcja == 0xFF) {
                    const bool niezapisane = kontroler.NiezapisaneZmiany() > 0;
                    fuzz::Wymagaj(kontroler.Obsluz(Zdarzenie{true, {}, {}}) == niezapisane);
                    fuzz::Wymagaj(!kontroler.Obsluz(Zdarzenie{true, {}, {}}));
                    return 0;
                }
                zdarzenie.klucz = klucz::losuj_terminarz;
                break;
        }
        zdarzenie.wartosci = okno;
        const auto przed = Pliki(pracownia.wyniki);
        const std::size_t linii_przed = okienko_druzyn.linie + okienko_wynikow.linie + okienko_gospodarzy.linie;
        const std::size_t odmow_przed = okienko_wynikow.odmowy;
        fuzz::Wymagaj(kontroler.Obsluz(zdarzenie));
        fuzz::Wymagaj(okienko_druzyn.linie + okienko_wynikow.linie + okienko_gospodarzy.linie - linii_przed <=
                      maks_linii_zdarzenia);
        const auto po = Pliki(pracownia.wyniki);
        if (okienko_wynikow.odmowy != odmow_przed) {
            fuzz::Wymagaj(po == przed);  // a refused draw touches no file
        }
        SprawdzFolder(przed, po,
                      zdarzenie.klucz == klucz::losuj_terminarz ? ZestawLosowania(kontroler.Stan(), pracownia.wyniki)
                                                                : std::set<std::string>{});
    }
    return 0;
}
