// Every change of an element gives exactly one event with the element's key and the values of
// that moment, whether made by mouse, keyboard or an assistive technology; building gives none.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>

#include "tests/okno/pomoc_okna.hpp"
#include "tests/ui/opis_elementu.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/opis_okna.hpp"
#include "ui/okno/okno.hpp"

using namespace ligomat;
using namespace ligomat::testy;

namespace {

// Drives a shown OknoLigomatu the way a user or an assistive technology would and compares what
// its event callback reports. Qt Test runs init() before each test row, so a row starts with a new
// window, an empty record and a file chooser whose answers the test sets itself. A test brings the
// right tab forward, empties zapis_ so that the preparation is not counted, acts through Dzialaj,
// Kliknij or QTest, then checks the recorded keys and values. The *_data functions supply the rows
// that QFETCH reads by column name.
enum class Sposob { mysz, spacja, enter, powrot, dostepnosc_przelacz, dostepnosc_nacisnij };

void Dzialaj(QAbstractButton* przycisk, Sposob sposob) {
    switch (sposob) {
        case Sposob::mysz:
            Kliknij(przycisk);
            break;
        case Sposob::spacja:
        case Sposob::enter:
        case Sposob::powrot:
            przycisk->setFocus();
            QTest::keyClick(przycisk, sposob == Sposob::spacja  ? Qt::Key_Space
                                      : sposob == Sposob::enter ? Qt::Key_Enter
                                                                : Qt::Key_Return);
            break;
        case Sposob::dostepnosc_przelacz:
        case Sposob::dostepnosc_nacisnij: {
            QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(przycisk);
            QVERIFY(dostep != nullptr && dostep->actionInterface() != nullptr);
            const QString akcja = sposob == Sposob::dostepnosc_przelacz ? QAccessibleActionInterface::toggleAction()
                                                                        : QAccessibleActionInterface::pressAction();
            dostep->actionInterface()->doAction(akcja);
            // The press action clicks after a short animation, the way a button is seen to go down:
            // wait for the button to come up, however long a busy machine takes to get there.
            if (sposob == Sposob::dostepnosc_nacisnij) {
                QTRY_VERIFY_WITH_TIMEOUT(!przycisk->isDown(), 30000);
            }
            break;
        }
    }
}

}  // namespace

// QVariant needs this to carry Sposob through addColumn and QFETCH. The macro specialises a Qt
// template, so it stands at global scope, outside the unnamed namespace, and ahead of its first
// use in the class.
Q_DECLARE_METATYPE(Sposob)

class ZdarzeniaOkna : public QObject {
    Q_OBJECT

private:
    // The window works with this very object and its callback writes to zapis_, so both are
    // declared before okno_: members are destroyed in reverse order and the window goes first.
    WyborPlikuNaNiby wybor_;
    ZapisZdarzen zapis_;
    std::unique_ptr<OknoLigomatu> okno_;

    // Brings the tab holding `element` to the front, so that mouse and keys reach it.
    void PokazZakladkeZ(QWidget* element) {
        // An element that lies on no tab page leaves the current tab as it is. A switch of tabs
        // can be an event too, so callers empty zapis_ after this call, not before it.
        QTabWidget* zakladki = okno_->Elementy().zakladki;
        for (int i = 0; i < zakladki->count(); ++i) {
            if (zakladki->widget(i)->isAncestorOf(element)) {
                zakladki->setCurrentIndex(i);
            }
        }
    }

private slots:
    void init() {
        zapis_.zdarzenia.clear();
        zapis_.trzyma_okno = false;
        wybor_.odpowiedzi.clear();
        wybor_.pokazany = 0;
        okno_ = std::make_unique<OknoLigomatu>(Ustawienia{}, wybor_);
        okno_->PolaczZdarzenia([this](const Zdarzenie& z) { return zapis_(z); });
        okno_->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno_.get()));
        okno_->activateWindow();
    }
    void cleanup() { okno_.reset(); }

    void budowanieNieDajeZdarzen() { QCOMPARE(zapis_.zdarzenia.size(), std::size_t{0}); }

    void wejscia_data() {
        // The column "zakladka" is the index of the tab page that holds the input, which the test
        // opens before typing.
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<int>("zakladka");
        QTest::newRow("sciezka") << U("-WYBOR_PLIKU_Z_NAZWAMI-") << 0;
        QTest::newRow("rundy") << U("-LICZBA_RUND-") << 1;
        QTest::newRow("naprzemienni") << U("-NAPRZEMIENNI-") << 1;
        QTest::newRow("start") << U("-START_W_DOMU-") << 1;
        QTest::newRow("pary") << U("-PARY_DERBOWE-") << 1;
        QTest::newRow("inne") << U("-INNY_KOD-WARTOSC-") << 2;
    }

    // One event per keystroke, each with the text typed so far; a text set by the program counts too.
    void wejscia() {
        QFETCH(QString, klucz);
        QFETCH(int, zakladka);
        okno_->Elementy().zakladki->setCurrentIndex(zakladka);
        zapis_.zdarzenia.clear();
        auto* wejscie = okno_->findChild<QLineEdit*>(klucz);
        wejscie->clear();
        wejscie->setFocus();
        // Clearing an input that starts with text is itself a change, so the record is emptied
        // once more and the count begins with an empty input.
        zapis_.zdarzenia.clear();
        QTest::keyClicks(wejscie, U("a 2"));
        QTest::keyClick(wejscie, Qt::Key_Backspace);
        wejscie->setText(U("x"));
        wejscie->setText(U("x"));  // unchanged: nothing to tell
        // Three typed characters, the Backspace and the first setText make five; the second
        // setText("x") adds none.
        QCOMPARE(zapis_.Klucze(), QStringList(5, klucz));
        const QStringList teksty = {U("a"), U("a "), U("a 2"), U("a "), U("x")};
        for (int i = 0; i < teksty.size(); ++i) {
            const WartosciOkna& w = zapis_.zdarzenia[static_cast<std::size_t>(i)].wartosci;
            const std::string oczekiwany = teksty[i].toStdString();
            // The description found by key holds a pointer to a member of WartosciOkna, and w.*
            // reads that field from the event's own values. The input itself already holds "x" by
            // now, so "a", "a " and "a 2" can match only if each event kept the text of its
            // moment.
            const std::string* tekst = &(w.*ZnajdzOpis(klucz.toStdString())->tekst);
            QCOMPARE(*tekst, oczekiwany);
        }
    }

    void polaWyboru_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<Sposob>("sposob");
        const char* klucze[] = {
            "-WSZYSTKIE_RUNDY_SYMETRYCZNIE-", "-LISTA_WG_KOLEJEK-",   "-LISTA_WG_KLUBOW-",   "-TABELA_KOLEJEK-",
            "-ZAPIS_DO_PLIKU_TXT-",           "-ZAPIS_DO_PLIKU_CSV-", "-WYNIKOWE_KODOWANIE-"};
        for (const char* klucz : klucze) {
            QTest::addRow("%s mysz", klucz) << U(klucz) << Sposob::mysz;
            QTest::addRow("%s spacja", klucz) << U(klucz) << Sposob::spacja;
            QTest::addRow("%s dostepnosc", klucz) << U(klucz) << Sposob::dostepnosc_przelacz;
        }
    }

    void polaWyboru() {
        QFETCH(QString, klucz);
        QFETCH(Sposob, sposob);
        auto* pole = okno_->findChild<QCheckBox*>(klucz);
        PokazZakladkeZ(pole);
        zapis_.zdarzenia.clear();
        const bool przed = pole->isChecked();
        for (int raz = 1; raz <= 2; ++raz) {
            Dzialaj(pole, sposob);
            QCOMPARE(zapis_.Klucze(), QStringList(raz, klucz));
            QCOMPARE(pole->isChecked(), raz == 1 ? !przed : przed);
        }
        const Zdarzenie& pierwsze = zapis_.zdarzenia.front();
        const WartosciOkna domyslne = WartosciPoczatkowe(Ustawienia{});
        int zmienione = 0;
        for (const OpisElementu& opis : elementy_okna) {
            if (opis.rodzaj == RodzajElementu::pole_wyboru) {
                zmienione += Zaznaczenie(pierwsze.wartosci, opis) != Zaznaczenie(domyslne, opis);
            }
        }
        QCOMPARE(zmienione, 1);  // the event carries the box already changed, and only that box
    }

    void przyciskiKodowania_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<Sposob>("sposob");
        // "KOD-utf-8-sig" is left out because the test ends by clicking it, to see the tried
        // button lose its selection.
        const char* klucze[] = {"KOD-windows-1250", "KOD-mac_latin2",   "KOD-iso-8859-2",
                                "KOD-windows-1251", "KOD-windows-1252", "KOD-windows-1257",
                                "KOD-iso-8859-1",   "KOD-ascii",        "-INNY-KOD-"};
        for (const char* klucz : klucze) {
            QTest::addRow("%s mysz", klucz) << U(klucz) << Sposob::mysz;
            QTest::addRow("%s spacja", klucz) << U(klucz) << Sposob::spacja;
            QTest::addRow("%s dostepnosc", klucz) << U(klucz) << Sposob::dostepnosc_przelacz;
            QTest::addRow("%s dostepnosc nacisnij", klucz) << U(klucz) << Sposob::dostepnosc_nacisnij;
        }
    }

    // Selecting a button gives one event; clicking it again while selected gives one more (that is
    // how a later edit of the "inne" text takes effect); the button left gives none.
    void przyciskiKodowania() {
        QFETCH(QString, klucz);
        QFETCH(Sposob, sposob);
        auto* przycisk = okno_->findChild<QRadioButton*>(klucz);
        PokazZakladkeZ(przycisk);
        zapis_.zdarzenia.clear();
        Dzialaj(przycisk, sposob);
        QCOMPARE(zapis_.Klucze(), QStringList{klucz});
        QVERIFY(przycisk->isChecked());
        Kliknij(przycisk);
        QCOMPARE(zapis_.Klucze(), (QStringList{klucz, klucz}));
        Kliknij(okno_->findChild<QRadioButton*>(U("KOD-utf-8-sig")));
        QCOMPARE(zapis_.Klucze(), (QStringList{klucz, klucz, U("KOD-utf-8-sig")}));
    }

    // Arrow keys move the selection within the group: one event for the button reached.
    void strzalkiWGrupie() {
        auto* pierwszy = okno_->findChild<QRadioButton*>(U("KOD-utf-8-sig"));
        PokazZakladkeZ(pierwszy);
        pierwszy->setFocus();
        zapis_.zdarzenia.clear();
        QTest::keyClick(pierwszy, Qt::Key_Right);
        QCOMPARE(zapis_.zdarzenia.size(), std::size_t{1});
        QWidget* wybrany = okno_->findChild<QRadioButton*>(QString::fromStdString(zapis_.zdarzenia[0].klucz));
        QVERIFY(wybrany != nullptr && wybrany != pierwszy);
        QVERIFY(static_cast<QRadioButton*>(wybrany)->isChecked());
    }

    void przyciski_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<Sposob>("sposob");
        // Qt itself clicks a push button on Space, but on Enter and Return only if it is a default
        // or auto-default button, so those keys get rows of their own.
        for (const char* klucz : {"-LOSUJ-TERMINARZ-", "-URL_POMOC-", "-URL_STRONA-"}) {
            QTest::addRow("%s mysz", klucz) << U(klucz) << Sposob::mysz;
            QTest::addRow("%s spacja", klucz) << U(klucz) << Sposob::spacja;
            QTest::addRow("%s enter", klucz) << U(klucz) << Sposob::enter;
            QTest::addRow("%s return", klucz) << U(klucz) << Sposob::powrot;
            QTest::addRow("%s dostepnosc", klucz) << U(klucz) << Sposob::dostepnosc_nacisnij;
        }
    }

    void przyciski() {
        QFETCH(QString, klucz);
        QFETCH(Sposob, sposob);
        auto* przycisk = okno_->findChild<QPushButton*>(klucz);
        PokazZakladkeZ(przycisk);
        zapis_.zdarzenia.clear();
        Dzialaj(przycisk, sposob);
        QCOMPARE(zapis_.Klucze(), QStringList{klucz});
    }

    // A held key is one press: the auto-repeated presses and releases the keyboard sends while the
    // key is down click no push button of the window again.
    void trzymanyKlawisz_data() {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<int>("klawisz");
        const OknoLigomatu okno(Ustawienia{}, wybor_);  // the rows come before init()
        // Rows carry an index, not a key, so that each push button of the window is covered. This
        // relies on findChildren giving the same order in this window and in the one init()
        // builds.
        const auto przyciski = okno.findChildren<QPushButton*>();
        // The three buttons of przyciski_data and the file button make four; fewer would mean the
        // search missed some and the rows prove too little.
        QVERIFY(przyciski.size() >= 4);
        for (int i = 0; i < przyciski.size(); ++i) {
            for (const Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                QTest::addRow("%s %d", qPrintable(przyciski[i]->text()), klawisz) << i << static_cast<int>(klawisz);
            }
        }
    }

    void trzymanyKlawisz() {
        QFETCH(int, indeks);
        QFETCH(int, klawisz);
        QPushButton* przycisk = okno_->findChildren<QPushButton*>().at(indeks);
        PokazZakladkeZ(przycisk);
        przycisk->setFocus();
        zapis_.zdarzenia.clear();
        QSignalSpy klikniecia(przycisk, &QAbstractButton::clicked);
        const int pokazany = wybor_.pokazany;
        const auto wyslij = [&](QEvent::Type rodzaj, bool powtorzony) {
            QKeyEvent zdarzenie(rodzaj, klawisz, Qt::NoModifier, QString(), powtorzony);
            QApplication::sendEvent(przycisk, &zdarzenie);
        };
        wyslij(QEvent::KeyPress, false);
        for (int i = 0; i < 30; ++i) {  // as X11 repeats: a release and a press, both marked
            wyslij(QEvent::KeyRelease, true);
            wyslij(QEvent::KeyPress, true);
        }
        wyslij(QEvent::KeyRelease, false);
        QCOMPARE(klikniecia.count(), 1);
        // A file button shows the dialog, for the files it offers, and raises no event of its own.
        const OpisElementu* opis = ZnajdzWUkladzie(przycisk->objectName().toStdString());
        if (przycisk == okno_->Elementy().PrzyciskPliku(klucz::wybor_pliku_z_nazwami) ||
            (opis != nullptr && opis->rodzaj == RodzajElementu::przycisk_pliku)) {
            QCOMPARE(wybor_.pokazany, pokazany + 1);
            QCOMPARE(wybor_.rodzaje.back(), opis != nullptr ? opis->plik : RodzajPliku::druzyny);
            QCOMPARE(zapis_.Klucze(), QStringList{});
        } else {
            QCOMPARE(zapis_.Klucze(), QStringList{przycisk->objectName()});
        }
    }

    // Repeats no one marks, as a platform may send them: further presses with no release between, or
    // (X11) a release and a press with one time. A row's events: a press at time t > 0, a release at
    // -t, a mouse click at 0.
    void nieoznaczonePowtorzenia_data() {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<QList<int>>("przebieg");
        QTest::addColumn<int>("klikniec");
        struct Wiersz {
            const char* nazwa;
            QList<int> przebieg;
            int klikniec;
        };
        const Wiersz wiersze[] = {
            {"trzymany: naciśnięcia bez puszczeń", {1, 500, 533, 566, 600, 633, -650}, 1},
            {"trzymany: pary puszczenia i naciśnięcia o jednym czasie", {1, -500, 500, -533, 533, -566, 566, -650}, 1},
            {"trzymany: pary, potem naciśnięcia bez puszczeń", {1, -500, 500, 533, -566, 566, 600, -650}, 1},
            {"dwa naciśnięcia", {1, -80, 200, -260}, 2},
            {"trzymany, puszczony i naciśnięty znowu", {1, -500, 500, -533, 533, -700, 900, -933, 933, -990}, 2},
            {"puszczenie i naciśnięcie w różnym czasie", {1, -80, 81, -120}, 2},
            {"mysz po puszczeniu", {1, -80, 0}, 2},
            {"mysz, potem klawisz", {0, 100, -150}, 2},
        };
        for (const Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            for (const Wiersz& w : wiersze) {
                QTest::addRow("%s, %s", w.nazwa, qPrintable(QKeySequence(klawisz).toString()))
                    << static_cast<int>(klawisz) << w.przebieg << w.klikniec;
            }
        }
    }

    void nieoznaczonePowtorzenia() {
        QFETCH(int, klawisz);
        QFETCH(QList<int>, przebieg);
        QFETCH(int, klikniec);
        QPushButton* przycisk = okno_->Elementy().Przycisk(klucz::losuj_terminarz);
        PokazZakladkeZ(przycisk);
        przycisk->setFocus();
        zapis_.zdarzenia.clear();
        QSignalSpy klikniecia(przycisk, &QAbstractButton::clicked);
        for (const int czas : przebieg) {
            if (czas == 0) {
                Kliknij(przycisk);
                continue;
            }
            QKeyEvent zdarzenie(czas > 0 ? QEvent::KeyPress : QEvent::KeyRelease, klawisz, Qt::NoModifier);
            zdarzenie.setTimestamp(static_cast<quint64>(std::abs(czas)));
            QApplication::sendEvent(przycisk, &zdarzenie);
        }
        // Space clicks when its last release reaches the button, which then comes up.
        QTRY_COMPARE(klikniecia.count(), klikniec);
        QTRY_VERIFY(!przycisk->isDown());
        QCOMPARE(klikniecia.count(), klikniec);
        QCOMPARE(zapis_.Klucze(), QStringList(klikniec, przycisk->objectName()));
    }

    void utrataFokusu_data() {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("inne_okno");
        for (const Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            const QString nazwa = QKeySequence(klawisz).toString();
            QTest::addRow("inny element, %s", qPrintable(nazwa)) << static_cast<int>(klawisz) << false;
            QTest::addRow("inne okno, %s", qPrintable(nazwa)) << static_cast<int>(klawisz) << true;
        }
    }

    // A key whose release went to another element or window is not left down on the button: back on
    // it, the next press presses it again.
    void utrataFokusu() {
        QFETCH(int, klawisz);
        QFETCH(bool, inne_okno);
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        QPushButton* przycisk = okno_->Elementy().Przycisk(klucz::losuj_terminarz);
        PokazZakladkeZ(przycisk);
        przycisk->setFocus();
        QCOMPARE(QApplication::focusWidget(), przycisk);
        const auto wyslij = [&](QEvent::Type rodzaj, quint64 czas) {
            QKeyEvent zdarzenie(rodzaj, klawisz, Qt::NoModifier);
            zdarzenie.setTimestamp(czas);
            QApplication::sendEvent(przycisk, &zdarzenie);
        };
        wyslij(QEvent::KeyPress, 1);
        wyslij(QEvent::KeyPress, 500);  // held
        if (inne_okno) {
            QWidget inne;
            inne.show();
            inne.activateWindow();
            QTRY_VERIFY(inne.isActiveWindow());
            QVERIFY(QApplication::focusWidget() != przycisk);
            okno_->activateWindow();
            QTRY_VERIFY(okno_->isActiveWindow());
            QTRY_COMPARE(QApplication::focusWidget(), przycisk);
        } else {
            okno_->Elementy().Wejscie(klucz::liczba_rund)->setFocus();
            QVERIFY(QApplication::focusWidget() != przycisk);
            przycisk->setFocus();
            QCOMPARE(QApplication::focusWidget(), przycisk);
        }
        QVERIFY(!przycisk->isDown());
        zapis_.zdarzenia.clear();
        QSignalSpy klikniecia(przycisk, &QAbstractButton::clicked);
        wyslij(QEvent::KeyPress, 2000);
        wyslij(QEvent::KeyRelease, 2080);
        QTRY_VERIFY(!przycisk->isDown());
        QTRY_COMPARE(klikniecia.count(), 1);
        QCOMPARE(zapis_.Klucze(), QStringList{przycisk->objectName()});
    }

    // Only the pressing keys are held to one press: Tab held on a push button still moves the focus
    // at every repeat, marked or not.
    void powtarzanyTab_data() {
        QTest::addColumn<bool>("oznaczone");
        QTest::newRow("nieoznaczone") << false;
        QTest::newRow("oznaczone") << true;
    }

    void powtarzanyTab() {
        QFETCH(bool, oznaczone);
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        QPushButton* pomoc = okno_->Elementy().Przycisk(klucz::url_pomoc);
        PokazZakladkeZ(pomoc);
        pomoc->setFocus();
        QWidget* fokus = pomoc;
        QList<QWidget*> odwiedzone{fokus};
        for (int i = 1; i <= 3; ++i) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QString(), oznaczone && i > 1);
            tab.setTimestamp(static_cast<quint64>(100 * i));
            QApplication::sendEvent(fokus, &tab);
            QVERIFY2(!odwiedzone.contains(QApplication::focusWidget()), qPrintable(QString::number(i)));
            fokus = QApplication::focusWidget();
            odwiedzone << fokus;
        }
        QCOMPARE(odwiedzone[1], okno_->Elementy().Przycisk(klucz::url_strona));  // the second Tab, too, was a button's
    }

    void dwaKlawiszeNaraz_data() {
        QTest::addColumn<int>("pierwszy");
        QTest::addColumn<int>("drugi");
        const std::pair<Qt::Key, Qt::Key> pary[] = {
            {Qt::Key_Space, Qt::Key_Return}, {Qt::Key_Return, Qt::Key_Space}, {Qt::Key_Enter, Qt::Key_Return}};
        for (const auto& [pierwszy, drugi] : pary) {
            QTest::addRow("%s, potem %s", qPrintable(QKeySequence(pierwszy).toString()),
                          qPrintable(QKeySequence(drugi).toString()))
                << static_cast<int>(pierwszy) << static_cast<int>(drugi);
        }
    }

    // A second pressing key pressed while the first is held, and repeated, does not press the button
    // again; each key is let go in turn.
    void dwaKlawiszeNaraz() {
        QFETCH(int, pierwszy);
        QFETCH(int, drugi);
        QPushButton* przycisk = okno_->Elementy().Przycisk(klucz::losuj_terminarz);
        PokazZakladkeZ(przycisk);
        przycisk->setFocus();
        zapis_.zdarzenia.clear();
        QSignalSpy klikniecia(przycisk, &QAbstractButton::clicked);
        const auto wyslij = [&](QEvent::Type rodzaj, int klawisz, quint64 czas) {
            QKeyEvent zdarzenie(rodzaj, klawisz, Qt::NoModifier);
            zdarzenie.setTimestamp(czas);
            QApplication::sendEvent(przycisk, &zdarzenie);
        };
        wyslij(QEvent::KeyPress, pierwszy, 1);
        wyslij(QEvent::KeyPress, drugi, 100);
        wyslij(QEvent::KeyRelease, drugi, 600);  // X11 repeats the key pressed last
        wyslij(QEvent::KeyPress, drugi, 600);
        wyslij(QEvent::KeyRelease, drugi, 700);
        wyslij(QEvent::KeyRelease, pierwszy, 800);
        QTRY_VERIFY(!przycisk->isDown());
        QTRY_COMPARE(klikniecia.count(), 1);
        QCOMPARE(zapis_.Klucze(), QStringList{przycisk->objectName()});
    }

    void zakladki() {
        QTabWidget* zakladki = okno_->Elementy().zakladki;
        QTest::mouseClick(zakladki->tabBar(), Qt::LeftButton, {}, zakladki->tabBar()->tabRect(2).center());
        QCOMPARE(zakladki->currentIndex(), 2);
        zakladki->tabBar()->setFocus();
        QTest::keyClick(zakladki->tabBar(), Qt::Key_Left);
        QCOMPARE(zakladki->currentIndex(), 1);
        QTest::mouseClick(zakladki->tabBar(), Qt::LeftButton, {}, zakladki->tabBar()->tabRect(1).center());
        // The click on tab 2 and the Left key back to tab 1 are the two events; the click on tab
        // 1, already current, adds none.
        QCOMPARE(zapis_.Klucze(), QStringList(2, U("-TABGROUP-")));
    }

    // "Szukaj" has no event of its own: a confirmed choice is one event of the path input, also when
    // the same file is chosen again; a cancelled dialog gives none.
    void szukaj() {
        QPushButton* szukaj = okno_->Elementy().PrzyciskPliku(klucz::wybor_pliku_z_nazwami);
        // std::nullopt stands for a cancelled dialog, so four clicks open four dialogs but give
        // three events. The repeated path leaves the input's text unchanged, so its event cannot
        // come from a text change.
        wybor_.odpowiedzi = {U("/ligi/Klasa A.txt"), U("/ligi/Klasa A.txt"), std::nullopt, U("/ligi/B.txt")};
        const QStringList oczekiwane_sciezki = {U("/ligi/Klasa A.txt"), U("/ligi/Klasa A.txt"), U("/ligi/B.txt")};
        for (int i = 0; i < 4; ++i) {
            Kliknij(szukaj);
        }
        QCOMPARE(wybor_.pokazany, 4);
        QCOMPARE(zapis_.Klucze(), QStringList(3, U("-WYBOR_PLIKU_Z_NAZWAMI-")));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(
                QString::fromStdString(zapis_.zdarzenia[static_cast<std::size_t>(i)].wartosci.wybor_pliku_z_nazwami),
                oczekiwane_sciezki[i]);
        }
        QCOMPARE(okno_->Elementy().Wejscie(klucz::wybor_pliku_z_nazwami)->text(), U("/ligi/B.txt"));
        // Enter and Return press it as Space does.
        szukaj->setFocus();
        QTest::keyClick(szukaj, Qt::Key_Return);
        QTest::keyClick(szukaj, Qt::Key_Enter);
        QTest::keyClick(szukaj, Qt::Key_Space);
        // Four clicks and three keys make seven dialogs.
        QCOMPARE(wybor_.pokazany, 7);
    }

    // The host file's button offers host files and writes the chosen one into its own input, whose event
    // is the one it raises; the team file's input stays as it was.
    void wyborPlikuGospodarzy() {
        wybor_.odpowiedzi = {U("/ligi/Klasa A_gospodarze.xlsx")};
        okno_->Elementy().zakladki->setCurrentIndex(3);
        zapis_.zdarzenia.clear();
        const int pokazany = wybor_.pokazany;
        Kliknij(okno_->Elementy().PrzyciskPliku(klucz::plik_gospodarzy));
        QCOMPARE(wybor_.pokazany, pokazany + 1);
        QCOMPARE(wybor_.rodzaje.back(), RodzajPliku::gospodarze);
        const QString pelna = QDir::toNativeSeparators(U("/ligi/Klasa A_gospodarze.xlsx"));
        QCOMPARE(okno_->Elementy().Wejscie(klucz::plik_gospodarzy)->text(), pelna);
        QCOMPARE(zapis_.Klucze(), QStringList{U("-PLIK_GOSPODARZY-")});
        QCOMPARE(zapis_.zdarzenia.front().wartosci.plik_gospodarzy, pelna.toStdString());
        QCOMPARE(okno_->Elementy().Wejscie(klucz::wybor_pliku_z_nazwami)->text(), QString());
    }

    // The path input shows a chosen file as the system names it: whole, with its own separators, also
    // when the dialog answers with a path relative to the working folder.
    void szukajDajePelnaSciezke() {
        wybor_.odpowiedzi = {U("ligi/Klasa C.txt")};
        Kliknij(okno_->Elementy().PrzyciskPliku(klucz::wybor_pliku_z_nazwami));
        const QString pelna = QDir::toNativeSeparators(QDir::current().absoluteFilePath(U("ligi/Klasa C.txt")));
        QVERIFY(QDir::isAbsolutePath(pelna));
        QCOMPARE(okno_->Elementy().Wejscie(klucz::wybor_pliku_z_nazwami)->text(), pelna);
        QCOMPARE(zapis_.Klucze(), QStringList{U("-WYBOR_PLIKU_Z_NAZWAMI-")});
        QCOMPARE(zapis_.zdarzenia.front().wartosci.wybor_pliku_z_nazwami, pelna.toStdString());
    }

    // Enter and Return in an input change nothing: no event, the text as it was, no button pressed.
    void enterWWejsciu() {
        const QString klucze[] = {U("-WYBOR_PLIKU_Z_NAZWAMI-"), U("-LICZBA_RUND-"),  U("-NAPRZEMIENNI-"),
                                  U("-START_W_DOMU-"),          U("-PARY_DERBOWE-"), U("-INNY_KOD-WARTOSC-")};
        const int pokazany = wybor_.pokazany;
        for (const QString& klucz : klucze) {
            auto* wejscie = okno_->findChild<QLineEdit*>(klucz);
            PokazZakladkeZ(wejscie);
            wejscie->setFocus();
            const QString przed = wejscie->text();
            zapis_.zdarzenia.clear();
            QTest::keyClick(wejscie, Qt::Key_Return);
            QTest::keyClick(wejscie, Qt::Key_Enter);
            QVERIFY2(zapis_.zdarzenia.empty(), qPrintable(klucz));
            QCOMPARE(wejscie->text(), przed);
            QCOMPARE(QApplication::focusWidget(), wejscie);
        }
        // Pressing the file button leaves no event under its own name, so the loop's check of
        // zapis_ could miss it; the number of dialogs tells.
        QCOMPARE(wybor_.pokazany, pokazany);
    }

    // At start the keyboard is in the path input: typing goes there at once.
    void poczatkowyFokusWSciezce() {
        QLineEdit* sciezka = okno_->Elementy().Wejscie(klucz::wybor_pliku_z_nazwami);
        // The window's own focusWidget() is known even while it is inactive. The application's is
        // set only once the window is active, hence the wait before the next comparison.
        QCOMPARE(okno_->focusWidget(), sciezka);
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        QCOMPARE(QApplication::focusWidget(), sciezka);
        QTest::keyClicks(QApplication::focusWidget(), U("Liga"));
        QCOMPARE(sciezka->text(), U("Liga"));
    }

    void zamkniecie() {
        // close() returns true only if the window accepts the closing. The object lives on until
        // cleanup(), so the record can still be read.
        QVERIFY(okno_->close());
        QCOMPARE(zapis_.Klucze(), QStringList{U("<zamkniete>")});
        QVERIFY(zapis_.zdarzenia.front().okno_zamkniete);
    }

    // A close the loop goes on from leaves the window open; the next one the loop ends at closes it.
    void zamkniecieOdmowione() {
        zapis_.trzyma_okno = true;
        QVERIFY(!okno_->close());
        QVERIFY(okno_->isVisible());
        zapis_.trzyma_okno = false;
        QVERIFY(okno_->close());
        QVERIFY(!okno_->isVisible());
        QCOMPARE(zapis_.Klucze(), (QStringList{U("<zamkniete>"), U("<zamkniete>")}));
    }
};

// Supplies main() with a QApplication, which widgets need; the .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ZdarzeniaOkna)
#include "zdarzenia_test.moc"
