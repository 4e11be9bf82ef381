// One list of events run through the desktop's controller and file code on a fixed seed, for the
// browser tests to compare the page with. Team files are read and result files written relative to
// the working folder, as the desktop program does.
//   przebieg_pulpitu <seed> <panes folder> [KEY | KEY=VALUE]...
// KEY=VALUE sets an input's text or a check box's state (1 or 0) and raises its event; KEY alone
// raises the event of a button, a radio button or the tabs. Each pane's lines go, joined by "\n",
// into <panes folder>/druzyny.txt, wyniki.txt and gospodarze.txt.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platforma/konwencje_platformy.hpp"
#include "platforma/konwerter_platformy.hpp"
#include "raporty/wyjscie.hpp"
#include "tests/ui/symulacja.hpp"

namespace {

using namespace ligomat;

void ZapiszOkienko(const std::filesystem::path& plik, const std::vector<std::string>& linie) {
    std::ofstream wyjscie(plik, std::ios::binary);
    for (std::size_t i = 0; i < linie.size(); ++i) {
        wyjscie << (i == 0 ? "" : "\n") << linie[i];
    }
    if (!wyjscie.flush()) {
        throw std::runtime_error("cannot write " + plik.string());
    }
}

int Uruchom(unsigned ziarno, const std::filesystem::path& folder_okienek,
            const std::vector<std::string_view>& zdarzenia) {
    testy::ZbiorLinii okienko_druzyn;
    testy::ZbiorLinii okienko_wynikow;
    testy::ZbiorLinii okienko_gospodarzy;
    testy::NotesPrzegladarki przegladarka;
    ZrodloStale zrodlo_ziarna{ziarno};
    ZegarStaly zegar{chwila_testowa};
    PlikiDruzynSystemowe pliki_druzyn;
    ZapisWynikowSystemowy zapis_wynikow;
    const std::filesystem::path folder_wynikow = FolderDlaZapisuWyniku();
    if (const auto blad = ZapewnijFolderWynikow(zapis_wynikow, folder_wynikow)) {
        okienko_wynikow.Dopisz(std::string_view(*blad));
    }
    KonwerterPlatformy konwerter;
    Kontroler kontroler({okienko_druzyn, okienko_wynikow, okienko_gospodarzy, przegladarka, zrodlo_ziarna, zegar,
                         pliki_druzyn, zapis_wynikow, konwerter, KonwencjePlatformy()},
                        folder_wynikow);
    testy::OknoNaNiby okno;
    for (const std::string_view zdarzenie : zdarzenia) {
        const std::size_t rowna = zdarzenie.find('=');
        const std::string_view klucz = zdarzenie.substr(0, rowna);
        if (rowna == std::string_view::npos) {
            kontroler.Obsluz(okno.Nacisnij(klucz));
        } else if (const OpisElementu* opis = testy::ZnajdzOpis(klucz); opis != nullptr && opis->tekst == nullptr) {
            kontroler.Obsluz(okno.Zaznacz(klucz, zdarzenie.substr(rowna + 1) == "1"));
        } else {
            kontroler.Obsluz(okno.Wpisz(klucz, std::string(zdarzenie.substr(rowna + 1))));
        }
        // As the desktop's window does: what the loop set itself (an opened season), the window shows.
        if (const auto& widok = kontroler.DoPokazania()) {
            okno.wartosci = widok->wartosci;
        }
    }
    ZapiszOkienko(folder_okienek / "druzyny.txt", okienko_druzyn.linie);
    ZapiszOkienko(folder_okienek / "wyniki.txt", okienko_wynikow.linie);
    ZapiszOkienko(folder_okienek / "gospodarze.txt", okienko_gospodarzy.linie);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("przebieg_pulpitu <ziarno> <folder okienek> [KLUCZ | KLUCZ=WARTOSC]...\n", stderr);
        return 2;
    }
    try {
        return Uruchom(static_cast<unsigned>(std::stoul(argv[1])), argv[2], {argv + 3, argv + argc});
    } catch (const std::exception& blad) {
        std::fprintf(stderr, "przebieg_pulpitu: %s\n", blad.what());
        return 1;
    }
}
