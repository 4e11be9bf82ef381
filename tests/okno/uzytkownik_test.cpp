// The program as a user meets it: typing, clicking and choosing files in a scratch working
// directory, so the output folder Terminarze/ is real. Also the panes' appending, the real file
// dialog without blocking, a folder that cannot be made, and the help page.
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include "eksport/raporty.hpp"
#include "losowanie/generator.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "sezon/numer_losowania.hpp"
#include "teksty/teksty.hpp"
#include "tests/druzyny_testow.hpp"
#include "tests/obietnice/obietnice.hpp"
#include "tests/okno/pomoc_okna.hpp"
#include "tests/pliki_testow.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/program.hpp"
#include "ui/okno/przegladarka_qt.hpp"
#include "ui/okno/widok_linii.hpp"
#include "znaki/granice.hpp"

using namespace ligomat;
using namespace ligomat::testy;

namespace {

constexpr unsigned ziarno = 11;
const QByteArray druzyny_utf8(cztery_druzyny.data(), static_cast<qsizetype>(cztery_druzyny.size()));
// The same four teams in windows-1250.
const QByteArray druzyny_1250 = QByteArrayLiteral("Orze\xB3\nSok\xF3\xB3\nStart\nPogo\xF1\n");

void Zapisz(const QString& nazwa, const QByteArray& bajty) {
    QFile plik(nazwa);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write(bajty);
}

}  // namespace

class Uzytkownik : public QObject {
    Q_OBJECT

private:
    QString poprzedni_folder_;
    std::unique_ptr<QTemporaryDir> folder_;
    WyborPlikuNaNiby* wybor_ = nullptr;
    NotesPrzegladarki* przegladarka_ = nullptr;
    std::unique_ptr<Program> program_;

    void Uruchom() {
        auto wybor = std::make_unique<WyborPlikuNaNiby>();
        auto przegladarka = std::make_unique<NotesPrzegladarki>();
        wybor_ = wybor.get();
        przegladarka_ = przegladarka.get();
        program_ = std::make_unique<Program>(FolderDlaZapisuWyniku(), std::move(wybor), std::move(przegladarka),
                                             std::make_unique<ZrodloStale>(ziarno));
        program_->Okno().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program_->Okno()));
    }
    const ElementyOkna& E() { return program_->Okno().Elementy(); }
    static std::filesystem::path FolderWynikow() { return std::filesystem::current_path() / "Terminarze"; }
    static std::vector<std::string> Odmowa(std::string_view liga, const std::string& komunikat) {
        return {"", std::string(liga) + ".txt", std::string(teksty::nk_002), komunikat};
    }
    QString Druzyny() { return E().Okienko(klucz::okienko_druzyn)->Tekst(); }
    QString Wyniki() { return E().Okienko(klucz::okienko_wynikow)->Tekst(); }
    QString Gospodarze() { return E().Okienko(klucz::okienko_gospodarzy)->Tekst(); }
    void Zakladka(int i) {
        QTabWidget* zakladki = E().zakladki;
        QTest::mouseClick(zakladki->tabBar(), Qt::LeftButton, {}, zakladki->tabBar()->tabRect(i).center());
        QCOMPARE(zakladki->currentIndex(), i);
    }
    void Wpisz(QLineEdit* wejscie, const QString& tekst) {
        wejscie->setFocus();
        wejscie->selectAll();
        QTest::keyClick(wejscie, Qt::Key_Delete);
        QTest::keyClicks(wejscie, tekst);
    }

private slots:
    void init() {
        poprzedni_folder_ = QDir::currentPath();
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        QVERIFY(QDir::setCurrent(folder_->path()));
    }
    void cleanup() {
        program_.reset();
        QDir::setCurrent(poprzedni_folder_);
        folder_.reset();
    }

    void startTworzyFolderWynikow() {
        Uruchom();
        QVERIFY(QDir(U("Terminarze")).exists());
        QCOMPARE(Wyniki(), QString());
    }

    // A window killed while writing left its temporary file; the next start removes it, and leaves
    // a live process's one and any other file alone.
    void startUsuwaPozostalosciZabitegoOkna() {
        const pid_t dziecko = ::fork();
        QVERIFY(dziecko >= 0);
        if (dziecko == 0) {
            ::_exit(0);
        }
        QCOMPARE(::waitpid(dziecko, nullptr, 0), dziecko);
        QDir().mkdir(U("Terminarze"));
        const QString martwy = QStringLiteral("Terminarze/.ligomat-%1-0.tmp").arg(dziecko);
        const QString zywy = QStringLiteral("Terminarze/.ligomat-%1-0.tmp").arg(::getpid());
        for (const QString& nazwa : {martwy, zywy, U("Terminarze/L_tabela_kolejek.txt")}) {
            Zapisz(nazwa, "stary\n");
        }
        Uruchom();
        QVERIFY(!QFile::exists(martwy));
        QVERIFY(QFile::exists(zywy));
        QVERIFY(QFile::exists(U("Terminarze/L_tabela_kolejek.txt")));
    }

    void wpisanieSciezkiWypisujeDruzyny() {
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        Uruchom();
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa A.txt"));
        QCOMPARE(Druzyny(), Linie(ListingDruzyn("Klasa A", CzteryDruzyny())));
    }

    // A season drawn with its file, then opened by "Otwórz sezon…" in a second window: the elements show
    // the season's inputs (texts, check boxes, radio buttons) and raise no event, so that a press of
    // "Zapisz pliki sezonu" writes the same files again.
    void otwartySezonWidacWOknie() {
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        Uruchom();
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa A.txt"));
        Zakladka(2);
        Kliknij(E().Pole(klucz::daty_kolejek));
        Kliknij(program_->Okno().findChild<QRadioButton*>(Tekst(klucz::termin_sobota)));
        Wpisz(E().Wejscie(klucz::pierwsza_kolejka), U("6.09.2025"));
        Zakladka(1);
        Wpisz(E().Wejscie(klucz::liczba_rund), U("3"));
        Kliknij(E().Pole(klucz::zapis_sezonu));
        Kliknij(E().Przycisk(klucz::losuj_terminarz));
        QDir wyniki(U("Terminarze"));
        const QStringList sezony = wyniki.entryList({U("*.ligomat")}, QDir::Files);
        QCOMPARE(sezony.size(), 1);
        const QString sezon = wyniki.absoluteFilePath(sezony.front());
        std::map<std::string, std::string> wylosowane;
        for (const QString& nazwa : wyniki.entryList(QDir::Files)) {
            QFile plik(wyniki.absoluteFilePath(nazwa));
            QVERIFY(plik.open(QIODevice::ReadOnly));
            wylosowane[nazwa.toStdString()] = plik.readAll().toStdString();
        }
        QVERIFY(QFile::remove(wyniki.absoluteFilePath(U("Klasa A_terminarz_wg_kolejek.txt"))));

        program_.reset();
        Uruchom();
        wybor_->odpowiedzi.push_back(sezon);
        Kliknij(program_->Okno().findChild<QPushButton*>(Tekst(klucz::otworz_sezon)));
        QCOMPARE(wybor_->rodzaje, std::vector<RodzajPliku>{RodzajPliku::sezon});
        QCOMPARE(E().Wejscie(klucz::wybor_pliku_z_nazwami)->text(), QDir::toNativeSeparators(sezon));
        QCOMPARE(E().Wejscie(klucz::liczba_rund)->text(), U("3"));
        QCOMPARE(E().Wejscie(klucz::pierwsza_kolejka)->text(), U("6.09.2025"));
        QVERIFY(E().Pole(klucz::daty_kolejek)->isChecked());
        QVERIFY(program_->Okno().findChild<QRadioButton*>(Tekst(klucz::termin_sobota))->isChecked());
        QVERIFY(Wyniki().contains(U("Kolejka 1, sob. 6.09.2025")));
        // The formats' boxes as the season's files were written, its own among them.
        QVERIFY(E().Pole(klucz::zapis_sezonu)->isChecked());
        QVERIFY(E().Pole(klucz::zapis_do_pliku_txt)->isChecked());
        QVERIFY(!E().Pole(klucz::zapis_ics)->isChecked());
        Zakladka(1);
        Kliknij(E().Przycisk(klucz::zapisz_sezon));
        std::map<std::string, std::string> zapisane;
        for (const QString& nazwa : wyniki.entryList(QDir::Files)) {
            QFile plik(wyniki.absoluteFilePath(nazwa));
            QVERIFY(plik.open(QIODevice::ReadOnly));
            zapisane[nazwa.toStdString()] = plik.readAll().toStdString();
        }
        QVERIFY(zapisane == wylosowane);
    }

    // A change that its season file does not hold keeps the window open at the first close, with the
    // line that says how to save it; the second close closes.
    void niezapisanaZmianaTrzymaOkno() {
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        Uruchom();
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa A.txt"));
        Zakladka(2);
        Kliknij(E().Pole(klucz::daty_kolejek));
        Wpisz(E().Wejscie(klucz::pierwsza_kolejka), U("6.09.2025"));
        Zakladka(1);
        Kliknij(E().Pole(klucz::zapis_sezonu));
        Kliknij(E().Przycisk(klucz::losuj_terminarz));
        const QString numer = Wyniki().section(U("Numer losowania: "), 1).section(QChar(u'\n'), 0, 0);
        QCOMPARE(numer.size(), 16);
        Zakladka(2);
        Wpisz(E().Wejscie(klucz::przeloz_kolejka), U("2"));
        Wpisz(E().Wejscie(klucz::przeloz_termin), U("25.10.2025-26.10.2025"));
        Kliknij(E().Przycisk(klucz::przeloz));
        QVERIFY(Wyniki().contains(U("1. Kolejka 2 → 25/26.10.2025")));

        QVERIFY(!program_->Okno().close());
        QVERIFY(program_->Okno().isVisible());
        QCOMPARE(Wyniki().section(QChar(u'\n'), -1),
                 U("Nie zamknięto okna: zmiany terminów sezonu (1) nie są jeszcze zapisane w pliku Klasa A_") + numer +
                     U(".ligomat. Zapisz je przyciskiem „Zapisz pliki sezonu” (z zaznaczonym „jako plik sezonu "
                       "*.ligomat”); zamknięcie okna jeszcze raz porzuci te zmiany."));
        QVERIFY(program_->Okno().close());
        QVERIFY(!program_->Okno().isVisible());
    }

    // A device error and a file past the size bound: the read-error report with its reason, the window
    // alive, and the list loaded before still the one a draw would use.
    void bledyOdczytuZostawiajaOknoIListe() {
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        Zapisz(U("Duza.txt"), QByteArray(static_cast<int>(granice::maks_bajtow_pliku_druzyn) + 1, 'a'));
        Uruchom();
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa A.txt"));
        std::vector<std::string> oczekiwane = ListingDruzyn("Klasa A", CzteryDruzyny());
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("/proc/self/mem"));
        const auto blad = RaportBleduOdczytu("mem", teksty::Wypelnij(teksty::nk_060, {std::string(teksty::nk_064)}));
        oczekiwane.insert(oczekiwane.end(), blad.begin(), blad.end());
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Duza.txt"));
        const auto za_duzy = RaportBleduOdczytu(
            "Duza", teksty::Wypelnij(teksty::nk_066, {std::to_string(granice::maks_bajtow_pliku_druzyn / 1024)}));
        oczekiwane.insert(oczekiwane.end(), za_duzy.begin(), za_duzy.end());
        QCOMPARE(Druzyny(), Linie(oczekiwane));
        QVERIFY(program_->Okno().isVisible());
        QCOMPARE(program_->Petla().Stan().druzyny->nazwa, CzteryDruzyny().nazwa);
    }

    void losowanieWypelniaWynikiIZapisujePliki() {
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        Uruchom();
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa A.txt"));
        Zakladka(1);
        Kliknij(E().Przycisk(klucz::losuj_terminarz));

        // The window's first draw: the first seed of its source, the draw's number from it.
        const NumerLosowania numer = NowyNumer(ZrodloStale(ziarno).NoweZiarno(), 4);
        GeneratorZNumeru generator(numer);
        const ListaDruzyn druzyny = CzteryDruzyny();
        const WynikLosowania wynik = LosujSezon(druzyny, "Klasa A", 2, false, Wymagania{}, generator);
        QCOMPARE(wynik.kod, 0);
        ZbiorLinii oczekiwane;
        oczekiwane.Dopisz(teksty::Wypelnij(teksty::nk_154, {TekstNumeru(numer)}));
        ZapisWynikowWPamieci bez_plikow;
        WypiszRaporty(DaneRaportu{druzyny, "Klasa A", 2, wynik.sezon.rzeczywista_kolejka},
                      UstawieniaWyjscia{.formaty = {}, .folder_dla_zapisu_wyniku = FolderDlaZapisuWyniku()},
                      WlaczoneRaporty{}, oczekiwane, bez_plikow);
        oczekiwane.Dopisz(LiniaZapisu("6 plików", FolderWynikow()));
        QCOMPARE(Wyniki(), Linie(oczekiwane.linie));
        QScrollBar* pasek = E().Okienko(klucz::okienko_wynikow)->verticalScrollBar();
        QVERIFY(pasek->maximum() > 0);
        QCOMPARE(pasek->value(), pasek->maximum());

        const QStringList pliki = QDir(U("Terminarze")).entryList(QDir::Files, QDir::Name);
        QCOMPARE(pliki, (QStringList{U("Klasa A_tabela_kolejek.csv"), U("Klasa A_tabela_kolejek.txt"),
                                     U("Klasa A_terminarz_wg_drużyn.csv"), U("Klasa A_terminarz_wg_drużyn.txt"),
                                     U("Klasa A_terminarz_wg_kolejek.csv"), U("Klasa A_terminarz_wg_kolejek.txt")}));
    }

    // The host file chosen on its tab: the dialog offers host files, the path shows whole, the pane lists
    // what was read; the template goes into the output folder, and the pane says where.
    void plikGospodarzyIWzor() {
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        Zapisz(U("Gospodarze.csv"), "Drużyna;Godzina\r\nStart;15:00\r\n");
        Uruchom();
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa A.txt"));
        Zakladka(3);
        const QString sciezka = QDir::toNativeSeparators(QDir::current().absoluteFilePath(U("Gospodarze.csv")));
        wybor_->odpowiedzi = {sciezka};
        Kliknij(E().PrzyciskPliku(klucz::plik_gospodarzy));
        QCOMPARE(wybor_->rodzaje.back(), RodzajPliku::gospodarze);
        QCOMPARE(E().Wejscie(klucz::plik_gospodarzy)->text(), sciezka);
        const std::vector<std::string> lista = {
            "",
            "Klasa A",
            "",
            "Nr  Drużyna  Dzień  Godzina  Boisko",
            " 1  Orzeł    —      —        —",
            " 2  Sokół    —      —        —",
            " 3  Start    —      15:00    —",
            " 4  Pogoń    —      —        —",
            "",
            "Bez wiersza w pliku (grają w terminie i o godzinie z kalendarza): Orzeł, "
            "Sokół, Pogoń."};
        QCOMPARE(Gospodarze(), Linie(lista));
        QCOMPARE(Wyniki(), QString());

        Kliknij(E().Przycisk(klucz::wzor_gospodarzy));
        QCOMPARE(QDir(U("Terminarze")).entryList(QDir::Files, QDir::Name),
                 (QStringList{U("Klasa A_gospodarze.csv"), U("Klasa A_gospodarze.xlsx")}));
        std::vector<std::string> z_wzorem = lista;
        z_wzorem.push_back("Zapisano wzór pliku gospodarzy w folderze " + TekstSciezki(FolderWynikow()) +
                           ": Klasa A_gospodarze.xlsx i Klasa A_gospodarze.csv.");
        QCOMPARE(Gospodarze(), Linie(z_wzorem));
    }

    void niemozliweWymaganiaDajaRaport() {
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        Uruchom();
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa A.txt"));
        Zakladka(1);
        Wpisz(E().Wejscie(klucz::start_w_domu), U("1,2,3"));
        Kliknij(E().Przycisk(klucz::losuj_terminarz));
        Wymagania wymagania;
        wymagania.start_dom = {0, 1, 2};
        GeneratorStaly generator(ziarno);
        const WynikLosowania wynik = LosujSezon(CzteryDruzyny(), "Klasa A", 2, false, wymagania, generator);
        const std::vector<std::string> bledy = SprawdzOdmowe(wynik, "Klasa A");
        QVERIFY2(bledy.empty(), qPrintable(Linie(bledy)));
        QCOMPARE(Wyniki(), Linie(wynik.odmowa));
        QVERIFY(Wyniki().contains(Tekst(teksty::nk_004)));
        QCOMPARE(QDir(U("Terminarze")).entryList(QDir::Files), QStringList());
    }

    // Pairs typed for the list loaded before still show: the draw names them and writes nothing; typed
    // again, they count. "Otwórz folder z wynikami" then opens where the files went.
    void paryPoprzedniejListyIFolderWynikow() {
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        Zapisz(U("Klasa B.txt"), druzyny_utf8);
        Uruchom();
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa A.txt"));
        Zakladka(1);
        Wpisz(E().Wejscie(klucz::pary_derbowe), U("1-2"));
        Zakladka(0);
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa B.txt"));
        Zakladka(1);
        Kliknij(E().Przycisk(klucz::losuj_terminarz));
        QCOMPARE(Wyniki(), Linie(Odmowa("Klasa B",
                                        "Pary derbowe: „1-2” wpisano dla poprzedniej listy drużyn. "
                                        "Sprawdź numery na obecnej liście i wpisz pary jeszcze raz.")));
        QCOMPARE(QDir(U("Terminarze")).entryList(QDir::Files), QStringList());

        Wpisz(E().Wejscie(klucz::pary_derbowe), U("1-2"));
        Kliknij(E().Przycisk(klucz::losuj_terminarz));
        QVERIFY(Wyniki().endsWith(Tekst(LiniaZapisu("6 plików", FolderWynikow()))));
        QCOMPARE(QDir(U("Terminarze")).entryList(QDir::Files).size(), 6);

        QAction* otworz = E().Akcja(klucz::otworz_folder_wynikow);
        QVERIFY(E().Okienko(klucz::okienko_wynikow)->actions().contains(otworz));
        QCOMPARE(otworz->text(), U("Otwórz folder z wynikami"));
        otworz->trigger();
        QCOMPARE(przegladarka_->adresy, std::vector<std::string>{FolderWynikow().string()});
    }

    // One team on two lines: said under the listing, refused at the press. Then, on a good list, a
    // press with every report unticked says so; neither press writes a file.
    void powtorzonaDruzynaIBezRaportu() {
        Zapisz(U("Powtorzona.txt"), QByteArrayLiteral("Orze\xC5\x82\nStart\nORZE\xC5\x81 \nPogo\xC5\x84\n"));
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        Uruchom();
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Powtorzona.txt"));
        QVERIFY(
            Druzyny().endsWith(U("\nUwaga: ta sama drużyna jest w pliku więcej niż raz: „Orzeł” w wierszach 1 i 3.")));
        Zakladka(1);
        Kliknij(E().Przycisk(klucz::losuj_terminarz));
        QCOMPARE(Wyniki(), Linie(Odmowa("Powtorzona",
                                        "Ta sama drużyna jest w pliku więcej niż raz: „Orzeł” w "
                                        "wierszach 1 i 3. Usuń powtórzenia i wskaż plik ponownie.")));

        Zakladka(0);
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa A.txt"));
        Zakladka(1);
        for (const std::string_view raport : {klucz::lista_wg_kolejek, klucz::lista_wg_klubow, klucz::tabela_kolejek}) {
            Kliknij(E().Pole(raport));
        }
        Kliknij(E().Przycisk(klucz::losuj_terminarz));
        QVERIFY(
            Wyniki().endsWith(U("\nNie wybrano żadnego raportu w ramce „Preferowany terminarz”, więc nie "
                                "losowano i żaden plik nie został zmieniony.")));
        QCOMPARE(QDir(U("Terminarze")).entryList(QDir::Files), QStringList());
    }

    // A file that does not load takes the draw away from the list shown before.
    void nieudanyOdczytOdmawiaLosowania() {
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        Zapisz(U("Liga.txt"), druzyny_1250);
        Uruchom();
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa A.txt"));
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Liga.txt"));
        Zakladka(1);
        Kliknij(E().Przycisk(klucz::losuj_terminarz));
        QCOMPARE(Wyniki(), Linie(Odmowa("Liga",
                                        "Nie wczytano pliku Liga.txt (powód jest na karcie „Zespoły”), "
                                        "więc nie ma z czego losować. Popraw plik albo wskaż inny.")));
        QCOMPARE(QDir(U("Terminarze")).entryList(QDir::Files), QStringList());
        QCOMPARE(program_->Petla().Stan().druzyny->nazwa, CzteryDruzyny().nazwa);
    }

    // "inne" with "windows 1250", then a new event of the path input reads the file in it.
    void inneKodowaniePotemNowaSciezka() {
        Zapisz(U("Liga.txt"), druzyny_1250);
        Uruchom();
        Zakladka(2);
        Wpisz(E().Wejscie(klucz::inny_kod_wartosc), U("windows 1250"));
        Kliknij(Znajdz<QRadioButton>(program_->Okno(), klucz::inny_kod));
        QCOMPARE(program_->Petla().Stan().ustawienia.kodowanie_znakow, std::string("windows-1250"));
        Zakladka(0);
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Liga.txt"));
        QCOMPARE(Druzyny(), Linie(ListingDruzyn("Liga", CzteryDruzyny())));
    }

    // A windows-1250 file read as UTF-8 fails; after choosing "Windows-1250", the same file chosen
    // again in the dialog lists correctly below the error.
    void ponownyWyborTegoSamegoPlikuPoZmianieKodowania() {
        Zapisz(U("Liga.txt"), druzyny_1250);
        Uruchom();
        const QString sciezka = QDir::current().absoluteFilePath(U("Liga.txt"));
        wybor_->odpowiedzi = {sciezka, sciezka};
        Kliknij(E().PrzyciskPliku(klucz::wybor_pliku_z_nazwami));
        QCOMPARE(E().Wejscie(klucz::wybor_pliku_z_nazwami)->text(), sciezka);
        std::vector<std::string> oczekiwane = RaportBleduOdczytu("Liga");
        oczekiwane.emplace_back(
            "Plik pasuje do kodowania „Windows-1250”: wybierz je na karcie „Ustawienia” i wskaż plik ponownie.");
        QCOMPARE(Druzyny(), Linie(oczekiwane));
        Zakladka(2);
        Kliknij(Znajdz<QRadioButton>(program_->Okno(), "KOD-windows-1250"));
        QCOMPARE(Druzyny(), Linie(oczekiwane));  // choosing an encoding reads nothing
        Zakladka(0);
        Kliknij(E().PrzyciskPliku(klucz::wybor_pliku_z_nazwami));
        const auto lista = ListingDruzyn("Liga", CzteryDruzyny());
        oczekiwane.insert(oczekiwane.end(), lista.begin(), lista.end());
        QCOMPARE(Druzyny(), Linie(oczekiwane));
    }

    void pomocIStronaOtwierajaAdresy() {
        Uruchom();
        Zakladka(2);
        Kliknij(E().Przycisk(klucz::url_pomoc));
        Kliknij(E().Przycisk(klucz::url_strona));
        QCOMPARE(przegladarka_->adresy,
                 (std::vector<std::string>{std::string(teksty::na_001), std::string(teksty::na_002)}));
    }

    // The default help address is a file in the data folder beside the program's folder, and the
    // build tree puts the page there as the install does.
    void pomocWFolderzeDanych() {
        QCOMPARE(AdresUrl("pomoc.html"), QUrl::fromLocalFile(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                                             U("/../share/ligomat/pomoc.html"))));
        QCOMPARE(AdresUrl("https://www.ligomat.pl/"), QUrl(U("https://www.ligomat.pl/")));
        const AdresDoOtwarcia pomoc = RozwiazAdres(teksty::na_001, LIGOMAT_FOLDER_PROGRAMU);
        QVERIFY(!pomoc.plik_lokalny || QFile::exists(Tekst(pomoc.tekst)));
    }

    // A refusal of the desktop reaches the results pane as one line with the address.
    void odmowaPrzegladarkiWWynikach() {
        Uruchom();
        przegladarka_->odmawia = true;
        Zakladka(2);
        Kliknij(E().Przycisk(klucz::url_pomoc));
        QCOMPARE(Wyniki(), Tekst(teksty::Wypelnij(teksty::nk_050, {"pelny:" + std::string(teksty::na_001)})));
    }

    void folderNieDoUtworzeniaToPierwszyWierszWynikow() {
        Zapisz(U("Terminarze"), "to nie folder");
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        Uruchom();
        ZapisWynikowSystemowy zapis;
        const std::optional<std::string> komunikat = ZapewnijFolderWynikow(zapis, FolderDlaZapisuWyniku());
        QVERIFY(komunikat.has_value());
        // The same reason, the folder named whole.
        const QString folder = QDir::toNativeSeparators(QDir::current().absoluteFilePath(U("Terminarze")) + u'/');
        QCOMPARE(Wyniki(),
                 Tekst(teksty::Wypelnij(teksty::nk_040, {folder.toStdString(), std::string(teksty::nk_041)})));
        QVERIFY(QString::fromStdString(*komunikat).endsWith(Tekst(teksty::nk_041) + u'.'));
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), U("Klasa A.txt"));  // the program still works
        QCOMPARE(Druzyny(), Linie(ListingDruzyn("Klasa A", CzteryDruzyny())));
    }

    // A file of the set that cannot be written is named whole, in the folder the program started in,
    // where the files still go when the working directory has changed since.
    void nieudanyPlikNazwanyCalaSciezka() {
        Zapisz(U("Klasa A.txt"), druzyny_utf8);
        const QString plik = QDir::current().absoluteFilePath(U("Terminarze/Klasa A_tabela_kolejek.txt"));
        QVERIFY(QDir().mkpath(plik));  // a folder where the file goes
        Uruchom();
        QVERIFY(QDir().mkdir(U("gdzie indziej")));
        QVERIFY(QDir::setCurrent(U("gdzie indziej")));
        Wpisz(E().Wejscie(klucz::wybor_pliku_z_nazwami), QDir::toNativeSeparators(folder_->filePath(U("Klasa A.txt"))));
        Zakladka(1);
        Kliknij(E().Przycisk(klucz::losuj_terminarz));
        QStringList linie = Wyniki().split(u'\n');
        QVERIFY(linie.size() > 2);
        QCOMPARE(linie.mid(linie.size() - 2),
                 (QStringList{Tekst(teksty::Wypelnij(teksty::nk_030, {QDir::toNativeSeparators(plik).toStdString(),
                                                                      std::string(teksty::nk_033)})),
                              Tekst(teksty::nk_070)}));
        QVERIFY(!QDir(U("Terminarze")).exists());  // nothing beside the working directory of now

        QVERIFY(QDir().rmdir(plik));
        Kliknij(E().Przycisk(klucz::losuj_terminarz));
        QCOMPARE(QDir(folder_->filePath(U("Terminarze"))).entryList(QDir::Files).size(), 6);
        QVERIFY(Wyniki().endsWith(Tekst(LiniaZapisu("6 plików", folder_->filePath(U("Terminarze")).toStdString()))));
    }

    // The lines of one event go in at the end in one edit; a leading empty line survives on an
    // empty pane, and the pane shows its end afterwards.
    void okienkoDopisujeNaKoncu() {
        WidokLinii pole;
        pole.setFont(CzcionkaOkienka());
        pole.resize(RozmiarWZnakach(pole, 30, 5));
        pole.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pole));
        OkienkoTekstowe okienko(pole);
        okienko.Wyslij();
        QCOMPARE(pole.LiczbaLinii(), 0);
        okienko.Dopisz(std::string_view(""));
        okienko.Dopisz(std::string_view("Łódź"));
        QCOMPARE(pole.Tekst(), QString());  // nothing before the event ends
        okienko.Wyslij();
        QCOMPARE(pole.Tekst(), U("\nŁódź"));
        okienko.Dopisz(std::vector<std::string>{"", "a"});
        okienko.Wyslij();
        QCOMPARE(pole.Tekst(), U("\nŁódź\n\na"));
        std::vector<std::string> duzo(200, "wiersz");
        okienko.Dopisz(duzo);
        okienko.Wyslij();
        QCOMPARE(pole.LiczbaLinii(), 204);
        QVERIFY(pole.verticalScrollBar()->maximum() > 0);
        QCOMPARE(pole.verticalScrollBar()->value(), pole.verticalScrollBar()->maximum());
        // The last line is on screen, whole.
        QVERIFY(pole.ProstokatZnaku(pole.Linie().Koniec()).bottom() <= pole.viewport()->height());
        // Nothing to undo: the pane is read-only.
        QTest::keyClick(&pole, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pole.LiczbaLinii(), 204);
    }

    // The real dialog opens without blocking; a confirmed choice calls back once, a cancelled one
    // never, and nothing is left in the user's configuration.
    void prawdziwyDialogNieBlokujeINieZapisujeStanu() {
        const QString konfiguracja = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
        QVERIFY(!konfiguracja.isEmpty());
        QFile::remove(konfiguracja + U("/QtProject.conf"));
        Zapisz(U("Liga.txt"), druzyny_utf8);
        const QString sciezka = QDir::current().absoluteFilePath(U("Liga.txt"));
        QWidget rodzic;
        rodzic.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rodzic));
        QStringList wybrane;
        {
            WyborPlikuSystemowy wybor;
            wybor.Pokaz(rodzic, RodzajPliku::druzyny, [&](const QString& plik) { wybrane << plik; });
            auto* dialog = rodzic.findChild<QFileDialog*>();
            QVERIFY(dialog != nullptr);
            QTRY_VERIFY(dialog->isVisible());
            QCOMPARE(dialog->nameFilters(), QStringList{U("pliki tekstowe (*.txt)")});
            dialog->reject();
            QCOMPARE(wybrane, QStringList());
            wybor.Pokaz(rodzic, RodzajPliku::druzyny, [&](const QString& plik) { wybrane << U("drugi:") + plik; });
            QTRY_VERIFY(dialog->isVisible());
            dialog->selectFile(sciezka);
            static_cast<QDialog*>(dialog)->accept();  // as the "Open" button does
            QCOMPARE(wybrane, QStringList{U("drugi:") + sciezka});
            // The same dialog offers season files for "Otwórz sezon…", and team files again after.
            wybor.Pokaz(rodzic, RodzajPliku::sezon, [&](const QString& plik) { wybrane << plik; });
            QTRY_VERIFY(dialog->isVisible());
            QCOMPARE(dialog->nameFilters(), QStringList{U("pliki sezonu (*.ligomat)")});
            QCOMPARE(dialog->windowTitle(), U("Wybierz plik sezonu"));
            dialog->reject();
            wybor.Pokaz(rodzic, RodzajPliku::druzyny, [&](const QString& plik) { wybrane << plik; });
            QTRY_VERIFY(dialog->isVisible());
            QCOMPARE(dialog->nameFilters(), QStringList{U("pliki tekstowe (*.txt)")});
            dialog->reject();
            QCOMPARE(wybrane, QStringList{U("drugi:") + sciezka});
        }
        // The dialog saves its state when it is destroyed, with its parent.
        delete rodzic.findChild<QFileDialog*>();
        QVERIFY(!QFile::exists(konfiguracja + U("/QtProject.conf")));
    }
};

QTEST_MAIN(Uzytkownik)
#include "uzytkownik_test.moc"
