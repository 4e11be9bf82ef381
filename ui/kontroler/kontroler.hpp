// The event loop's handling of one event: the state it owns for the life of the window and the
// fixed order of steps every event goes through. No toolkit and no system call here: the window
// turns its signals into events, and the loop reaches everything outside itself through the
// interfaces a front end hands it (Otoczenie).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "gospodarze/wspolne_boiska.hpp"
#include "losowanie/generator.hpp"
#include "losowanie/pliki_druzyn.hpp"
#include "raporty/ujscie.hpp"
#include "raporty/wydruk.hpp"
#include "raporty/wyjscie.hpp"  // FolderRoboczySystemu
#include "raporty/zapis_wynikow.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/numer_losowania.hpp"
#include "sezon/plik_sezonu.hpp"
#include "ui/kontroler/przegladarka.hpp"
#include "ui/kontroler/stan_petli.hpp"
#include "ui/kontroler/ustawienia.hpp"
#include "ui/kontroler/zdarzenie.hpp"
#include "ui/kontroler/zegar.hpp"
#include "znaki/konwencje_systemu.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {

// Everything the loop reaches outside itself, given by the front end; all of it must outlive the
// controller. The desktop's files, converter and conventions are platforma/'s; a page's files are
// held in memory, it has no converter (brak_konwertera), and its conventions are its own.
struct Otoczenie {
    UjscieLinii& okienko_druzyn;
    UjscieLinii& okienko_wynikow;
    UjscieLinii& okienko_gospodarzy;  // "Gospodarze drużyn": the host file read, or why not
    Przegladarka& przegladarka;
    ZrodloZiarna& zrodlo_ziarna;  // the seed of a draw whose number is not typed
    const Zegar& zegar;           // the moment a draw's files are stamped with
    PlikiDruzyn& pliki_druzyn;
    ZapisWynikow& zapis_wynikow;
    const KonwerterSystemowy& konwerter;  // for the encodings typed under "inne", read and written
    KonwencjeSystemu konwencje;           // the result files' line end, the separators of a typed path
};

class Kontroler {
public:
    // Result files go into folder_wynikow, which start-up has already made sure of
    // (ZapewnijFolderWynikow); a workbook passes through folder_roboczy on its way to bytes.
    Kontroler(const Otoczenie& otoczenie, std::filesystem::path folder_wynikow,
              std::filesystem::path folder_roboczy = FolderRoboczySystemu());

    // Handles one event to its end. Gives false for the closed window: the loop ends there. No
    // exception leaves it: an unforeseen one restores the state held before the event.
    bool Obsluz(const Zdarzenie& zdarzenie);

    const StanPetli& Stan() const { return stan_; }

    // A copy of what the last successful draw appended to the results pane, report by report; none
    // before the first draw, or when that draw appended nothing.
    const std::optional<Wydruk>& OstatnieLosowanie() const { return ostatnie_losowanie_; }

    // What the window must show after the last event, when that event changed the window's values
    // itself; none after any other event.
    const std::optional<WidokOkna>& DoPokazania() const { return do_pokazania_; }

    // The changes of the held season's dates (a move, one taken back, new calendar inputs written) since
    // its season file was last written, or since it was drawn or opened: what closing the window or
    // another season would lose. The first close while there are some is refused; the page asks first.
    int NiezapisaneZmiany() const { return niezapisane_; }

private:
    // A refusal of the desktop is the only outcome the window learns of: one line with the address.
    void OtworzAdres(std::string_view adres);
    bool ObsluzKroki(const Zdarzenie& zdarzenie);
    void WybierzPlik(const std::string& sciezka);
    // The load's encoding hint, after its listing or its read-error report.
    void DopiszPodpowiedz(const WynikWczytania& wczytane);
    void LosujTerminarz(const WartosciOkna& wartosci);
    // The refusals before a draw, in their order: true when the press draws nothing, its line in the
    // results pane (none for a path that names no file yet, or before any list).
    bool OdmowLosowania(const WartosciOkna& wartosci);
    // The draw's number: the typed one read for the list held, or a new one from the seed source when the
    // input is blank; none, and the line that says why, for one that does not read.
    std::optional<NumerLosowania> UstalNumer(const WartosciOkna& wartosci);
    // True when the season drawn must not replace what it would: a season file standing where its own
    // goes (OdmowaZastapieniaSezonu), or, at the first press, the held season's unsaved changes.
    bool OdmowZastapienia(const SezonZapisany& nowy);
    // A season file chosen where a team file is: its season shown again, with no draw, or one line
    // that says why not, the window as it was.
    void OtworzSezon(const std::string& sciezka, const WartosciOkna& wartosci);
    // The season file at `sciezka` read strictly within its bound, or none and the one line that says why.
    std::optional<SezonZapisany> WczytajPlikSezonu(const std::string& sciezka);
    // The held season's enabled files written again, its dates from the calendar inputs as shown.
    void ZapiszPlikiSezonu(const WartosciOkna& wartosci);
    // A change of the held season's dates as the "Przełożenia" inputs show it, or why not; and taking one
    // back. Either shows the list of changes and the season's reports, writing no file.
    void Przeloz(const WartosciOkna& wartosci);
    void CofnijZmiane(const WartosciOkna& wartosci);
    void PokazZmiany(const SezonZapisany& sezon);
    // The reports of `sezon` to the results pane, and its enabled files when `z_plikami`, the season
    // then noting the formats it was written with. Gives the formats of the set saved, none when none was.
    WlaczoneFormaty PokazSezon(SezonZapisany& sezon, bool z_plikami);
    // The held season let go for another (or for a team file); when it had unsaved changes, a line says
    // they were dropped, in the team pane too when the act was there.
    void PorzucSezon(bool w_okienku_druzyn);
    void UstawNiezapisane(int ile);
    // The host file at the input's path: read against the list held (a season's, or a team file's that
    // loaded) when it names a file, listed in its pane, and applied to the held season; a blank path
    // lets the settings go. Silence for a path that names no file yet, as for a team file.
    void WybierzPlikGospodarzy(const std::string& sciezka);
    // The host file at the path held, read against the list held in the reading encoding.
    WynikOdczytuGospodarzy CzytajPlikGospodarzy();
    // A new team list: the host file read again for it, or the settings of the list before let go.
    void GospodarzeNowejListy();
    // At the press: the host file read again, as the clubs may have changed it since; true when it is
    // refused, and the draw with it. With no path, the settings held (an opened season's) or none.
    bool OdmowGospodarzy();
    // Settings read for the list held: listed, and held for the next draw.
    void PrzyjmijGospodarzy(UstawieniaGospodarzy ustawienia);
    // Teams that share a ground at clashing hours, drawn as derby pairs, or the lines that refuse the
    // draw; none without host settings, or when the draw will refuse the rounds or the calendar itself.
    std::optional<ParyBoisk> ParyBoiskLosowania(const OpisKalendarza& opis) const;
    // The reader's lines under the head `wzor` names the path in, set apart in the host pane.
    void PokazOdmoweGospodarzy(std::string_view wzor, const std::vector<std::string>& bledy);
    // The settings held taken by the held season: its reports shown again without a draw, one unsaved
    // change more, and a line on what they changed; nothing when they are the season's already.
    void ZastosujGospodarzyDoSezonu();
    // An opened season's own settings in the host pane; `byly`: whether the loop held some before.
    void PokazGospodarzySezonu(const std::string& sciezka, const SezonZapisany& sezon, bool byly);
    // "<liga>_gospodarze.xlsx" and ".csv" for the list held, written as one set into the output folder.
    void ZapiszWzorGospodarzy();
    // The terms of `sezon` once its changes apply; none when it has no dates.
    static std::optional<TerminyMeczow> TerminySezonu(const SezonZapisany& sezon);
    // Each match's day, hour and ground in `sezon` under `gospodarze`, over `terminy` (TerminySezonu).
    static MiejscaMeczow MiejscaSezonu(const SezonZapisany& sezon, const UstawieniaGospodarzy& gospodarze,
                                       const std::optional<TerminyMeczow>& terminy);
    // The held season's file as "Zapisz pliki sezonu" names it, for the lines about its unsaved changes.
    std::string NazwaPlikuSezonu() const;
    // Why the season file already standing where `nowy` would write its own must stay, or none when it
    // may go: only a file that reads as the very season drawn, with no change and nothing published
    // past what this draw publishes, holds nothing the draw would not write again. The formats it lists
    // do not count: they are what is ticked now.
    std::optional<std::string> OdmowaZastapieniaSezonu(const SezonZapisany& nowy);

    UjscieLinii& okienko_druzyn_;
    UjscieLinii& okienko_wynikow_;
    UjscieLinii& okienko_gospodarzy_;
    Przegladarka& przegladarka_;
    ZrodloZiarna& zrodlo_ziarna_;
    const Zegar& zegar_;
    PlikiDruzyn& pliki_druzyn_;
    ZapisWynikow& zapis_wynikow_;
    const KonwerterSystemowy& konwerter_;
    std::string_view separatory_sciezki_;  // where the league's name begins in a team file's path
    StanPetli stan_;
    // Apart from stan_, which is copied at every event: a season's reports can be megabytes.
    std::optional<Wydruk> ostatnie_losowanie_;
    std::optional<WidokOkna> do_pokazania_;
    // The last season drawn or opened, whole: what "Zapisz pliki sezonu" writes again.
    std::optional<SezonZapisany> sezon_;
    int niezapisane_ = 0;
    // A close and a draw are refused once while changes are unsaved, and go ahead the next time; a new
    // change, or a save, asks again.
    bool ostrzezono_przed_zamknieciem_ = false;
    bool ostrzezono_przed_losowaniem_ = false;
};

}  // namespace ligomat
