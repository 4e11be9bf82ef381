/*
 * Follows a workbook's relationships from the package down to the parts a table is read from.
 * "_rels/.rels" names the workbook, the workbook's first <sheet> carries an id, and the workbook's
 * own relationship file turns that id into a path and names the shared texts as well. ZnajdzCzesci
 * runs these steps in order, since each needs the path found by the one before. The helpers share
 * one list of faults: a step that finds nothing adds its line there, and the search ends.
 */
#include "gospodarze/pakiet_xlsx.hpp"

#include <map>

#include "gospodarze/granice_gospodarzy.hpp"
#include "gospodarze/xml/xml_skoroszytu.hpp"
#include "teksty/teksty.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

// `typ` is the whole address, cut down by RodzajRelacji when compared; `cel` is the target as
// written, which SciezkaCzesci must resolve before it can name an entry of the archive.
struct Relacja {
    std::string typ;
    std::string cel;
};

using Relacje = std::map<std::string, Relacja, std::less<>>;

constexpr std::string_view relacje_pakietu = "_rels/.rels";

std::string Uszkodzona(std::string_view nazwa) {
    return teksty::Wypelnij(teksty::nk_425, {Przytocz(nazwa)});
}

// The kind of a relationship is the last piece of its type's address, the same in the transitional
// and the strict namespaces.
std::string_view RodzajRelacji(std::string_view typ) {
    // A type that ends in "/relationships/worksheet" gives "worksheet"; one without a slash is its
    // own kind.
    const std::size_t ukosnik = typ.rfind('/');
    return ukosnik == std::string_view::npos ? typ : typ.substr(ukosnik + 1);
}

// A part's relationships by their ids; an external target (a link to the web) names no part and is
// left out. None for XML that does not read.
std::optional<Relacje> CzytajRelacje(std::string& bajty) {
    pugi::xml_document dokument;
    if (!ParsujCzesc(dokument, bajty)) {
        return std::nullopt;
    }
    Relacje relacje;
    const pugi::xml_node korzen = dokument.document_element();
    for (pugi::xml_node relacja = korzen.first_child(); relacja; relacja = relacja.next_sibling()) {
        if (relacja.type() != pugi::node_element || NazwaLokalna(relacja) != "Relationship" ||
            std::string_view(relacja.attribute("TargetMode").value()) == "External") {
            continue;
        }
        // The values are copied into strings, so the map outlives the document and its bytes. Of
        // relationships with the same id the first is kept. A missing attribute reads as empty
        // text, so a relationship without an Id is stored under the empty key.
        relacje.try_emplace(relacja.attribute("Id").value(),
                            Relacja{relacja.attribute("Type").value(), relacja.attribute("Target").value()});
    }
    return relacje;
}

// The relationship file of a part: "xl/workbook.xml" has "xl/_rels/workbook.xml.rels".
std::string RelacjeCzesci(std::string_view czesc) {
    // A part at the archive's root has no folder: "workbook.xml" gives "_rels/workbook.xml.rels".
    const std::size_t ukosnik = czesc.rfind('/');
    const std::string_view folder = ukosnik == std::string_view::npos ? "" : czesc.substr(0, ukosnik + 1);
    const std::string_view plik = ukosnik == std::string_view::npos ? czesc : czesc.substr(ukosnik + 1);
    return std::string(folder) + "_rels/" + std::string(plik) + ".rels";
}

std::string_view FolderCzesci(std::string_view czesc) {
    // The slash stays at the end, so a relative target can be appended as it is: "xl/workbook.xml"
    // gives "xl/".
    const std::size_t ukosnik = czesc.rfind('/');
    return ukosnik == std::string_view::npos ? "" : czesc.substr(0, ukosnik + 1);
}

// The sheet's relationship id: an attribute "id" in the relationships' namespace, whatever its prefix.
std::string_view IdArkusza(pugi::xml_node arkusz) {
    for (pugi::xml_attribute atrybut = arkusz.first_attribute(); atrybut; atrybut = atrybut.next_attribute()) {
        const std::string_view nazwa = atrybut.name();
        // The colon keeps out "sheetId" and a plain "id", and the length demands a prefix before
        // it: "r:id" passes, ":id" does not.
        if (nazwa.size() > 3 && nazwa.ends_with(":id")) {
            return atrybut.value();
        }
    }
    return {};
}

}  // namespace

// Resolves a target to an entry's path with no leading slash and no "." or ".." in it. A target
// that starts with a slash counts from the archive's root and ignores `folder`. From "xl/" the
// target "../xl/./worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
std::optional<std::string> SciezkaCzesci(std::string_view folder, std::string_view cel) {
    std::string pelna;
    if (cel.starts_with('/')) {
        pelna = std::string(cel.substr(1));
    } else {
        pelna = std::string(folder) + std::string(cel);
    }
    std::vector<std::string_view> kawalki;
    for (const std::string_view kawalek : Podziel(pelna, '/')) {
        if (kawalek == "..") {
            // A ".." with nothing left to drop would climb above the archive's root, so the target
            // names no part.
            if (kawalki.empty()) {
                return std::nullopt;
            }
            kawalki.pop_back();
        } else if (!kawalek.empty() && kawalek != ".") {
            kawalki.push_back(kawalek);
        }
    }
    // An empty target at the root, or one like "xl/..", leaves no piece and so names no part.
    if (kawalki.empty()) {
        return std::nullopt;
    }
    std::string sciezka;
    for (const std::string_view kawalek : kawalki) {
        sciezka += (sciezka.empty() ? "" : "/") + std::string(kawalek);
    }
    return sciezka;
}

// Either returns the bytes or adds one line to `bledy`, worded for the state the archive reports;
// the callers need add none of their own for a failed read.
std::optional<std::string> CzytajCzesc(ArchiwumZip& archiwum, std::string_view nazwa, std::vector<std::string>& bledy) {
    ArchiwumZip::Czesc czesc = archiwum.Czytaj(nazwa, granice::maks_bajtow_czesci);
    switch (czesc.stan) {
        case ArchiwumZip::Czesc::Stan::jest:
            // A member of a local object is not moved on return by itself; without std::move up to
            // 2 MB would be copied.
            return std::move(czesc.bajty);
        case ArchiwumZip::Czesc::Stan::brak:
            bledy.push_back(teksty::Wypelnij(teksty::nk_427, {Przytocz(nazwa)}));
            break;
        case ArchiwumZip::Czesc::Stan::za_duza:
            // The bound is told in units of 1024 bytes: 2 * 1024 * 1024 / 1024 = 2048.
            bledy.push_back(teksty::Wypelnij(teksty::nk_426,
                                             {Przytocz(nazwa), std::to_string(granice::maks_bajtow_czesci / 1024)}));
            break;
        case ArchiwumZip::Czesc::Stan::uszkodzona:
            bledy.push_back(Uszkodzona(nazwa));
            break;
    }
    return std::nullopt;
}

namespace {

// The workbook's part, as the package's relations name it; none, its fault in `bledy`.
std::optional<std::string> CzescSkoroszytu(ArchiwumZip& archiwum, std::vector<std::string>& bledy) {
    std::optional<std::string> bajty = CzytajCzesc(archiwum, relacje_pakietu, bledy);
    if (!bajty) {
        return std::nullopt;
    }
    const std::optional<Relacje> pakiet = CzytajRelacje(*bajty);
    if (!pakiet) {
        bledy.push_back(Uszkodzona(relacje_pakietu));
        return std::nullopt;
    }
    std::optional<std::string> skoroszyt;
    for (const auto& [id, relacja] : *pakiet) {
        if (RodzajRelacji(relacja.typ) == "officeDocument") {
            // The package's own relationships count from the archive's root, hence the empty
            // folder.
            skoroszyt = SciezkaCzesci("", relacja.cel);
            if (!skoroszyt) {
                bledy.push_back(Uszkodzona(relacje_pakietu));
                return std::nullopt;
            }
        }
    }
    // The relationships read well but name no workbook, so there is no real path to quote and the
    // usual one stands in the line.
    if (!skoroszyt) {
        bledy.push_back(teksty::Wypelnij(teksty::nk_427, {"xl/workbook.xml"}));
    }
    return skoroszyt;
}

// The first sheet's part and the shared texts', as the workbook's relations name them for its first
// <sheet>, the first tab; none, its fault in `bledy`.
std::optional<CzesciSkoroszytu> CzesciPierwszegoArkusza(ArchiwumZip& archiwum, const std::string& skoroszyt,
                                                        const pugi::xml_node arkusz, const RodzajTabeli& rodzaj,
                                                        std::vector<std::string>& bledy) {
    const std::string relacje_skoroszytu = RelacjeCzesci(skoroszyt);
    std::optional<std::string> bajty_relacji = CzytajCzesc(archiwum, relacje_skoroszytu, bledy);
    if (!bajty_relacji) {
        return std::nullopt;
    }
    const std::optional<Relacje> relacje = CzytajRelacje(*bajty_relacji);
    if (!relacje) {
        bledy.push_back(Uszkodzona(relacje_skoroszytu));
        return std::nullopt;
    }
    // With no <sheet> the id is empty, and the empty key can exist in the map, so the node is
    // tested as well as the lookup.
    const auto relacja_arkusza = relacje->find(IdArkusza(arkusz));
    if (!arkusz || relacja_arkusza == relacje->end()) {
        bledy.push_back(Uszkodzona(skoroszyt));
        return std::nullopt;
    }
    // The first tab need not hold cells: a chart on a tab of its own has another kind of
    // relationship. It is refused under the tab's name, and later tabs are not tried.
    if (RodzajRelacji(relacja_arkusza->second.typ) != "worksheet") {
        bledy.push_back(teksty::Wypelnij(rodzaj.arkusz_bez_tabeli, {Przytocz(arkusz.attribute("name").value())}));
        return std::nullopt;
    }
    CzesciSkoroszytu czesci;
    // Targets count from the workbook's folder, not the archive's root: "worksheets/sheet1.xml"
    // beside "xl/workbook.xml" is "xl/worksheets/sheet1.xml".
    const std::optional<std::string> sciezka_arkusza =
        SciezkaCzesci(FolderCzesci(skoroszyt), relacja_arkusza->second.cel);
    if (!sciezka_arkusza) {
        bledy.push_back(Uszkodzona(relacje_skoroszytu));
        return std::nullopt;
    }
    czesci.arkusz = *sciezka_arkusza;
    // The shared texts are found by their kind, as no id in the workbook's <sheet> leads to them.
    // A workbook without them is no fault and leaves the field empty, while a target that resolves
    // to no path is one.
    for (const auto& [id, relacja] : *relacje) {
        if (RodzajRelacji(relacja.typ) == "sharedStrings") {
            czesci.wspolne_teksty = SciezkaCzesci(FolderCzesci(skoroszyt), relacja.cel);
            if (!czesci.wspolne_teksty) {
                bledy.push_back(Uszkodzona(relacje_skoroszytu));
                return std::nullopt;
            }
        }
    }
    return czesci;
}

}  // namespace

WynikPakietu ZnajdzCzesci(ArchiwumZip& archiwum, const RodzajTabeli& rodzaj) {
    WynikPakietu wynik;
    // Refers into the result itself, so the lines the helpers add are already in place at each
    // early return.
    std::vector<std::string>& bledy = wynik.bledy;
    // OpenDocument keeps its kind in "mimetype" and its sheets in "content.xml".
    if (!archiwum.CzyJest(relacje_pakietu) && (archiwum.CzyJest("mimetype") || archiwum.CzyJest("content.xml"))) {
        bledy.emplace_back(teksty::nk_422);
        return wynik;
    }
    const std::optional<std::string> skoroszyt = CzescSkoroszytu(archiwum, bledy);
    if (!skoroszyt) {
        return wynik;
    }
    // The document points into its bytes, which therefore live as long as it does.
    std::optional<std::string> bajty_skoroszytu = CzytajCzesc(archiwum, *skoroszyt, bledy);
    if (!bajty_skoroszytu) {
        return wynik;
    }
    pugi::xml_document dokument;
    if (!ParsujCzesc(dokument, *bajty_skoroszytu)) {
        bledy.push_back(Uszkodzona(*skoroszyt));
        return wynik;
    }
    // XML that reads well but has another root is no damaged part, so it gets a line of its own.
    if (NazwaLokalna(dokument.document_element()) != "workbook") {
        bledy.push_back(teksty::Wypelnij(teksty::nk_428, {Przytocz(*skoroszyt)}));
        return wynik;
    }
    // A missing <sheets> or <sheet> is not caught here; the empty node goes on to
    // CzesciPierwszegoArkusza, which refuses it as a damaged workbook.
    const pugi::xml_node arkusz = Dziecko(Dziecko(dokument.document_element(), "sheets"), "sheet");
    wynik.czesci = CzesciPierwszegoArkusza(archiwum, *skoroszyt, arkusz, rodzaj, bledy);
    if (wynik.czesci) {
        // An XML boolean: "1" or "true".
        const std::string_view od_1904 =
            Dziecko(dokument.document_element(), "workbookPr").attribute("date1904").value();
        // A missing element or attribute reads as empty text, which leaves the 1904 base off.
        wynik.czesci->daty_od_1904 = od_1904 == "1" || od_1904 == "true";
    }
    return wynik;
}

}  // namespace ligomat
