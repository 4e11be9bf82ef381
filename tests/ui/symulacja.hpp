// What the controller's tests drive it with: a window reduced to its values, sinks that keep their
// lines, a browser that notes addresses, and a scratch folder per test.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "losowanie/generator.hpp"
#include "platforma/konwencje_platformy.hpp"
#include "platforma/konwerter_platformy.hpp"
#include "platforma/odczyt_pliku.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "raporty/ujscie.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/ui/atrapy.hpp"
#include "tests/ui/opis_elementu.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/kontroler.hpp"
#include "ui/kontroler/opis_okna.hpp"
#include "ui/kontroler/przegladarka.hpp"
#include "ui/kontroler/zdarzenie.hpp"

namespace ligomat::testy {

// Every result file in `folder`, by name; none when there is no folder, as after a refused draw.
inline std::map<std::string, std::string> PlikiWFolderze(const std::filesystem::path& folder) {
    return std::filesystem::is_directory(folder) ? Migawka(folder) : std::map<std::string, std::string>{};
}

// The season file of the folder, by its extension; empty when there is none or more than one.
inline std::string PlikSezonu(const std::map<std::string, std::string>& pliki) {
    std::string jedyny;
    for (const auto& [nazwa, bajty] : pliki) {
        if (nazwa.ends_with(".ligomat")) {
            if (!jedyny.empty()) {
                return {};
            }
            jedyny = nazwa;
        }
    }
    return jedyny;
}

// The window as the loop sees it: its inputs and check boxes, changed as a user changes them, each
// change giving the one event the real window raises.
class OknoNaNiby {
public:
    WartosciOkna wartosci = WartosciPoczatkowe(Ustawienia{});

    Zdarzenie Wpisz(std::string_view klucz, std::string tekst) {
        *Tekst(klucz) = std::move(tekst);
        return Nacisnij(klucz);
    }
    Zdarzenie Zaznacz(std::string_view klucz, bool zaznaczone) {
        *Pole(klucz) = zaznaczone;
        return Nacisnij(klucz);
    }
    // Buttons, radio buttons, the tab group, and a path chosen again in the dialog.
    Zdarzenie Nacisnij(std::string_view klucz) const { return Zdarzenie{false, std::string(klucz), wartosci}; }
    static Zdarzenie Zamknij() { return Zdarzenie{true, {}, {}}; }

    std::string* Tekst(std::string_view klucz) { return &(wartosci.*Opis(klucz, RodzajElementu::wejscie).tekst); }
    bool* Pole(std::string_view klucz) { return &Zaznaczenie(wartosci, Opis(klucz, RodzajElementu::pole_wyboru)); }

private:
    static const OpisElementu& Opis(std::string_view klucz, RodzajElementu rodzaj) {
        const OpisElementu* opis = ZnajdzOpis(klucz);
        if (opis == nullptr || opis->rodzaj != rodzaj) {
            throw std::invalid_argument("no element of that kind has the key " + std::string(klucz));
        }
        return *opis;
    }
};

// One user action of a scripted sequence. In texts, "{folder}" stands for the test's scratch folder.
struct Krok {
    enum class Rodzaj { wpisz, zaznacz, nacisnij, zamknij };
    Rodzaj rodzaj;
    std::string klucz;
    std::string tekst;
    bool zaznaczone = false;
};

inline Krok Wpisz(std::string_view klucz, std::string tekst) {
    return {Krok::Rodzaj::wpisz, std::string(klucz), std::move(tekst)};
}
inline Krok Zaznacz(std::string_view klucz, bool zaznaczone) {
    return {Krok::Rodzaj::zaznacz, std::string(klucz), {}, zaznaczone};
}
inline Krok Nacisnij(std::string_view klucz) {
    return {Krok::Rodzaj::nacisnij, std::string(klucz), {}};
}
inline Krok WybierzKodowanie(std::string_view kodowanie) {
    return Nacisnij(std::string(klucz::przedrostek_kodu) + std::string(kodowanie));
}
inline Krok Zamknij() {
    return {Krok::Rodzaj::zamknij, {}, {}};
}

// A controller on fake sinks, reading team files from and writing its result files into a scratch
// folder through the desktop's own file code.
struct Stanowisko {
    FolderTymczasowy folder;
    std::filesystem::path folder_wynikow = folder.Sciezka() / "Terminarze";
    ZbiorLinii okienko_druzyn;
    ZbiorLinii okienko_wynikow;
    ZbiorLinii okienko_gospodarzy;
    NotesPrzegladarki przegladarka;
    ZrodloStale zrodlo_ziarna{2023};
    ZegarStaly zegar{chwila_testowa};
    PlikiDruzynSystemowe pliki_druzyn;
    ZapisWynikowSystemowy zapis_wynikow;
    KonwerterPlatformy konwerter;
    KonwencjeSystemu konwencje;
    Kontroler kontroler{{okienko_druzyn, okienko_wynikow, okienko_gospodarzy, przegladarka, zrodlo_ziarna, zegar,
                         pliki_druzyn, zapis_wynikow, konwerter, konwencje},
                        folder_wynikow};
    OknoNaNiby okno;

    // The desktop's conventions unless a test gives others (the page's, to compare with it).
    explicit Stanowisko(KonwencjeSystemu konwencje_systemu = KonwencjePlatformy()) : konwencje(konwencje_systemu) {
        std::filesystem::create_directories(folder_wynikow);
    }

    std::string ZFolderem(std::string tekst) const {
        const std::string znacznik = "{folder}";
        for (auto miejsce = tekst.find(znacznik); miejsce != std::string::npos; miejsce = tekst.find(znacznik)) {
            tekst.replace(miejsce, znacznik.size(), TekstSciezki(folder.Sciezka()));
        }
        return tekst;
    }

    // Runs the steps in order; gives what the last event's handling returned.
    bool Wykonaj(const std::vector<Krok>& kroki) {
        bool dalej = true;
        for (const Krok& krok : kroki) {
            switch (krok.rodzaj) {
                case Krok::Rodzaj::wpisz:
                    dalej = kontroler.Obsluz(okno.Wpisz(krok.klucz, ZFolderem(krok.tekst)));
                    break;
                case Krok::Rodzaj::zaznacz:
                    dalej = kontroler.Obsluz(okno.Zaznacz(krok.klucz, krok.zaznaczone));
                    break;
                case Krok::Rodzaj::nacisnij:
                    dalej = kontroler.Obsluz(okno.Nacisnij(krok.klucz));
                    break;
                case Krok::Rodzaj::zamknij:
                    dalej = kontroler.Obsluz(OknoNaNiby::Zamknij());
                    break;
            }
            // As the real windows do: what the loop set itself, the window shows.
            if (const auto& widok = kontroler.DoPokazania()) {
                okno.wartosci = widok->wartosci;
            }
        }
        return dalej;
    }

    const Ustawienia& Ustaw() const { return kontroler.Stan().ustawienia; }
};

}  // namespace ligomat::testy
