/*
 * Takes a workbook's bytes through stages, each of which can end the reading with lines that say
 * why: the kind of content, the archive, its entry count, the search for the parts, the shared
 * texts, the sheet. The archive is opened once and handed from stage to stage, and nothing is
 * unpacked before the entry count is checked. The shared texts are read before the sheet, since
 * CzytajArkusz takes them as input.
 */
#include "gospodarze/czytnik_xlsx.hpp"

#include <string>
#include <vector>

#include "gospodarze/archiwum_zip.hpp"
#include "gospodarze/arkusz_xlsx.hpp"
#include "gospodarze/granice_gospodarzy.hpp"
#include "gospodarze/pakiet_xlsx.hpp"
#include "gospodarze/rodzaj_zawartosci.hpp"
#include "teksty/teksty.hpp"
#include "znaki/przytoczenie.hpp"

namespace ligomat {
namespace {

WynikTabeli Odmowa(std::string linia) {
    return {std::nullopt, {std::move(linia)}};
}

}  // namespace

WynikTabeli TabelaZXlsx(std::string_view bajty, const RodzajTabeli& rodzaj) {
    switch (RozpoznajZawartosc(bajty)) {
        case RodzajZawartosci::zip:
            break;
        case RodzajZawartosci::ole:
            return Odmowa(std::string(teksty::nk_421));
        case RodzajZawartosci::tekst:
        case RodzajZawartosci::utf16:
            return Odmowa(std::string(teksty::nk_423));
        case RodzajZawartosci::binarny:
            return Odmowa(std::string(teksty::nk_424));
    }
    ArchiwumZip archiwum(bajty);
    if (!archiwum.CzyOtwarte()) {
        return Odmowa(std::string(teksty::nk_441));
    }
    // A count equal to the bound still passes: 1000 entries are read, 1001 are refused with both
    // numbers in the line.
    if (archiwum.LiczbaCzesci() > granice::maks_czesci_skoroszytu) {
        return Odmowa(teksty::Wypelnij(teksty::nk_440, {std::to_string(archiwum.LiczbaCzesci()),
                                                        std::to_string(granice::maks_czesci_skoroszytu)}));
    }
    WynikPakietu pakiet = ZnajdzCzesci(archiwum, rodzaj);
    if (!pakiet.czesci) {
        return {std::nullopt, std::move(pakiet.bledy)};
    }
    std::vector<std::string> bledy;
    std::vector<std::string> wspolne_teksty;
    // The part is optional: without it the list stays empty and the sheet is read all the same.
    if (pakiet.czesci->wspolne_teksty) {
        const std::string& nazwa = *pakiet.czesci->wspolne_teksty;
        std::optional<std::string> czesc = CzytajCzesc(archiwum, nazwa, bledy);
        if (!czesc) {
            return {std::nullopt, std::move(bledy)};
        }
        std::optional<std::vector<std::string>> teksty_czesci = CzytajWspolneTeksty(*czesc);
        if (!teksty_czesci) {
            return Odmowa(teksty::Wypelnij(teksty::nk_425, {Przytocz(nazwa)}));
        }
        wspolne_teksty = std::move(*teksty_czesci);
    }
    std::optional<std::string> arkusz = CzytajCzesc(archiwum, pakiet.czesci->arkusz, bledy);
    if (!arkusz) {
        return {std::nullopt, std::move(bledy)};
    }
    WynikTabeli tabela = CzytajArkusz(*arkusz, wspolne_teksty, pakiet.czesci->arkusz, rodzaj);
    // The date base stands in the workbook's part, which CzytajArkusz is not given, so it is set
    // on the finished table; a refused sheet has no table to set it on.
    if (tabela.tabela) {
        tabela.tabela->daty_od_1904 = pakiet.czesci->daty_od_1904;
    }
    return tabela;
}

}  // namespace ligomat
