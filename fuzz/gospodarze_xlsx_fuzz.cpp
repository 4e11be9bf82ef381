// A host workbook of any bytes, or a workbook of good package parts around parts of any bytes:
// reading never crashes, hangs or unpacks past its bounds; the settings keep the reader's promises
// and the faults are lines a pane shows (fuzz/pomoc_gospodarzy.hpp).
//
// Input: byte 0's bit 0 says which: clear, the rest is the file as it is (the archive itself under
// attack); set, the rest is up to five parts split by "\xFE\xFE" (the sheet, the shared strings, the
// workbook, its relationships, the package's), each one given in place of a good one, stored when
// bit 1 is set, deflated otherwise. Byte 1 picks the league.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/pomoc_fuzz.hpp"
#include "fuzz/pomoc_gospodarzy.hpp"
#include "gospodarze/plik_gospodarzy.hpp"
#include "tests/gospodarze/archiwum_testowe.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {
namespace {

std::vector<std::string_view> Czesci(std::string_view bajty) {
    std::vector<std::string_view> czesci;
    while (czesci.size() < 4) {
        const std::size_t granica = bajty.find("\xFE\xFE");
        if (granica == std::string_view::npos) {
            break;
        }
        czesci.push_back(bajty.substr(0, granica));
        bajty.remove_prefix(granica + 2);
    }
    czesci.push_back(bajty);
    return czesci;
}

std::string Skoroszyt(std::string_view bajty, bool przechowane) {
    const std::vector<std::string_view> czesci = Czesci(bajty);
    testy::CzesciTestowe dobre;
    dobre.arkusz = std::string(czesci[0]);
    dobre.wspolne = czesci.size() > 1 ? std::string(czesci[1]) : testy::WspolneTestowe("<si><t>Drużyna</t></si>");
    if (czesci.size() > 2) {
        dobre.skoroszyt = std::string(czesci[2]);
    }
    std::vector<testy::WpisArchiwum> wpisy = testy::WpisySkoroszytu(dobre);
    for (testy::WpisArchiwum& wpis : wpisy) {
        if (czesci.size() > 3 && wpis.nazwa == "xl/_rels/workbook.xml.rels") {
            wpis.dane = std::string(czesci[3]);
        }
        if (czesci.size() > 4 && wpis.nazwa == "_rels/.rels") {
            wpis.dane = std::string(czesci[4]);
        }
        wpis.skompresowany = !przechowane;
    }
    return testy::Archiwum(wpisy);
}

}  // namespace
}  // namespace ligomat

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    using namespace ligomat;
    if (rozmiar < 2) {
        return 0;
    }
    const ListaDruzyn druzyny = fuzz::LigaFuzz(dane[1]);
    const std::string_view bajty(reinterpret_cast<const char*>(dane + 2), rozmiar - 2);
    const std::string plik = (dane[0] & 1) != 0 ? Skoroszyt(bajty, (dane[0] & 2) != 0) : std::string(bajty);
    fuzz::SprawdzOdczyt(druzyny, CzytajGospodarzy("gospodarze.xlsx", plik, druzyny, "utf-8-sig", brak_konwertera));
    return 0;
}
