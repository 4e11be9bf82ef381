/*
 * Builds the template for the clubs as CSV text or as a workbook, and the path it is saved under.
 * Both forms take their head from Naglowki and their rows from the real teams of the list, in its
 * order, so they ask for the same data.
 */
#include "gospodarze/wyjscie/wzor_gospodarzy.hpp"

#include <vector>

#include "eksport/zapis_skoroszytu.hpp"
#include "gospodarze/kolumny_gospodarzy.hpp"
#include "raporty/pole_csv.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

constexpr std::string_view znacznik_utf8 = "\xEF\xBB\xBF";
constexpr std::string_view koniec_rekordu = "\r\n";

// The order of `kolumny_gospodarzy` is the order of the columns. Both templates put the team's
// name in the first cell of a row, so the name's column has to stay first.
std::vector<std::string> Naglowki() {
    std::vector<std::string> naglowki;
    for (const KolumnaGospodarzy kolumna : kolumny_gospodarzy) {
        naglowki.emplace_back(NaglowekKolumny(kolumna));
    }
    return naglowki;
}

}  // namespace

std::string WzorGospodarzyCsv(const ListaDruzyn& druzyny) {
    std::string csv(znacznik_utf8);
    const std::vector<std::string> naglowki = Naglowki();
    for (std::size_t k = 0; k < naglowki.size(); ++k) {
        // The separator goes before every field but the first, so the head does not end in an
        // extra empty field.
        if (k > 0) {
            csv += separator_csv;
        }
        DopiszPoleCsv(csv, {naglowki[k]});
    }
    csv += koniec_rekordu;
    // Every record as wide as the head, so that a spreadsheet shows the empty cells to fill in.
    const std::string puste(naglowki.size() - 1, separator_csv);
    for (int i = 0; i < druzyny.liczba_prawdziwych(); ++i) {
        // One name and a separator fewer than there are heads make a full record: four heads would
        // give the name followed by ";;;".
        DopiszPoleCsv(csv, {druzyny.nazwa[static_cast<std::size_t>(i)]});
        csv += puste;
        csv += koniec_rekordu;
    }
    return csv;
}

std::optional<std::string> WzorGospodarzyXlsx(std::string_view liga, const ListaDruzyn& druzyny,
                                              std::chrono::sys_seconds czas,
                                              const std::filesystem::path& folder_roboczy) {
    ArkuszSkoroszytu arkusz;
    arkusz.nazwa = std::string(teksty::nh_084);
    arkusz.naglowek_strony =
        liga.empty() ? arkusz.nazwa : teksty::Wypelnij(teksty::nh_045, {std::string(liga), arkusz.nazwa});
    arkusz.kolumny = Naglowki();
    for (int i = 0; i < druzyny.liczba_prawdziwych(); ++i) {
        // A row holds the name alone; unlike the CSV records, it is not filled up to the width of
        // the head.
        arkusz.wiersze.push_back({druzyny.nazwa[static_cast<std::size_t>(i)]});
    }
    // An empty result of ZapiszSkoroszyt passes straight on to the caller.
    return ZapiszSkoroszyt({arkusz}, czas, folder_roboczy);
}

std::filesystem::path SciezkaWzoru(const std::filesystem::path& folder, std::string_view liga,
                                   std::string_view rozszerzenie) {
    return SciezkaWyniku(folder, liga, teksty::np_020, rozszerzenie);
}

}  // namespace ligomat
