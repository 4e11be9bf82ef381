#include "eksport/raporty.hpp"

#include <vector>

#include "eksport/pisarze_formatow.hpp"
#include "raporty/lista_wg_klubow.hpp"
#include "raporty/lista_wg_kolejek.hpp"
#include "raporty/tabela_kolejek.hpp"
#include "raporty/zapis_raportu.hpp"
#include "teksty/teksty.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/przytoczenie.hpp"

namespace ligomat {

std::optional<std::string> SprawdzZapisWynikow(const UstawieniaWyjscia& wyjscie, ZapisWynikow& zapis) {
    if (!CzyZnaneKodowanie(wyjscie.kodowanie_znakow_wynikowe, *wyjscie.konwerter)) {
        return teksty::Wypelnij(teksty::nk_039, {Przytocz(wyjscie.kodowanie_znakow_wynikowe)});
    }
    return ZapewnijFolderWynikow(zapis, wyjscie.folder_dla_zapisu_wyniku);
}

WlaczoneFormaty WypiszRaporty(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie,
                              const WlaczoneRaporty& wlaczone, UjscieLinii& wyniki, ZapisWynikow& zapis) {
    // The matchday list of a season without matchdays touches no file.
    const bool raport_z_plikami = wlaczone.wynik_jako_lista_wg_klubow || wlaczone.wynik_jako_tabela_kolejek ||
                                  (wlaczone.wynik_jako_lista_wg_kolejek && dane.liczba_rund >= 1);
    // The season's own formats, written once each from the same data.
    std::vector<PlikFormatuSezonu> sezonu;
    std::vector<std::string> uwagi;
    bool blad_sezonu = false;
    for (std::size_t f = 0; f < liczba_formatow; ++f) {
        if (!wyjscie.formaty[f] || pisarze_formatow[f] == nullptr) {
            continue;
        }
        PlikiSezonu pliki = pisarze_formatow[f](dane, wyjscie);
        for (PlikSezonu& plik : pliki.pliki) {
            sezonu.push_back({f, std::move(plik)});
        }
        if (!pliki.uwaga.empty()) {
            uwagi.push_back(std::move(pliki.uwaga));
        }
        blad_sezonu = blad_sezonu || pliki.blad;
    }
    // A season file that could not be made stops the whole set, so that no file of this draw stands
    // beside an older one of another.
    if (blad_sezonu) {
        uwagi.emplace_back(teksty::nk_070);
    }
    const bool pliki = (raport_z_plikami && CzyZakres(wyjscie.formaty, ZakresFormatu::raport)) || !sezonu.empty();
    std::optional<std::string> komunikat;
    UstawieniaWyjscia dla_raportow = wyjscie;
    if (pliki && !blad_sezonu) {
        komunikat = SprawdzZapisWynikow(wyjscie, zapis);
    }
    if (komunikat || blad_sezonu) {
        dla_raportow.formaty.fill(false);
        sezonu.clear();
    }
    // Every report is built before any file is touched, so the draw's files form one set.
    std::vector<TekstRaportu> teksty_raportow;
    std::vector<RaportDoOddania> raporty;
    teksty_raportow.reserve(3);
    const auto dodaj = [&](bool wlaczony, auto uloz, std::string_view nazwa_raportu, std::string_view tytul) {
        if (wlaczony) {
            raporty.push_back({teksty_raportow.emplace_back(uloz(dane, dla_raportow)), nazwa_raportu, tytul});
        }
    };
    dodaj(wlaczone.wynik_jako_lista_wg_kolejek, UlozListeWgKolejek, teksty::np_001, teksty::no_093);
    dodaj(wlaczone.wynik_jako_lista_wg_klubow, UlozListeWgKlubow, teksty::np_002, teksty::no_094);
    dodaj(wlaczone.wynik_jako_tabela_kolejek, UlozTabeleKolejek, teksty::np_003, teksty::no_095);
    WlaczoneFormaty w_zestawie{};
    for (const TekstRaportu& tekst : teksty_raportow) {
        for (std::size_t f = 0; f < liczba_formatow; ++f) {
            w_zestawie[f] = w_zestawie[f] || tekst.pliki[f].has_value();
        }
    }
    for (const PlikFormatuSezonu& plik : sezonu) {
        w_zestawie[plik.format] = true;
    }
    if (!OddajRaporty(raporty, std::move(sezonu), dane.liga, dla_raportow, wyniki, zapis)) {
        w_zestawie.fill(false);
    }
    for (const std::string& uwaga : uwagi) {
        wyniki.Dopisz(uwaga);
    }
    if (komunikat) {
        wyniki.Dopisz(*komunikat);
    }
    return w_zestawie;
}

}  // namespace ligomat
