#include "eksport/raporty.hpp"

#include <cstddef>
#include <string_view>
#include <utility>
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

namespace {

// The matchday list of a season without matchdays touches no file.
bool CzyRaportZPlikami(const DaneRaportu& dane, const WlaczoneRaporty& wlaczone) {
    return wlaczone.wynik_jako_lista_wg_klubow || wlaczone.wynik_jako_tabela_kolejek ||
           (wlaczone.wynik_jako_lista_wg_kolejek && dane.liczba_rund >= 1);
}

// The season's own formats' files, each written once from the same data, with their writers' notes.
struct PlikiFormatowSezonu {
    std::vector<PlikFormatuSezonu> pliki;
    std::vector<std::string> uwagi;
    bool blad = false;  // a file could not be made
};

PlikiFormatowSezonu UlozPlikiSezonu(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie) {
    PlikiFormatowSezonu sezonu;
    for (std::size_t f = 0; f < liczba_formatow; ++f) {
        if (!wyjscie.formaty[f] || pisarze_formatow[f] == nullptr) {
            continue;
        }
        PlikiSezonu pliki = pisarze_formatow[f](dane, wyjscie);
        for (PlikSezonu& plik : pliki.pliki) {
            sezonu.pliki.push_back({f, std::move(plik)});
        }
        if (!pliki.uwaga.empty()) {
            sezonu.uwagi.push_back(std::move(pliki.uwaga));
        }
        sezonu.blad = sezonu.blad || pliki.blad;
    }
    // A season file that could not be made stops the whole set, so that no file of this draw stands
    // beside an older one of another.
    if (sezonu.blad) {
        sezonu.uwagi.emplace_back(teksty::nk_070);
    }
    return sezonu;
}

// Every enabled report, in its fixed order, built before any file is touched so that the draw's
// files form one set. The reports to hand over point into `teksty_raportow`, which keeps their texts.
std::vector<RaportDoOddania> UlozRaporty(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie,
                                         const WlaczoneRaporty& wlaczone, std::vector<TekstRaportu>& teksty_raportow) {
    std::vector<RaportDoOddania> raporty;
    teksty_raportow.reserve(3);
    const auto dodaj = [&](bool wlaczony, auto uloz, std::string_view nazwa_raportu, std::string_view tytul) {
        if (wlaczony) {
            raporty.push_back({teksty_raportow.emplace_back(uloz(dane, wyjscie)), nazwa_raportu, tytul});
        }
    };
    dodaj(wlaczone.wynik_jako_lista_wg_kolejek, UlozListeWgKolejek, teksty::np_001, teksty::no_093);
    dodaj(wlaczone.wynik_jako_lista_wg_klubow, UlozListeWgKlubow, teksty::np_002, teksty::no_094);
    dodaj(wlaczone.wynik_jako_tabela_kolejek, UlozTabeleKolejek, teksty::np_003, teksty::no_095);
    return raporty;
}

// The formats that have a file in the set: a report's or the season's own.
WlaczoneFormaty FormatyZestawu(const std::vector<TekstRaportu>& teksty_raportow,
                               const std::vector<PlikFormatuSezonu>& sezonu) {
    WlaczoneFormaty w_zestawie{};
    for (const TekstRaportu& tekst : teksty_raportow) {
        for (std::size_t f = 0; f < liczba_formatow; ++f) {
            w_zestawie[f] = w_zestawie[f] || tekst.pliki[f].has_value();
        }
    }
    for (const PlikFormatuSezonu& plik : sezonu) {
        w_zestawie[plik.format] = true;
    }
    return w_zestawie;
}

}  // namespace

std::optional<std::string> SprawdzZapisWynikow(const UstawieniaWyjscia& wyjscie, ZapisWynikow& zapis) {
    if (!CzyZnaneKodowanie(wyjscie.kodowanie_znakow_wynikowe, *wyjscie.konwerter)) {
        return teksty::Wypelnij(teksty::nk_039, {Przytocz(wyjscie.kodowanie_znakow_wynikowe)});
    }
    return ZapewnijFolderWynikow(zapis, wyjscie.folder_dla_zapisu_wyniku);
}

WlaczoneFormaty WypiszRaporty(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie,
                              const WlaczoneRaporty& wlaczone, UjscieLinii& wyniki, ZapisWynikow& zapis) {
    PlikiFormatowSezonu sezonu = UlozPlikiSezonu(dane, wyjscie);
    const bool pliki = (CzyRaportZPlikami(dane, wlaczone) && CzyZakres(wyjscie.formaty, ZakresFormatu::raport)) ||
                       !sezonu.pliki.empty();
    std::optional<std::string> komunikat;
    UstawieniaWyjscia dla_raportow = wyjscie;
    if (pliki && !sezonu.blad) {
        komunikat = SprawdzZapisWynikow(wyjscie, zapis);
    }
    if (komunikat || sezonu.blad) {
        dla_raportow.formaty.fill(false);
        sezonu.pliki.clear();
    }
    std::vector<TekstRaportu> teksty_raportow;
    const std::vector<RaportDoOddania> raporty = UlozRaporty(dane, dla_raportow, wlaczone, teksty_raportow);
    WlaczoneFormaty w_zestawie = FormatyZestawu(teksty_raportow, sezonu.pliki);
    if (!OddajRaporty(raporty, std::move(sezonu.pliki), dane.liga, dla_raportow, wyniki, zapis)) {
        w_zestawie.fill(false);
    }
    for (const std::string& uwaga : sezonu.uwagi) {
        wyniki.Dopisz(uwaga);
    }
    if (komunikat) {
        wyniki.Dopisz(*komunikat);
    }
    return w_zestawie;
}

}  // namespace ligomat
