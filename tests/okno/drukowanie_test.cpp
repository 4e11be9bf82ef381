// Printing the results pane: printed to PDF and read back with pdftotext page by page, each report
// begins a page under its running head, no matchday or team is split, the table's head row opens
// every page of it, the pages are numbered, and the default prints only the last draw.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "eksport/raporty.hpp"
#include "losowanie/generator.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "raporty/strony_wydruku.hpp"
#include "teksty/teksty.hpp"
#include "tests/okno/pomoc_okna.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/zbior_linii.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/okno/druk_wydruku.hpp"
#include "ui/okno/drukowanie.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/program.hpp"
#include "ui/okno/widok_linii.hpp"

using namespace ligomat;
using namespace ligomat::testy;

namespace {

// 32 teams, every Polish letter among them; a league takes the first `n`.
const std::vector<std::string>& NazwyDruzyn() {
    static const std::vector<std::string> nazwy = {
        "Łódź Bałuty",   "Śląsk Żory",    "Pogoń Ełk",       "Źródło Końskie", "Wisła Ćmielów",  "Żuraw Gąbin",
        "Ósemka Łęczna", "Dąb Oświęcim",  "Sokół Nisko",     "Orzeł Wąchock",  "Ruch Zgierz",    "Unia Kęty",
        "Warta Śrem",    "Czarni Żagań",  "Olimpia Zambrów", "Stal Gorzów",    "Błękitni Gąbin", "Lechia Tomaszów",
        "Motor Lubawa",  "Polonia Środa", "Start Łomża",     "Znicz Pruszków", "Hetman Zamość",  "Garbarnia Kraków",
        "Tur Turek",     "Wda Świecie",   "Sparta Łęknica",  "Iskra Pszczyna", "Górnik Łęczna",  "Broń Radom",
        "Gwarek Zabrze", "Jeziorak Iława"};
    return nazwy;
}

// The printout of one draw of the first `n` teams over `rund` rounds, as the controller keeps it.
Wydruk Losowanie(const std::string& liga, int n, int rund) {
    const ListaDruzyn druzyny = ListaZNazw(std::vector<std::string>(NazwyDruzyn().begin(), NazwyDruzyn().begin() + n));
    GeneratorStaly generator(5);
    const WynikLosowania wynik = LosujSezon(druzyny, liga, rund, false, Wymagania{}, generator);
    ZbiorLinii okienko;
    Wydruk wydruk{liga, {}};
    UjscieZWydrukiem ujscie(okienko, wydruk);
    ZapisWynikowWPamieci bez_plikow;
    WypiszRaporty(DaneRaportu{druzyny, liga, rund, wynik.sezon.rzeczywista_kolejka},
                  UstawieniaWyjscia{.formaty = {}, .folder_dla_zapisu_wyniku = QDir::tempPath().toStdString()},
                  WlaczoneRaporty{}, ujscie, bez_plikow);
    return wydruk;
}

// Every page's lines as pdftotext -layout reads them, blanks in runs as one (it spaces columns by
// their position), empty lines left out.
QList<QStringList> StronyPdf(const QString& plik) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral(LIGOMAT_PDFTOTEXT), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                        QStringLiteral("UTF-8"), plik, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(300000) || pdftotext.exitCode() != 0) {
        return {};
    }
    QStringList strony = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar(u'\f'));
    strony.removeLast();  // after the last page's form feed
    QList<QStringList> wynik;
    for (const QString& strona : strony) {
        QStringList linie;
        for (const QString& linia : strona.split(QChar(u'\n'))) {
            if (!linia.trimmed().isEmpty()) {
                linie << linia.simplified();
            }
        }
        wynik << linie;
    }
    return wynik;
}

QString Uproszczona(std::string_view linia) {
    return Tekst(linia).simplified();
}

// A part's lines as a printout must show them: whole blocks (every line alone when there are none),
// from the first printed line, empty lines left out.
QList<QStringList> Jednostki(const LinieRaportu& linie) {
    QList<QStringList> jednostki;
    const std::size_t pierwsza = PierwszaDrukowana(linie);
    for (std::size_t i = pierwsza; i < linie.size(); ++i) {
        const auto& bloki = linie.Bloki();
        if (i == pierwsza || bloki.empty() || std::find(bloki.begin(), bloki.end(), i) != bloki.end()) {
            jednostki << QStringList{};
        }
        if (!Tekst(linie[i]).trimmed().isEmpty()) {
            jednostki.back() << Uproszczona(linie[i]);
        }
    }
    return jednostki;
}

class DrukowanieNaNiby final : public Drukowanie {
public:
    bool Drukuj(QWidget& /*rodzic*/, const Wydruk& wydruk, const QFont& czcionka) override {
        wydruki.push_back(wydruk);
        czcionki << czcionka;
        return true;
    }
    std::vector<Wydruk> wydruki;
    QList<QFont> czcionki;
};

}  // namespace

class DrukowanieWynikow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    // `wydruk` printed to PDF on A4 and read back page by page.
    QList<QStringList> Wydrukuj(const Wydruk& wydruk) {
        const QString plik = folder_.filePath(QStringLiteral("wydruk.pdf"));
        QPrinter drukarka(QPrinter::HighResolution);
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(plik);
        drukarka.setPageSize(QPageSize(QPageSize::A4));
        if (!DrukujWydruk(wydruk, CzcionkaOkienka(), drukarka)) {
            return {};
        }
        if (qEnvironmentVariableIsSet("LIGOMAT_ZACHOWAJ_WYDRUK")) {  // to look at the pages
            QFile::remove(qEnvironmentVariable("LIGOMAT_ZACHOWAJ_WYDRUK"));
            QFile::copy(plik, qEnvironmentVariable("LIGOMAT_ZACHOWAJ_WYDRUK"));
        }
        return StronyPdf(plik);
    }

    // Every page: the league and its part's name at the head, "strona N z M" at the foot; each part
    // from a new page and in order; its blocks whole unless one starts a page and overflows it, and
    // then its head with "(cd.)" opening each page it runs on to; a part's head line first on each of
    // its pages; nothing left out, nothing added.
    static void SprawdzStrony(const QList<QStringList>& strony, const Wydruk& wydruk) {
        QVERIFY(!strony.isEmpty());
        qsizetype s = 0;
        for (const CzescWydruku& czesc : wydruk.czesci) {
            const QString glowa = (Tekst(wydruk.liga) + u' ' + Tekst(czesc.tytul)).simplified();
            const QList<QStringList> jednostki = Jednostki(czesc.linie);
            qsizetype w = 0;  // the line of page s
            QStringList tresc;
            const auto otworz = [&]() {
                QVERIFY2(s < strony.size(), qPrintable(glowa));
                const QStringList& strona = strony[s];
                QVERIFY(strona.size() >= 2);
                QCOMPARE(strona.front(), glowa);
                QCOMPARE(strona.back(), Tekst(teksty::Wypelnij(
                                            teksty::no_098, {std::to_string(s + 1), std::to_string(strony.size())})));
                tresc = strona.mid(1, strona.size() - 2);
                w = 0;
                if (czesc.linie.Naglowek()) {
                    QVERIFY(!tresc.isEmpty());
                    QCOMPARE(tresc.front(), Uproszczona(czesc.linie[*czesc.linie.Naglowek()]));
                    w = 1;
                }
            };
            otworz();
            const qsizetype gora = czesc.linie.Naglowek() ? 1 : 0;
            for (const QStringList& jednostka : jednostki) {
                bool od_gory = false;
                for (qsizetype l = 0; l < jednostka.size(); ++l) {
                    if (w == tresc.size()) {
                        // Only a unit that began at the top of a page may go on to the next one, where
                        // its head comes first again, marked as continued.
                        QVERIFY2(l == 0 || od_gory,
                                 qPrintable(QStringLiteral("blok rozdzielony: ") + jednostka.front()));
                        ++s;
                        otworz();
                        if (l > 0) {
                            QVERIFY(w < tresc.size());
                            QCOMPARE(tresc[w], jednostka.front() + u' ' + Tekst(teksty::nh_036));
                            ++w;
                        }
                    }
                    od_gory = od_gory || (l == 0 && w == gora);
                    QCOMPARE(tresc[w], jednostka[l]);
                    ++w;
                }
            }
            QCOMPARE(w, tresc.size());  // nothing after the part's last line
            ++s;
        }
        QCOMPARE(s, strony.size());
    }

private slots:
    void strony_data() {
        QTest::addColumn<int>("druzyn");
        QTest::addColumn<int>("rund");
        QTest::newRow("5 drużyn, 2 rundy") << 5 << 2;
        QTest::newRow("14 drużyn, 2 rundy") << 14 << 2;
        QTest::newRow("32 drużyny, 2 rundy") << 32 << 2;
        QTest::newRow("32 drużyny, 10 rund") << 32 << 10;
    }

    void strony() {
        QFETCH(int, druzyn);
        QFETCH(int, rund);
        const Wydruk wydruk = Losowanie("Klasa Okręgowa Łódź", druzyn, rund);
        QCOMPARE(wydruk.czesci.size(), 3u);
        const QList<QStringList> strony = Wydrukuj(wydruk);
        qInfo("%d drużyn, %d rund: %lld stron", druzyn, rund, static_cast<long long>(strony.size()));
        SprawdzStrony(strony, wydruk);
        // Read from the text alone: every page of the matchday list opens with a matchday's heading.
        for (const QStringList& strona : strony) {
            if (strona.front().endsWith(Tekst(teksty::no_093))) {
                QVERIFY2(strona[1].startsWith(Tekst(teksty::nh_002) + u' '), qPrintable(strona[1]));
            }
        }
    }

    // The pane's text without blocks breaks anywhere, a table longer than a page repeats its head row
    // on every page, and a part of lines outside reports has its own page.
    void tekstTabelaIKomunikaty() {
        Wydruk wydruk = WydrukTekstu(teksty::no_096, "Żółw\n\nKolejka 1\nŁódź - Śląsk");
        LinieRaportu tabela{"", "Liga"};
        tabela.ZacznijNaglowek();
        tabela.push_back("            ŁB  ŚŻ");
        for (int wiersz = 1; wiersz <= 150; ++wiersz) {
            tabela.ZacznijBlok();
            tabela.push_back("Wiersz " + std::to_string(wiersz) + "   1   2");
        }
        wydruk.czesci.push_back({std::string(teksty::no_095), tabela});
        wydruk.czesci.push_back({std::string(teksty::no_099), LinieRaportu{"Nie zapisano pliku Ćma.txt."}});
        const QList<QStringList> strony = Wydrukuj(wydruk);
        QVERIFY(strony.size() >= 4);
        SprawdzStrony(strony, wydruk);
    }

    // A note under a table, far wider than its rows, breaks at its blanks on the table's last page:
    // the rows print as they would without it (same size, same pages), and the note is all there.
    void notatkaPodTabelaNieZmniejszaTabeli() {
        const auto tabela = [](bool z_notatka) {
            LinieRaportu linie{"", "Liga"};
            linie.ZacznijNaglowek();
            linie.push_back("            K1  K2  K3");
            for (int wiersz = 1; wiersz <= 150; ++wiersz) {
                linie.ZacznijBlok();
                linie.push_back("Klub " + std::to_string(wiersz) + " X   1   2   3");
            }
            if (z_notatka) {
                linie.emplace_back();
                linie.ZacznijZawijana();
                std::string notatka = "Ten sam skrót w nagłówku tabeli: K1:";
                for (int i = 1; i <= 40; ++i) {
                    notatka += " Klub 1" + std::to_string(i) + " X,";
                }
                linie.push_back(notatka);
            }
            Wydruk wydruk{"Liga", {}};
            wydruk.czesci.push_back({std::string(teksty::no_095), linie});
            return wydruk;
        };
        const Wydruk z_notatka = tabela(true);
        const QList<QStringList> strony = Wydrukuj(z_notatka);
        const QList<QStringList> bez = Wydrukuj(tabela(false));
        QCOMPARE(strony.size(), bez.size());
        for (qsizetype s = 0; s + 1 < strony.size(); ++s) {
            QCOMPARE(strony[s], bez[s]);
        }
        // The last page: the same rows, then the note's pieces, which read as the note.
        const QStringList& ostatnia = strony.back();
        const QStringList& ostatnia_bez = bez.back();
        QVERIFY(ostatnia.size() > ostatnia_bez.size() + 1);
        QCOMPARE(ostatnia.mid(0, ostatnia_bez.size() - 1), ostatnia_bez.mid(0, ostatnia_bez.size() - 1));
        const QStringList kawalki = ostatnia.mid(ostatnia_bez.size() - 1, ostatnia.size() - ostatnia_bez.size());
        QCOMPARE(kawalki.join(u' '), Uproszczona(z_notatka.czesci[0].linie[z_notatka.czesci[0].linie.size() - 1]));
    }

    // Two leagues drawn one after the other, a refusal between them: the default entry and Ctrl+P print
    // only the last draw, the whole-pane entry everything, the selection entry only with a selection
    // and only it; the menu lists its own entries, then every action of the pane after a separator.
    void wyborWydruku() {
        // The result files go to the scratch folder, never into the working directory of the test run.
        const std::filesystem::path folder_wynikow = std::filesystem::path(folder_.path().toStdString()) / "Terminarze";
        auto drukowanie = std::make_unique<DrukowanieNaNiby>();
        DrukowanieNaNiby& zapis = *drukowanie;
        Program program(folder_wynikow / "", std::make_unique<WyborPlikuNaNiby>(),
                        std::make_unique<NotesPrzegladarki>(), std::make_unique<ZrodloStale>(1), std::move(drukowanie));
        const ElementyOkna& e = program.Okno().Elementy();
        program.Okno().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Okno()));
        e.zakladki->setCurrentIndex(1);
        WidokLinii* wyniki = e.Okienko(klucz::okienko_wynikow);

        // The menu's entries as a right click opens it, a separator as "-".
        const auto menu_okienka = [wyniki]() -> QStringList {
            QContextMenuEvent klikniecie(QContextMenuEvent::Mouse, QPoint(5, 5),
                                         wyniki->viewport()->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(wyniki->viewport(), &klikniecie);
            QMenu* menu = wyniki->findChild<QMenu*>();
            if (menu == nullptr) {
                return {};
            }
            QStringList napisy;
            for (const QAction* akcja : menu->actions()) {
                napisy << (akcja->isSeparator() ? QStringLiteral("-") : akcja->text());
            }
            menu->close();
            QTest::qWait(0);  // deleted on close
            return napisy;
        };
        // Before any draw the default prints the whole pane.
        wyniki->Wyczysc();
        wyniki->Dopisz({U("Łódź")});
        QTest::keyClick(wyniki, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(zapis.wydruki.size(), 0u);  // the key works only where the pane has focus
        wyniki->setFocus();
        QTest::keyClick(wyniki, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(zapis.wydruki.size(), 1u);
        QCOMPARE(zapis.wydruki.back(), WydrukTekstu(teksty::no_096, "Łódź"));
        QCOMPARE(zapis.czcionki.back(), wyniki->font());

        const auto zapisz = [this](const char* nazwa, const char* tresc) {
            QFile plik(folder_.filePath(U(nazwa)));
            plik.open(QIODevice::WriteOnly);
            plik.write(tresc);
            return plik.fileName();
        };
        QLineEdit* sciezka = e.Wejscie(klucz::wybor_pliku_z_nazwami);
        sciezka->setText(zapisz("Klasa A.txt", "Orzeł\nSokół\nStart\nPogoń\n"));
        Kliknij(e.Przycisk(klucz::losuj_terminarz));
        sciezka->setText(zapisz("Klasa B.txt", "Wisła\nŻuraw\nŚląsk\n"));
        const qsizetype przed = wyniki->LiczbaLinii();
        Kliknij(e.Przycisk(klucz::losuj_terminarz));
        QStringList dopisane = wyniki->Tekst().split(QChar(u'\n')).mid(przed);
        // Where the files went is shown, not printed: it says nothing to those the printout is for. The
        // draw's number is shown too, not printed: it would take a page of its own.
        QCOMPARE(dopisane.takeLast(), Tekst(LiniaZapisu("6 plików", folder_wynikow)));
        QVERIFY(dopisane.takeFirst().startsWith(U("Numer losowania: ")));
        e.Wejscie(klucz::liczba_rund)->setText(QStringLiteral("-1"));
        Kliknij(e.Przycisk(klucz::losuj_terminarz));  // refused: its lines stay out of the last draw

        const QStringList napisy = menu_okienka();
        QCOMPARE(napisy,
                 (QStringList{Tekst(teksty::no_083), Tekst(teksty::no_084), QStringLiteral("-"), Tekst(teksty::no_090),
                              Tekst(teksty::no_091), Tekst(teksty::no_092), Tekst(teksty::no_082)}));
        const QList<QAction*> wlasne = wyniki->actions();
        QCOMPARE(wlasne.size(), 4);
        QVERIFY(!wlasne[1]->isEnabled());  // nothing selected

        wlasne[0]->trigger();  // the entry Ctrl+P triggers
        QCOMPARE(zapis.wydruki.size(), 2u);
        const Wydruk ostatnie = zapis.wydruki.back();
        QCOMPARE(ostatnie.liga, std::string("Klasa B"));
        QStringList wydrukowane;
        for (const CzescWydruku& czesc : ostatnie.czesci) {
            for (const std::string_view linia : czesc.linie) {
                wydrukowane << Tekst(linia);
            }
        }
        QCOMPARE(wydrukowane, dopisane);
        const QList<QStringList> strony = Wydrukuj(ostatnie);
        SprawdzStrony(strony, ostatnie);
        for (const QStringList& strona : strony) {
            QVERIFY(!strona.join(u'\n').contains(U("Orzeł")));
        }

        wlasne[2]->trigger();
        QCOMPARE(zapis.wydruki.back(), WydrukTekstu(teksty::no_096, wyniki->Tekst().toStdString()));

        const PozycjaWTekscie orzel = wyniki->Linie().Pozycja(wyniki->Tekst().indexOf(U("Orzeł")));
        wyniki->Zaznacz(orzel, {orzel.linia, orzel.kolumna + 5});
        QVERIFY(wlasne[1]->isEnabled());
        wlasne[1]->trigger();
        QCOMPARE(zapis.wydruki.back(), WydrukTekstu(teksty::no_097, "Orzeł"));

        // An entry another feature adds to the pane shows in the menu after the printing ones.
        wyniki->addAction(new QAction(QStringLiteral("inna"), wyniki));
        QCOMPARE(menu_okienka().back(), QStringLiteral("inna"));
    }

    void dialogNieBlokuje_data() {
        QTest::addColumn<QString>("liga");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("losowanie ligi") << U("Klasa Okręgowa Łódź") << U("Klasa Okręgowa Łódź");
        QTest::newRow("liga z kropką") << U("Liga 2.5") << U("Liga 2.5");
        QTest::newRow("okno bez ligi") << QString() << Tekst(teksty::no_070);
    }

    // The system's print dialog opens window-modal and returns at once; cancelling prints nothing.
    // The document is named for the league, and so is the file the dialog offers to print to.
    void dialogNieBlokuje() {
        QFETCH(QString, liga);
        QFETCH(QString, nazwa);
        QWidget rodzic;
        rodzic.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rodzic));
        DrukowanieSystemowe drukowanie;
        Wydruk wydruk = WydrukTekstu(teksty::no_096, "Łódź");
        wydruk.liga = liga.toStdString();
        QVERIFY(drukowanie.Drukuj(rodzic, wydruk, CzcionkaOkienka()));
        auto* dialog = rodzic.findChild<QPrintDialog*>();
        QVERIFY(dialog != nullptr);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintSelection));
        QCOMPARE(dialog->printer()->docName(), nazwa);
        const auto* plik = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(plik != nullptr);
        QCOMPARE(QFileInfo(plik->text()).fileName(), nazwa + QStringLiteral(".pdf"));
        QVERIFY(QFileInfo(plik->text()).isAbsolute());
        dialog->reject();
        QTRY_VERIFY(rodzic.findChild<QPrintDialog*>() == nullptr);  // deleted once closed
    }

    void bezDrukarki_data() {
        QTest::addColumn<bool>("jest_drukarka");
        QTest::addColumn<bool>("do_pliku");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("bez drukarki, dialog bez pliku (Windows)") << false << false << false;
        QTest::newRow("bez drukarki, dialog z plikiem (Linux)") << false << true << true;
        QTest::newRow("z drukarką, dialog bez pliku") << true << false << true;
        QTest::newRow("z drukarką, dialog z plikiem") << true << true << true;
    }

    // Every printing entry and Ctrl+P: where there is nothing to print to, no dialog and one line in
    // the results pane per press, after what it held; otherwise the dialog and the pane unchanged.
    // What the system has is the seam's to say, not this machine's printers.
    void bezDrukarki() {
        QFETCH(bool, jest_drukarka);
        QFETCH(bool, do_pliku);
        QFETCH(bool, dialog);
        const std::filesystem::path folder_wynikow = std::filesystem::path(folder_.path().toStdString()) / "Terminarze";
        Program program(folder_wynikow / "", std::make_unique<WyborPlikuNaNiby>(),
                        std::make_unique<NotesPrzegladarki>(), std::make_unique<ZrodloStale>(1),
                        std::make_unique<DrukowanieSystemowe>(do_pliku, [jest_drukarka] { return jest_drukarka; }));
        program.Okno().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Okno()));
        program.Okno().Elementy().zakladki->setCurrentIndex(1);  // the pane's tab
        WidokLinii* wyniki = program.Okno().Elementy().Okienko(klucz::okienko_wynikow);
        wyniki->Dopisz(U("Łódź"));
        wyniki->ZaznaczWszystko();  // so the selection's entry is enabled too
        const QList<QAction*> wpisy = wyniki->actions().mid(0, 3);
        QCOMPARE(wpisy.size(), 3);
        QStringList oczekiwane{U("Łódź")};
        const auto sprawdz = [&](const char* wpis) {
            QPrintDialog* otwarty = program.Okno().findChild<QPrintDialog*>();
            if (dialog) {
                QVERIFY2(otwarty != nullptr, wpis);
                QTRY_VERIFY(otwarty->isVisible());
                otwarty->reject();
                QTRY_VERIFY(program.Okno().findChild<QPrintDialog*>() == nullptr);
            } else {
                QVERIFY2(otwarty == nullptr, wpis);
                oczekiwane << Tekst(teksty::nk_104);
            }
            QCOMPARE(wyniki->Tekst().split(u'\n'), oczekiwane);
        };
        for (QAction* wpis : wpisy) {
            QVERIFY(wpis->isEnabled());
            wpis->trigger();
            sprawdz(qPrintable(wpis->text()));
        }
        program.Okno().activateWindow();  // back from the dialogs
        QVERIFY(QTest::qWaitForWindowActive(&program.Okno()));
        wyniki->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), wyniki);
        QTest::keyClick(wyniki, Qt::Key_P, Qt::ControlModifier);
        sprawdz("Ctrl+P");
    }
};

QTEST_MAIN(DrukowanieWynikow)
#include "drukowanie_test.moc"
