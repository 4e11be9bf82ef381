/*
 * These tests build .xlsx workbooks in memory as zip archives of XML parts, run them through the
 * reader of the hosts table and compare the outcome as a list of strings. A read that succeeds is
 * flattened to one line per team plus notes on teams without a row and skipped columns; a read
 * that fails becomes its error messages, so one expected list serves both. The cases go from cell
 * kinds and sheet order to files of other kinds, damaged or oversized archives, and finally a
 * workbook embedded as bytes. Error texts are compared word for word, so rewording a message in
 * the reader means changing it here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gospodarze/plik_gospodarzy.hpp"
#include "gospodarze_libreoffice.inc"
#include "tests/gospodarze/archiwum_testowe.hpp"
#include "tests/gospodarze/liga_gospodarzy.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {
namespace {

using testy::ArkuszTestowy;
using testy::CzesciTestowe;
using testy::WpisArchiwum;
using testy::WspolneTestowe;

std::vector<std::string> Czytaj(std::string_view bajty) {
    // The order of this list gives the team numbers that the sheets and the expected lines use: 1
    // is Orzeł Biały, 2 Sokół Wola, 3 Start Gminy, 4 Unia Zalesie and 5 Warta Brzeg. Changing the
    // list shifts nearly all expectations below.
    const ListaDruzyn druzyny = testy::LigaGospodarzy();
    const WynikOdczytuGospodarzy wynik =
        CzytajGospodarzy("gospodarze.xlsx", bajty, druzyny, "windows-1250", brak_konwertera);
    // Settings and errors must exclude each other: a failed read has to give at least one message,
    // and a successful one none. Both checks are non-fatal, so the returned list is still compared
    // and the failing case still gets its name printed.
    if (!wynik.ustawienia) {
        EXPECT_FALSE(wynik.bledy.empty());
        return wynik.bledy;
    }
    EXPECT_TRUE(wynik.bledy.empty());
    return testy::Opis(druzyny, *wynik.ustawienia);
}

// The head as shared strings 0 to 3, so that a row needs only its own cells.
const std::string wspolne_naglowki =
    "<si><t>Drużyna</t></si><si><t>Dzień</t></si><si><t>Godzina</t></si><si><t>Boisko</t></si>";
// Cells of type s hold an index into the shared strings, not text, so the values 0 to 3 here
// depend on the order of the strings above. Column A is the team, B the day, C the hour and D the
// pitch.
const std::string wiersz_naglowkow =
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c>)"
    R"(<c r="D1" t="s"><v>3</v></c></row>)";

// The extra shared strings come after the four headings, so the first of them has index 4, the
// next 5 and so on. Rows passed in should start at r="2", because row 1 is already taken by the
// headings.
std::string Skoroszyt(std::string_view wiersze, std::string_view inne_wspolne = "") {
    CzesciTestowe czesci;
    czesci.arkusz = ArkuszTestowy(wiersz_naglowkow + std::string(wiersze));
    czesci.wspolne = WspolneTestowe(wspolne_naglowki + std::string(inne_wspolne));
    return testy::SkoroszytTestowy(czesci);
}

// The name is only a view, which suits the string literals used below; a name built at run time
// would have to outlive the case. The file is an owned string, since most cases build it on the
// spot and it may contain zero bytes.
struct Przypadek {
    std::string_view nazwa;
    std::string plik;
    std::vector<std::string> oczekiwane;
};

// The comparison is exact, including the order of lines. A mismatch doesn't stop the loop, so one
// run shows every failing case, each with its name.
void Sprawdz(const std::vector<Przypadek>& przypadki) {
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(Czytaj(p.plik), p.oczekiwane) << p.nazwa;
    }
}

// In the escape case _x0020_ becomes a space, the carriage return and line feed pair ends up as a
// comma and a space, and _x005F_ gives an underscore whose result, _x0031_, is not decoded a
// second time; _xD800_, half of a surrogate pair, stays as text. The cases with bad cells expect
// one message per cell, so reading must go on after the first bad one. The hour 45900.625 fails
// for its whole days, and 0.62534722222222228 because it is 15:00:30, not a full minute.
TEST(CzytnikXlsx, KomorkiKazdegoRodzaju) {
    // In the first case the hour 0.625 is a fraction of a day: 0.625 × 24 = 15, hence 15:00. Row 2
    // takes strings 4 to 6; the team name matches despite its lower case and trailing space, and
    // the pitch joins its formatted runs but leaves out the phonetic rPh text. In row 3 the number
    // 2 in column A picks the second team, and the formula cell counts by its stored value 9:30,
    // not by its formula.
    Sprawdz({
        {"teksty wspólne z bogatym tekstem, tekst w komórce, numer drużyny, godzina jako część dnia",
         Skoroszyt(
             R"(<row r="2"><c r="A2" t="s"><v>4</v></c><c r="B2" t="s"><v>5</v></c><c r="C2"><v>0.625</v></c>)"
             R"(<c r="D2" t="s"><v>6</v></c></row>)"
             R"(<row r="3"><c r="A3"><v>2</v></c><c r="B3" t="inlineStr"><is><t>niedziela</t></is></c>)"
             R"(<c r="C3" t="str"><f>A1</f><v>9:30</v></c>)"
             R"(<c r="D3" t="inlineStr"><is><r><t>Hala</t></r><r><rPr><b/></rPr><t xml:space="preserve"> </t></r>)"
             R"(<r><t>MOSiR</t></r></is></c></row>)",
             R"(<si><t>orzeł biały </t></si><si><t>Sobota</t></si>)"
             R"(<si><r><t>Stadion </t></r><r><rPr><i/></rPr><t>Miejski</t></r><rPh sb="0" eb="1"><t>ス</t></rPh>)"
             R"(</si>)"),
         {"Orzeł Biały: sobota 15:00 [Stadion Miejski]", "Sokół Wola: niedziela 09:30 [Hala MOSiR]",
          "Start Gminy: - - []", "Unia Zalesie: - - []", "Warta Brzeg: - - []", "bez wiersza: 3 4 5"}},
        {"wiersze i komórki bez adresów, luki, kolumny za Z, przedrostek przestrzeni nazw",
         [] {
             CzesciTestowe czesci;
             // Rows and cells without an address follow directly after the previous one. The empty
             // first cell is therefore A1, the team heading B1, and the cell after AB1 is AC1.
             // Column AB is 2 × 26 - 24 = 28th counting from one, AC the 29th, and the skipped
             // column is reported counting from zero, so as 28. Row 4 follows row 1 with a gap,
             // and the last row, having no number, becomes 5. The x prefix on all elements checks
             // that names are matched without relying on a default namespace.
             czesci.arkusz = std::string(testy::xml_deklaracja) +
                             R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                             R"(<x:sheetData><x:row><x:c/><x:c t="inlineStr"><x:is><x:t>Drużyna</x:t></x:is></x:c>)"
                             R"(<x:c r="AB1" t="inlineStr"><x:is><x:t>Boisko</x:t></x:is></x:c>)"
                             R"(<x:c t="inlineStr"><x:is><x:t>Telefon</x:t></x:is></x:c></x:row>)"
                             R"(<x:row r="4"><x:c r="B4"><x:v>5</x:v></x:c><x:c r="AB4" s="3"/>)"
                             R"(<x:c t="inlineStr"><x:is><x:t>600</x:t></x:is></x:c></x:row>)"
                             R"(<x:row><x:c r="B5" t="inlineStr"><x:is><x:t>Unia Zalesie</x:t></x:is></x:c>)"
                             R"(<x:c r="AB5" t="inlineStr"><x:is><x:t><![CDATA[Orlik <nowy>]]></x:t></x:is></x:c>)"
                             R"(</x:row></x:sheetData></x:worksheet>)";
             return testy::SkoroszytTestowy(czesci);
         }(),
         {"Orzeł Biały: - - []", "Sokół Wola: - - []", "Start Gminy: - - []", "Unia Zalesie: - - [Orlik <nowy>]",
          "Warta Brzeg: - - []", "bez wiersza: 1 2 3", "pominięta: 28 Telefon"}},
        {"znaki zapisane ucieczkami formatu",
         Skoroszyt(R"(<row r="2"><c r="A2" t="inlineStr"><is><t>Start_x0020_Gminy</t></is></c>)"
                   R"(<c r="D2" t="inlineStr"><is><t>ul._x000D__x000A_Polna_x005F_x0031_ 1_xD800_</t></is></c></row>)"),
         {"Orzeł Biały: - - []", "Sokół Wola: - - []", "Start Gminy: - - [ul., Polna_x0031_ 1_xD800_]",
          "Unia Zalesie: - - []", "Warta Brzeg: - - []", "bez wiersza: 1 2 4 5"}},
        {"wartość logiczna i błąd formuły tam, gdzie nie mają sensu",
         Skoroszyt(R"(<row r="2"><c r="A2" t="b"><v>1</v></c><c r="C2" t="b"><v>0</v></c>)"
                   R"(<c r="D2" t="e"><f>1/0</f><v>#DIV/0!</v></c></row>)"),
         {"Wiersz 2, kolumna A („Drużyna”): komórka ma wartość logiczną (PRAWDA albo FAŁSZ), a tu potrzebny jest "
          "tekst.",
          "Wiersz 2, kolumna C („Godzina”): komórka ma wartość logiczną (PRAWDA albo FAŁSZ), a tu potrzebny jest "
          "tekst.",
          "Wiersz 2, kolumna D („Boisko”): komórka ma błąd formuły „#DIV/0!”; wpisz wartość."}},
        {"godzina z datą, z sekundami, liczba zamiast dnia",
         Skoroszyt(R"(<row r="2"><c r="A2"><v>1</v></c><c r="B2"><v>6</v></c><c r="C2"><v>45900.625</v></c></row>)"
                   R"(<row r="3"><c r="A3"><v>3</v></c><c r="C3"><v>0.62534722222222228</v></c></row>)"),
         {"Wiersz 2, kolumna B („Dzień”): „6” nie jest dniem; wpisz sobota albo niedziela albo zostaw puste (dzień z "
          "terminu kolejki).",
          "Wiersz 2, kolumna C („Godzina”): „45900.625” nie jest godziną; wpisz ją np. 15:00 albo 9:30 albo zostaw "
          "puste (godzina z kalendarza).",
          "Wiersz 3, kolumna C („Godzina”): „0.62534722222222228” nie jest godziną; wpisz ją np. 15:00 albo 9:30 albo "
          "zostaw puste (godzina z kalendarza)."}},
    });
}

// The sheet to read is the first one listed in the workbook part, whatever its name, sheetId,
// relationship id or place in the archive. Swapping the two sheet elements must be enough to
// change the result.
TEST(CzytnikXlsx, PierwszyArkuszWKolejnosciKart) {
    // The two sheets are told apart by their outcome: this one has the team heading and one row
    // for team 5, so it reads well, while the other has only the heading Klub and ends in a
    // missing column error. Both use inline strings, as the archive below has no shared strings
    // part.
    const std::string pierwszy =
        ArkuszTestowy(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Drużyna</t></is></c></row>)"
                      R"(<row r="2"><c r="A2" t="inlineStr"><is><t>Warta Brzeg</t></is></c></row>)");
    const std::string drugi = ArkuszTestowy(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Klub</t></is></c></row>)");
    const auto skoroszyt = [](std::string_view arkusze) {
        return std::string(testy::xml_deklaracja) +
               R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
               R"(xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)" +
               std::string(arkusze) + "</sheets></workbook>";
    };
    // The targets cover two ways of writing a path: one starts at the root of the package, the
    // other is relative to the xl folder and contains a step up, so
    // arkusze/../worksheets/sheet2.xml must come out as xl/worksheets/sheet2.xml. The chart sheet
    // has a relationship but no part in the archive, so its error has to come from the
    // relationship type.
    const std::string relacje =
        testy::RelacjeTestowe(testy::RelacjaTestowa("rId7", "worksheet", "/xl/worksheets/sheet1.xml") +
                              testy::RelacjaTestowa("rId8", "worksheet", "arkusze/../worksheets/sheet2.xml") +
                              testy::RelacjaTestowa("rId9", "chartsheet", "chartsheets/sheet1.xml"));
    // Only the list of sheets varies between cases. The second sheet is stored before the first,
    // so a reader that took the first worksheet in the archive would fail the first case. The
    // relationship rId1 exists only in the root part, which is why a sheet pointing to it counts
    // as damage to the workbook part.
    const auto archiwum = [&](std::string_view arkusze) {
        return testy::Archiwum({
            {"_rels/.rels", testy::RelacjeTestowe(testy::RelacjaTestowa("rId1", "officeDocument", "/xl/workbook.xml"))},
            {"xl/workbook.xml", skoroszyt(arkusze)},
            {"xl/_rels/workbook.xml.rels", relacje},
            {"xl/worksheets/sheet2.xml", drugi},
            {"xl/worksheets/sheet1.xml", pierwszy},
        });
    };
    Sprawdz({
        {"karta pierwsza, choć jej część ma numer drugi",
         archiwum(
             R"(<sheet name="Drugi" sheetId="2" rel:id="rId7"/><sheet name="Pierwszy" sheetId="1" rel:id="rId8"/>)"),
         {"Orzeł Biały: - - []", "Sokół Wola: - - []", "Start Gminy: - - []", "Unia Zalesie: - - []",
          "Warta Brzeg: - - []", "bez wiersza: 1 2 3 4"}},
        {"pierwsza karta to druga część",
         archiwum(
             R"(<sheet name="Pierwszy" sheetId="1" rel:id="rId8"/><sheet name="Drugi" sheetId="2" rel:id="rId7"/>)"),
         {"W wierszu nagłówków (1) nie ma kolumny „Drużyna”; pierwszy wiersz tabeli nazywa kolumny: Drużyna, a z "
          "pozostałych dowolne z Dzień, Godzina, Boisko."}},
        {"pierwsza karta to wykres",
         archiwum(
             R"(<sheet name="Wykres goli" sheetId="3" rel:id="rId9"/><sheet name="Dane" sheetId="1" rel:id="rId7"/>)"),
         {"Pierwszy arkusz skoroszytu („Wykres goli”) nie jest tabelą, tylko wykresem albo oknem dialogowym; przenieś "
          "tabelę gospodarzy na pierwszy arkusz."}},
        {"skoroszyt bez kart",
         archiwum(""),
         {"Skoroszyt jest uszkodzony: nie da się odczytać jego części „xl/workbook.xml”."}},
        {"karta bez relacji",
         archiwum(R"(<sheet name="Dane" sheetId="1" rel:id="rId1"/>)"),
         {"Skoroszyt jest uszkodzony: nie da się odczytać jego części „xl/workbook.xml”."}},
    });
}

TEST(CzytnikXlsx, PlikInnegoRodzaju) {
    // This is a valid zip, so the expected advice about .ods depends on what is inside the
    // archive, not on the name gospodarze.xlsx that the reader is given.
    const std::string ods = testy::Archiwum({
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false},
        {"content.xml", "<office:document-content/>"},
    });
    // The main part is found through the officeDocument relationship, as in a workbook, but its
    // content is a different kind of document. The message must quote the path that the
    // relationship gives.
    const std::string docx = testy::Archiwum({
        {"_rels/.rels", testy::RelacjeTestowe(testy::RelacjaTestowa("rId1", "officeDocument", "word/document.xml"))},
        {"word/document.xml", std::string(testy::xml_deklaracja) + "<w:document xmlns:w=\"urn:w\"/>"},
    });
    // An empty file is expected to get the same answer as plain text. The image needs its length
    // of 16 given explicitly, because its bytes include zeros at which a plain C string would end.
    // A package whose only relationship is a thumbnail is reported as lacking xl/workbook.xml.
    Sprawdz({
        {"tekst",
         "Drużyna;Boisko\n",
         {"Plik nie jest skoroszytem .xlsx, tylko tekstem; jeśli to tabela .csv, nadaj mu rozszerzenie .csv."}},
        {"pusty plik",
         "",
         {"Plik nie jest skoroszytem .xlsx, tylko tekstem; jeśli to tabela .csv, nadaj mu rozszerzenie .csv."}},
        {"obraz",
         std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16),
         {"Plik nie jest skoroszytem .xlsx (skoroszyt jest archiwum zip, a ten plik nie); zapisz tabelę jako skoroszyt "
          ".xlsx albo jako „CSV UTF-8”."}},
        {"stary skoroszyt albo chroniony hasłem",
         "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1",
         {"To skoroszyt starego formatu Excela (.xls) albo skoroszyt chroniony hasłem; zapisz go jako skoroszyt .xlsx "
          "bez hasła albo jako „CSV UTF-8”."}},
        {"OpenDocument pod nazwą .xlsx",
         ods,
         {"To arkusz OpenDocument (.ods); zapisz go jako skoroszyt .xlsx albo jako „CSV UTF-8”."}},
        {"dokument tekstowy Office",
         docx,
         {"Archiwum nie jest skoroszytem .xlsx: jego główna część „word/document.xml” to dokument innego rodzaju."}},
        {"archiwum czegoś innego",
         testy::Archiwum({{"zdjecie.jpg", "JFIF"}}),
         {"Archiwum nie jest skoroszytem .xlsx: brak w nim części „_rels/.rels”."}},
        {"pakiet bez dokumentu głównego",
         testy::Archiwum({{"_rels/.rels", testy::RelacjeTestowe(testy::RelacjaTestowa("rId1", "thumbnail", "a.jpg"))}}),
         {"Archiwum nie jest skoroszytem .xlsx: brak w nim części „xl/workbook.xml”."}},
    });
}

// The parts of a good workbook with one of them changed.
std::string ZmienionaCzesc(std::string_view nazwa, const std::function<void(WpisArchiwum&)>& zmiana) {
    CzesciTestowe czesci;
    // The single data row names team 1 by number, so the unchanged workbook reads well and reports
    // teams 2 to 5 as having no row. Any other outcome in the cases below comes from the one
    // changed part.
    czesci.arkusz = ArkuszTestowy(wiersz_naglowkow + R"(<row r="2"><c r="A2"><v>1</v></c></row>)");
    czesci.wspolne = WspolneTestowe(wspolne_naglowki);
    std::vector<WpisArchiwum> wpisy = testy::WpisySkoroszytu(czesci);
    // The change is applied only to the entry with the given name, and a change that clears that
    // name removes the entry from the archive. If no entry has the name, the workbook is packed as
    // it was.
    std::erase_if(wpisy, [&](WpisArchiwum& wpis) {
        if (wpis.nazwa != nazwa) {
            return false;
        }
        zmiana(wpis);
        return wpis.nazwa.empty();
    });
    return testy::Archiwum(wpisy);
}

TEST(CzytnikXlsx, UszkodzonyAlboZaDuzy) {
    const std::string arkusz = "xl/worksheets/sheet1.xml";
    const std::string uszkodzony_arkusz =
        "Skoroszyt jest uszkodzony: nie da się odczytać jego części „xl/worksheets/sheet1.xml”.";
    // The returned function keeps its own copy of the rows, so it doesn't depend on how long the
    // argument lives. It replaces the whole sheet, headings included, so a case that needs a
    // heading row must pass one.
    const auto z_wierszami = [](std::string_view wiersze) {
        return [wiersze = std::string(wiersze)](WpisArchiwum& wpis) { wpis.dane = ArkuszTestowy(wiersze); };
    };
    // The heading row plus rows 2 to 1001 make 1001 rows, one over the limit, so the headings
    // count towards it. All data rows repeat team 1, yet the row limit is the only error expected.
    std::string tysiac_wierszy = wiersz_naglowkow;
    for (int i = 2; i <= 1001; ++i) {
        tysiac_wierszy += "<row><c><v>1</v></c></row>";
    }
    // One entry over the limit of 1000, named czesc0 to czesc1000. None of them is a part of a
    // workbook, so the expected message also requires the count to be checked before any part is
    // looked for.
    std::vector<WpisArchiwum> za_duzo_czesci(1001, WpisArchiwum{"", "", false});
    for (std::size_t i = 0; i < za_duzo_czesci.size(); ++i) {
        za_duzo_czesci[i].nazwa = "czesc" + std::to_string(i);
    }
    const std::string dobry = ZmienionaCzesc("", [](WpisArchiwum&) {});
    // Most faults inside a part give the same message naming that part, while missing parts,
    // excess size and excess rows have their own. Some cases sit right at a boundary: shared
    // string 4 when the list ends at 3, and a cell after XFD, which is column 16384, the last one.
    // The unknown entity isn't expanded, so it is reported as an unknown team name. A file cut in
    // half loses the zip directory, which is stored at the end.
    Sprawdz({
        {"dobry",
         dobry,
         {"Orzeł Biały: - - []", "Sokół Wola: - - []", "Start Gminy: - - []", "Unia Zalesie: - - []",
          "Warta Brzeg: - - []", "bez wiersza: 2 3 4 5"}},
        {"suma kontrolna się nie zgadza",
         ZmienionaCzesc(arkusz, [](WpisArchiwum& w) { w.crc = 12345; }),
         {uszkodzony_arkusz}},
        {"rozmiar po rozpakowaniu zaniżony",
         ZmienionaCzesc(arkusz, [](WpisArchiwum& w) { w.rozmiar = 100; }),
         {uszkodzony_arkusz}},
        {"rozmiar po rozpakowaniu zawyżony",
         ZmienionaCzesc(arkusz, [](WpisArchiwum& w) { w.rozmiar = static_cast<std::uint32_t>(w.dane.size() + 10); }),
         {uszkodzony_arkusz}},
        {"kompresja inna niż deflate",
         ZmienionaCzesc(arkusz, [](WpisArchiwum& w) { w.metoda = 12; }),
         {uszkodzony_arkusz}},
        {"XML się nie czyta",
         ZmienionaCzesc(arkusz, [](WpisArchiwum& w) { w.dane = "<worksheet><sheetData>"; }),
         {uszkodzony_arkusz}},
        {"encja spoza XML zostaje tekstem",
         ZmienionaCzesc(arkusz, z_wierszami(R"(<row r="1"><c t="inlineStr"><is><t>Drużyna</t></is></c></row>)"
                                            R"(<row r="2"><c t="inlineStr"><is><t>&bomba;</t></is></c></row>)")),
         {"Wiersz 2, kolumna A („Drużyna”): na liście drużyn nie ma „&bomba;”; wpisz nazwę tak, jak jest na liście, "
          "albo numer drużyny od 1 do 5."}},
        {"inny korzeń części",
         ZmienionaCzesc(arkusz, [](WpisArchiwum& w) { w.dane = "<chartsheet/>"; }),
         {uszkodzony_arkusz}},
        {"tekst wspólny spoza listy",
         ZmienionaCzesc(arkusz, z_wierszami(R"(<row><c t="s"><v>4</v></c></row>)")),
         {uszkodzony_arkusz}},
        {"nieznany rodzaj komórki",
         ZmienionaCzesc(arkusz, z_wierszami(R"(<row><c t="x"><v>4</v></c></row>)")),
         {uszkodzony_arkusz}},
        {"wiersze nie po kolei",
         ZmienionaCzesc(arkusz, z_wierszami(R"(<row r="2"/><row r="2"/>)")),
         {uszkodzony_arkusz}},
        {"komórka w cudzym wierszu",
         ZmienionaCzesc(arkusz, z_wierszami(R"(<row r="2"><c r="A3"/></row>)")),
         {uszkodzony_arkusz}},
        {"komórki nie po kolei",
         ZmienionaCzesc(arkusz, z_wierszami(R"(<row r="2"><c r="B2"/><c r="A2"/></row>)")),
         {uszkodzony_arkusz}},
        {"za kolumną XFD",
         ZmienionaCzesc(arkusz, z_wierszami(R"(<row r="2"><c r="XFD2"/><c/></row>)")),
         {uszkodzony_arkusz}},
        {"tekst nie w UTF-8",
         ZmienionaCzesc(arkusz, z_wierszami("<row><c t=\"inlineStr\"><is><t>\xB3</t></is></c></row>")),
         {uszkodzony_arkusz}},
        {"brak arkusza",
         ZmienionaCzesc(arkusz, [](WpisArchiwum& w) { w.nazwa.clear(); }),
         {"Archiwum nie jest skoroszytem .xlsx: brak w nim części „xl/worksheets/sheet1.xml”."}},
        {"brak relacji skoroszytu",
         ZmienionaCzesc("xl/_rels/workbook.xml.rels", [](WpisArchiwum& w) { w.nazwa.clear(); }),
         {"Archiwum nie jest skoroszytem .xlsx: brak w nim części „xl/_rels/workbook.xml.rels”."}},
        {"uszkodzone teksty wspólne",
         ZmienionaCzesc("xl/sharedStrings.xml", [](WpisArchiwum& w) { w.dane = "<sst>"; }),
         {"Skoroszyt jest uszkodzony: nie da się odczytać jego części „xl/sharedStrings.xml”."}},
        {"bomba: 3 MiB w kilku kilobajtach",
         ZmienionaCzesc(arkusz, [](WpisArchiwum& w) { w.dane = ArkuszTestowy(std::string(3 * 1024 * 1024, ' ')); }),
         {"Skoroszyt jest za duży: jego część „xl/worksheets/sheet1.xml” ma po rozpakowaniu więcej niż 2048 KiB."}},
        {"bomba, która zaniża swój rozmiar",
         ZmienionaCzesc(arkusz,
                        [](WpisArchiwum& w) {
                            w.dane = ArkuszTestowy(std::string(3 * 1024 * 1024, ' '));
                            // The sheet unpacks to over 3072 KiB but declares only 1000 bytes. The
                            // declared size passes the 2048 KiB limit, so the mismatch with the
                            // real data has to be caught, and the part is reported as damaged
                            // instead of too large.
                            w.rozmiar = 1000;
                        }),
         {uszkodzony_arkusz}},
        {"więcej niż 1000 wierszy",
         ZmienionaCzesc(arkusz, z_wierszami(tysiac_wierszy)),
         {"Plik ma więcej niż 1000 wierszy; plik gospodarzy ma po jednym wierszu na drużynę."}},
        {"więcej niż 1000 części",
         testy::Archiwum(za_duzo_czesci),
         {"Skoroszyt ma w archiwum 1001 części, a może mieć najwyżej 1000."}},
        {"ucięte archiwum",
         dobry.substr(0, dobry.size() / 2),
         {"Skoroszyt jest uszkodzony: jego archiwum zip nie daje się odczytać."}},
    });
}

TEST(CzytnikXlsx, SkoroszytZapisanyPrzezLibreOffice) {
    // The size comes from sizeof, so the included data must stay a real array; with a pointer only
    // the first few bytes would be read. Zero bytes inside the archive are kept, since the length
    // is explicit.
    const std::string_view bajty(reinterpret_cast<const char*>(kSkoroszytLibreOffice), sizeof kSkoroszytLibreOffice);
    // Team 5 has a row with only a pitch, so it isn't listed among the teams without a row, unlike
    // 3 and 4. The skipped column Kontakt is number 4 counting from zero, so column E.
    EXPECT_EQ(Czytaj(bajty), (std::vector<std::string>{
                                 "Orzeł Biały: sobota 15:00 [Stadion Miejski, ul. Sportowa 1]",
                                 "Sokół Wola: niedziela 09:30 [Hala MOSiR, Wola]",
                                 "Start Gminy: - - []",
                                 "Unia Zalesie: - - []",
                                 "Warta Brzeg: - - [Orlik]",
                                 "bez wiersza: 3 4",
                                 "pominięta: 4 Kontakt",
                             }));
}

}  // namespace
}  // namespace ligomat
