// The window as built: every keyed element with its kind, text and starting state, the labels and
// frames with their texts and justification, order, sizes in characters, fonts and accessibility.
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "teksty/teksty.hpp"
#include "tests/okno/pomoc_okna.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/okno.hpp"
#include "ui/okno/widok_linii.hpp"
#include "znaki/kodowania_oferowane.hpp"

using namespace ligomat;
using namespace ligomat::testy;

// Checks the built window against tables of expected values: what each keyed element is, where it
// lies, and what assistive technology is told about it. Qt Test pairs each slot with the slot of
// the same name ending in _data, which fills the rows that the test reads back with QFETCH, column
// by column. Around each test, and around each single row, init and cleanup make and destroy a
// fresh window, so no check depends on what an earlier one typed or which tab it left open.
// Elements are looked up by object name, which holds the key, or by visible text where there is
// none.
class UkladOkna : public QObject {
    Q_OBJECT

private:
    // Declared before okno_, so it is built earlier and destroyed later than the window that
    // receives it in init. The one object serves all the windows of the run; cleanup does not
    // renew it.
    WyborPlikuNaNiby wybor_;
    std::unique_ptr<OknoLigomatu> okno_;

    // Maps the widget's top left corner into the window's coordinates, so that widgets with
    // different parents can be compared. The widget must be non-null and lie inside okno_, as
    // mapTo demands an ancestor.
    QPoint Polozenie(const QWidget* w) const { return w->mapTo(okno_.get(), QPoint(0, 0)); }

private slots:
    // Default settings give the starting state that the tables below describe. The window is shown
    // and waited for because geometry, focus and activation mean little before it is exposed. If
    // the wait fails here, Qt Test does not run the test function for that row.
    void init() {
        okno_ = std::make_unique<OknoLigomatu>(Ustawienia{}, wybor_);
        okno_->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno_.get()));
    }
    // Destroys the window before the next init makes another, so two of them never compete for
    // focus or activation.
    void cleanup() { okno_.reset(); }

    // One row per keyed element. The last column is the tab's position counted from 0, not the
    // number in the tab's key: position 3 is "-TAB5-" and position 4 is "-TAB3-", as zakladki()
    // checks. An element added to the window belongs here and in the list of kolejnoscTab.
    void elementy_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("zaznaczony");
        QTest::addColumn<int>("zakladka");
        // The values are streamed in the order in which the columns were added, and Qt Test checks
        // their types as it goes, so both must change together. The key doubles as the row's name,
        // so a failure points straight to its element.
        auto wiersz = [](const char* klucz, const char* rodzaj, const char* tekst, bool zaznaczony, int zakladka) {
            QTest::newRow(klucz) << U(klucz) << U(rodzaj) << U(tekst) << zaznaczony << zakladka;
        };
        // For inputs and text panes the fourth value is only a filler, since elementy() compares
        // the checked state of buttons alone.
        wiersz("-WYBOR_PLIKU_Z_NAZWAMI-", "QLineEdit", "", false, 0);
        // The class name carries its namespace because inherits() compares with the name in the
        // meta-object, which is fully qualified.
        wiersz("-MALE-OKIENKO_NOTATNIKA-", "ligomat::WidokLinii", "", false, 0);
        wiersz("-LICZBA_RUND-", "QLineEdit", "2", false, 1);
        wiersz("-WSZYSTKIE_RUNDY_SYMETRYCZNIE-", "QCheckBox", "wszystkie rundy symetrycznie", false, 1);
        wiersz("-NAPRZEMIENNI-", "QLineEdit", "", false, 1);
        wiersz("-START_W_DOMU-", "QLineEdit", "", false, 1);
        wiersz("-PARY_DERBOWE-", "QLineEdit", "", false, 1);
        wiersz("-NUMER_LOSOWANIA-", "QLineEdit", "", false, 1);
        wiersz("-LISTA_WG_KOLEJEK-", "QCheckBox", "lista wg kolejek", true, 1);
        wiersz("-LISTA_WG_KLUBOW-", "QCheckBox", "lista wg drużyn", true, 1);
        wiersz("-TABELA_KOLEJEK-", "QCheckBox", "tabela kolejek", true, 1);
        wiersz("-ZAPIS_DO_PLIKU_TXT-", "QCheckBox", "jako plik *.txt", true, 1);
        wiersz("-ZAPIS_DO_PLIKU_CSV-", "QCheckBox", "jako plik *.csv", true, 1);
        wiersz("-ZAPIS_XLSX-", "QCheckBox", "jako skoroszyt *.xlsx", false, 1);
        wiersz("-ZAPIS_ICS-", "QCheckBox", "jako kalendarz *.ics", false, 1);
        wiersz("-ZAPIS_SEZONU-", "QCheckBox", "jako plik sezonu *.ligomat", false, 1);
        wiersz("-ZAPISZ_SEZON-", "QPushButton", "Zapisz pliki sezonu", false, 1);
        // This row stands among those of tab 1 but belongs to tab 0. The order of rows has no
        // meaning here; position is checked in kolejnosc() and kolejnoscTab().
        wiersz("-OTWORZ_SEZON-", "QPushButton", "Otwórz sezon…", false, 0);
        wiersz("-LOSUJ-TERMINARZ-", "QPushButton", "Losuj terminarz", false, 1);
        wiersz("-DUZE-OKIENKO_NOTATNIKA-", "ligomat::WidokLinii", "", false, 1);
        wiersz("-DATY_KOLEJEK-", "QCheckBox", "ustal daty kolejek", false, 2);
        wiersz("-PIERWSZA_KOLEJKA-", "QLineEdit", "", false, 2);
        wiersz("-TERMIN_WEEKEND-", "QRadioButton", "weekend (sobota i niedziela)", true, 2);
        wiersz("-TERMIN_SOBOTA-", "QRadioButton", "sobota", false, 2);
        wiersz("-TERMIN_NIEDZIELA-", "QRadioButton", "niedziela", false, 2);
        wiersz("-BEZ_MECZOW-", "QLineEdit", "", false, 2);
        wiersz("-DODATKOWE_TERMINY-", "QLineEdit", "", false, 2);
        wiersz("-POMIJAJ_SWIETA-", "QCheckBox", "pomijaj święta", false, 2);
        wiersz("-OSTATNI_TERMIN-", "QLineEdit", "", false, 2);
        wiersz("-GODZINA-", "QLineEdit", "", false, 2);
        wiersz("-PRZELOZ_KOLEJKA-", "QLineEdit", "", false, 2);
        wiersz("-PRZELOZ_MECZ-", "QLineEdit", "", false, 2);
        wiersz("-PRZELOZ_TERMIN-", "QLineEdit", "", false, 2);
        wiersz("-PRZELOZ_WOLNY-", "QCheckBox", "także w dzień bez meczów", false, 2);
        wiersz("-PRZELOZ-", "QPushButton", "Przełóż", false, 2);
        wiersz("-COFNIJ_NUMER-", "QLineEdit", "", false, 2);
        wiersz("-COFNIJ_ZMIANE-", "QPushButton", "Cofnij zmianę", false, 2);
        wiersz("-PLIK_GOSPODARZY-", "QLineEdit", "", false, 3);
        wiersz("-WYBIERZ_PLIK_GOSPODARZY-", "QPushButton", "Wybierz plik gospodarzy…", false, 3);
        wiersz("-WZOR_GOSPODARZY-", "QPushButton", "Zapisz wzór pliku gospodarzy", false, 3);
        wiersz("-OKIENKO_GOSPODARZY-", "ligomat::WidokLinii", "", false, 3);
        // The only encoding button that starts selected; the nine rows after it, "-INNY-KOD-"
        // among them, expect false.
        wiersz("KOD-utf-8-sig", "QRadioButton", "Unicode (UTF-8)", true, 4);
        wiersz("KOD-windows-1250", "QRadioButton", "Windows-1250", false, 4);
        wiersz("KOD-mac_latin2", "QRadioButton", "Mac OS CE", false, 4);
        wiersz("KOD-iso-8859-2", "QRadioButton", "ISO-8859-2", false, 4);
        wiersz("KOD-windows-1251", "QRadioButton", "Windows-1251", false, 4);
        wiersz("KOD-windows-1252", "QRadioButton", "Windows-1252", false, 4);
        wiersz("KOD-windows-1257", "QRadioButton", "Windows-1257", false, 4);
        wiersz("KOD-iso-8859-1", "QRadioButton", "ISO-8859-1", false, 4);
        wiersz("KOD-ascii", "QRadioButton", "ASCII", false, 4);
        wiersz("-INNY-KOD-", "QRadioButton", "inne", false, 4);
        wiersz("-INNY_KOD-WARTOSC-", "QLineEdit", "", false, 4);
        wiersz("-WYNIKOWE_KODOWANIE-", "QCheckBox", "zastosuj także w plikach wynikowych", false, 4);
        wiersz("-URL_POMOC-", "QPushButton", "pomoc", false, 4);
        wiersz("-URL_STRONA-", "QPushButton", "strona www", false, 4);
    }

    // Finds the element by key, confirms its class, then compares text and state in the branch for
    // its type. The three branches cover unrelated classes, so their order does not matter. Being
    // enabled and lying on the right tab are checked for all types alike.
    void elementy() {
        QFETCH(QString, klucz);
        QFETCH(QString, rodzaj);
        QFETCH(QString, tekst);
        QFETCH(bool, zaznaczony);
        QFETCH(int, zakladka);
        // Collects all matches instead of the first, so a key used twice fails on the size, where
        // findChild would quietly return one of the two.
        const auto znalezione = okno_->findChildren<QWidget*>(klucz);
        QCOMPARE(znalezione.size(), 1);
        QWidget* element = znalezione.front();
        // Subclasses pass too, so a row may name a Qt base class. On failure the message shows the
        // class the element really has.
        QVERIFY2(element->inherits(rodzaj.toLatin1().constData()), element->metaObject()->className());
        if (auto* wejscie = qobject_cast<QLineEdit*>(element)) {
            QCOMPARE(wejscie->text(), tekst);
        } else if (auto* okienko = qobject_cast<WidokLinii*>(element)) {
            QCOMPARE(okienko->Tekst(), tekst);
            // Read-only: typing, deleting and pasting change nothing.
            okienko->setFocus();
            // Keys go to the widget as real key events, so this exercises its event handling and
            // not just a read-only flag. The text is compared once after all of them, which is
            // enough because the expected text is the starting one.
            QTest::keyClicks(okienko, QStringLiteral("ab"));
            QTest::keyClick(okienko, Qt::Key_Return);
            QTest::keyClick(okienko, Qt::Key_Backspace);
            QTest::keyClick(okienko, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(okienko->Tekst(), tekst);
        } else if (auto* przycisk = qobject_cast<QAbstractButton*>(element)) {
            QCOMPARE(przycisk->text(), tekst);
            // A button that is not checkable reports false, which is why the push button rows
            // carry false in that column.
            QCOMPARE(przycisk->isChecked(), zaznaczony);
        }
        QVERIFY(element->isEnabled());
        QTabWidget* zakladki = Znajdz<QTabWidget>(*okno_, klucz::grupa_zakladek);
        // True for a descendant at any depth, so frames and nested layouts between the page and
        // the element do not matter. A widget has one chain of parents, so it cannot pass for two
        // tabs.
        QVERIFY(zakladki->widget(zakladka)->isAncestorOf(element));
    }

    void zakladki() {
        QCOMPARE(okno_->windowTitle(), U("Ligomat"));
        QTabWidget* zakladki = Znajdz<QTabWidget>(*okno_, klucz::grupa_zakladek);
        QVERIFY(zakladki != nullptr);
        // Must come before the loop: on a mismatch the macro returns, so the loop never asks for a
        // page that does not exist.
        QCOMPARE(zakladki->count(), 5);
        const QStringList napisy = {U("Zespoły"), U("Terminarz"), U("Kalendarz"), U("Gospodarze"), U("Ustawienia")};
        // The keys run parallel to the titles above, and their numbers do not follow the
        // positions: "-TAB3-" comes last. Code that needs a tab by index has to count positions.
        const QStringList klucze = {U("-TAB1-"), U("-TAB2-"), U("-TAB4-"), U("-TAB5-"), U("-TAB3-")};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(zakladki->tabText(i), napisy[i]);
            QCOMPARE(zakladki->widget(i)->objectName(), klucze[i]);
        }
        QCOMPARE(zakladki->currentIndex(), 0);
    }

    // Each group of radio buttons has exactly one selected at start: the reading encoding, and the
    // term form's weekend.
    void jedenWybranyPrzyciskWGrupie_data() {
        QTest::addColumn<QStringList>("klucze");
        QTest::addColumn<QString>("wybrany");
        QStringList kodowania;
        // Takes the names from the program's own list, so an encoding added there without a
        // matching "KOD-" button fails this test. The length is passed explicitly, so the name
        // needs no terminating zero.
        for (const KodowanieOferowane& k : lista_kodowan_domyslnych) {
            kodowania << U("KOD-") + QString::fromUtf8(k.nazwa.data(), static_cast<qsizetype>(k.nazwa.size()));
        }
        // This button shares the group but has no entry in the list of encodings, so it is added
        // by hand; without it the size comparison at the end of the test would be one short.
        kodowania << U("-INNY-KOD-");
        QTest::newRow("kodowanie") << kodowania << U("KOD-utf-8-sig");
        QTest::newRow("termin") << QStringList{U("-TERMIN_WEEKEND-"), U("-TERMIN_SOBOTA-"), U("-TERMIN_NIEDZIELA-")}
                                << U("-TERMIN_WEEKEND-");
    }
    // Walks the keys of one group and checks that just the chosen button is on, that the group is
    // exclusive, and that all of the buttons share it.
    void jedenWybranyPrzyciskWGrupie() {
        QFETCH(QStringList, klucze);
        QFETCH(QString, wybrany);
        // Ten encoding buttons, "inne" included, and three for the term make 13. A radio button
        // outside both groups would therefore be noticed here, even though no row names it.
        QCOMPARE(okno_->findChildren<QRadioButton*>().size(), 13);
        QButtonGroup* grupa = nullptr;
        for (const QString& klucz : klucze) {
            auto* przycisk = okno_->findChild<QRadioButton*>(klucz);
            QVERIFY2(przycisk != nullptr, qPrintable(klucz));
            QCOMPARE(przycisk->isChecked(), klucz == wybrany);
            QVERIFY(przycisk->group() != nullptr && przycisk->group()->exclusive());
            // The first button has nothing to be compared with, so an empty pointer passes; from
            // the second on, the group must be the one remembered from the button before.
            QVERIFY(grupa == nullptr || przycisk->group() == grupa);
            grupa = przycisk->group();
        }
        // The loop proved that each listed button is in the group; equal sizes prove that the
        // group holds no button beyond the list.
        QCOMPARE(grupa->buttons().size(), klucze.size());
    }

    // Frame titles, labels with their justification, and the information lines as single texts.
    void napisy_data() {
        QTest::addColumn<QString>("tekst");
        // Zero is free to mark a frame because Qt's horizontal alignment flags are all non-zero.
        QTest::addColumn<int>("wyrownanie");  // 0: a frame title
        // Stored as plain int to match the type of the column, as Qt Test requires the streamed
        // type to equal the declared one.
        const int prawo = Qt::AlignRight;
        const int lewo = Qt::AlignLeft;
        const std::pair<const char*, int> napisy[] = {
            {"Plik z nazwami drużyn", 0},
            {"wybierz plik", prawo},
            {"Wymagania", 0},
            {"liczba rund", prawo},
            {"naprzemienny terminarz", prawo},
            {"np. 1,2 (nigdy dwie kolejki z rzędu na wyjeździe)", lewo},
            {"pierwszy mecz u siebie", prawo},
            {"np. 7,8", lewo},
            {"pary derbowe", prawo},
            {"np. 2-3, 6-9 (nigdy obie nie będą grać u siebie w tej samej kolejce)", lewo},
            {"Preferowany terminarz", 0},
            {"Zapisz rezultat do pliku w podfolderze Terminarze", 0},
            {"Daty kolejek", 0},
            {"pierwsza kolejka", prawo},
            {"np. 9.08.2025 albo 2025-08-09", lewo},
            {"termin kolejki", prawo},
            {"bez meczów", prawo},
            {"daty i zakresy po przecinku, np. 11.11.2025, 22.11.2025-8.03.2026", lewo},
            {"dodatkowe terminy", prawo},
            {"pojedyncze daty po przecinku, np. 1.10.2025, 1.05.2026", lewo},
            {"ostatni termin", prawo},
            {"najpóźniej, np. 14.06.2026; puste: bez granicy", lewo},
            {"godzina meczów", prawo},
            {"np. 15:00; puste: bez godziny", lewo},
            {"Przełożenia (sezonu wylosowanego albo otwartego)", 0},
            {"kolejka", prawo},
            {"np. 7", lewo},
            {"mecz", prawo},
            {"jak w raporcie, np. Orły - Wilki; puste: cała kolejka", lewo},
            {"nowy termin", prawo},
            {"np. 15.10.2025 albo 4.10.2025-5.10.2025", lewo},
            {"cofnij zmianę nr", prawo},
            {"puste: ostatnią", lewo},
            {"Dni, godziny i boiska gospodarzy", 0},
            {"plik gospodarzy", prawo},
            {"np. Liga_gospodarze.xlsx, także .csv albo .txt; puste: bez ustawień gospodarzy", lewo},
            {"Kodowanie znaków", 0},
            {"polskie", prawo},
            {"europejskie", prawo},
            {"amerykańskie", prawo},
            {"Informacje", 0},
            {"wersja: 1.3", prawo},
            {"data: 2023-03-18", prawo},
        };
        // The text itself names the row, so a failure shows at once which label or frame is meant.
        for (const auto& [tekst, wyrownanie] : napisy) {
            QTest::newRow(tekst) << U(tekst) << wyrownanie;
        }
        // Joined with one space because the window shows caption and value in a single label. The
        // parts come from the program's texts, so a change of either is followed without editing
        // this table.
        const QString autor = Tekst(teksty::no_054) + QChar(u' ') + Tekst(teksty::autor);
        const QString kontakt = Tekst(teksty::no_055) + QChar(u' ') + Tekst(teksty::kontakt);
        QTest::newRow("autor") << autor << prawo;
        QTest::newRow("kontakt") << kontakt << prawo;
    }

    void napisy() {
        QFETCH(QString, tekst);
        QFETCH(int, wyrownanie);
        if (wyrownanie == 0) {
            // Frames are counted, not merely found, so a title that appears twice fails just like
            // one that is missing.
            int ramki = 0;
            for (QGroupBox* ramka : okno_->findChildren<QGroupBox*>()) {
                ramki += ramka->title() == tekst ? 1 : 0;
            }
            QCOMPARE(ramki, 1);
            // A frame row ends here; the label lookup below applies only to rows with an
            // alignment.
            return;
        }
        QLabel* etykieta = ElementOTekscie<QLabel>(*okno_, tekst);
        QVERIFY(etykieta != nullptr);
        // The mask drops the vertical flags. A label aligned left and centred vertically holds
        // 0x81, and 0x81 masked with 0x1f gives 0x01, which equals Qt::AlignLeft.
        QCOMPARE(int(etykieta->alignment() & Qt::AlignHorizontal_Mask), wyrownanie);
    }

    // Rows top to bottom and elements left to right in each line, as the tabs list them.
    void kolejnosc() {
        // Compares the places of neighbours in two sets of lists, columns from top to bottom and
        // lines from left to right, visiting the tabs one by one. A widget may stand in several
        // lists, for example the draw button in a column and in a line.
        QTabWidget* zakladki = Znajdz<QTabWidget>(*okno_, klucz::grupa_zakladek);
        // These three helpers give null for something not found instead of failing, since a test
        // macro inside a lambda would leave only the lambda. The nulls are caught in one pass
        // after the lists are built.
        auto element = [&](const char* klucz) { return okno_->findChild<QWidget*>(U(klucz)); };
        auto etykieta = [&](const char* tekst) -> QWidget* { return ElementOTekscie<QLabel>(*okno_, U(tekst)); };
        auto ramka = [&](const char* tytul) -> QWidget* {
            for (QGroupBox* r : okno_->findChildren<QGroupBox*>()) {
                if (r->title() == U(tytul)) {
                    return r;
                }
            }
            return nullptr;
        };
        // Each list must stay within one tab, because the tab is decided by its first element.
        // Neighbours in a list need not touch in the window: elements between them may be left
        // out, as only the relative order is compared.
        const std::vector<std::vector<QWidget*>> kolumny = {
            {ramka("Plik z nazwami drużyn"), element("-MALE-OKIENKO_NOTATNIKA-")},
            {ramka("Wymagania"), ramka("Preferowany terminarz"),
             ramka("Zapisz rezultat do pliku w podfolderze Terminarze"), element("-LOSUJ-TERMINARZ-"),
             element("-DUZE-OKIENKO_NOTATNIKA-")},
            {element("-LICZBA_RUND-"), element("-WSZYSTKIE_RUNDY_SYMETRYCZNIE-"), element("-NAPRZEMIENNI-"),
             element("-START_W_DOMU-"), element("-PARY_DERBOWE-"), element("-NUMER_LOSOWANIA-")},
            {element("-LISTA_WG_KOLEJEK-"), element("-LISTA_WG_KLUBOW-"), element("-TABELA_KOLEJEK-")},
            {ramka("Dni, godziny i boiska gospodarzy"), element("-OKIENKO_GOSPODARZY-")},
            {element("-PLIK_GOSPODARZY-"),
             etykieta("np. Liga_gospodarze.xlsx, także .csv albo .txt; puste: bez "
                      "ustawień gospodarzy"),
             element("-WZOR_GOSPODARZY-")},
            {ramka("Kodowanie znaków"), ramka("Informacje")},
            {element("KOD-utf-8-sig"), element("KOD-windows-1251"), element("KOD-ascii"),
             element("-WYNIKOWE_KODOWANIE-")},
            {etykieta("wersja: 1.3"), etykieta("data: 2023-03-18"), element("-URL_POMOC-"), element("-URL_STRONA-")},
        };
        // Captions and examples are found by their text, so rewording one in the window means
        // changing it here and in napisy_data(). "Szukaj" is also found by text, having no key.
        const std::vector<std::vector<QWidget*>> linie = {
            {etykieta("wybierz plik"), element("-WYBOR_PLIKU_Z_NAZWAMI-"),
             ElementOTekscie<QPushButton>(*okno_, U("Szukaj")), element("-OTWORZ_SEZON-")},
            {element("-ZAPIS_DO_PLIKU_TXT-"), element("-ZAPIS_DO_PLIKU_CSV-"), element("-ZAPIS_XLSX-"),
             element("-ZAPIS_ICS-"), element("-ZAPIS_SEZONU-")},
            {element("-LOSUJ-TERMINARZ-"), element("-ZAPISZ_SEZON-")},
            {etykieta("liczba rund"), element("-LICZBA_RUND-")},
            {etykieta("naprzemienny terminarz"), element("-NAPRZEMIENNI-"),
             etykieta("np. 1,2 (nigdy dwie kolejki z rzędu na wyjeździe)")},
            {etykieta("pierwszy mecz u siebie"), element("-START_W_DOMU-"), etykieta("np. 7,8")},
            {etykieta("pary derbowe"), element("-PARY_DERBOWE-"),
             etykieta("np. 2-3, 6-9 (nigdy obie nie będą grać u siebie w tej samej kolejce)")},
            {etykieta("numer losowania"), element("-NUMER_LOSOWANIA-"),
             etykieta("np. 79C7-D55J-T3QB-B; puste: nowe losowanie")},
            {etykieta("polskie"), element("KOD-utf-8-sig"), element("KOD-windows-1250"), element("KOD-mac_latin2"),
             element("KOD-iso-8859-2")},
            {etykieta("europejskie"), element("KOD-windows-1251"), element("KOD-windows-1252"),
             element("KOD-windows-1257"), element("KOD-iso-8859-1")},
            {etykieta("amerykańskie"), element("KOD-ascii"), element("-INNY-KOD-"), element("-INNY_KOD-WARTOSC-")},
            {etykieta("plik gospodarzy"), element("-PLIK_GOSPODARZY-"), element("-WYBIERZ_PLIK_GOSPODARZY-")},
        };
        // Has to run before the loops below, which hand the first element of each list to
        // isAncestorOf and dereference the rest.
        for (const auto* lista : {&kolumny, &linie}) {
            for (const auto& elementy : *lista) {
                for (QWidget* w : elementy) {
                    QVERIFY(w != nullptr);
                }
            }
        }
        std::size_t sprawdzone = 0;  // every list lies on exactly one tab
        for (int i = 0; i < zakladki->count(); ++i) {
            // A tab widget shows one page at a time, and a page not shown yet may not have its
            // layout applied. Processing the pending events after the switch lets the geometry
            // settle before it is read.
            zakladki->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const auto& kolumna : kolumny) {
                if (!zakladki->currentWidget()->isAncestorOf(kolumna.front())) {
                    continue;
                }
                // Adds one when a list's first element lies on the current tab. The total compared
                // after the loop shows that no list was skipped, which would otherwise pass
                // unnoticed.
                ++sprawdzone;
                for (std::size_t j = 1; j < kolumna.size(); ++j) {
                    QVERIFY(kolumna[j - 1] != nullptr && kolumna[j] != nullptr);
                    // The lower edge of one must not pass the upper edge of the next; touching is
                    // allowed. With top 10 and height 30, a neighbour at 40 passes and one at 39
                    // fails.
                    QVERIFY(Polozenie(kolumna[j - 1]).y() + kolumna[j - 1]->height() <= Polozenie(kolumna[j]).y());
                }
            }
            for (const auto& linia : linie) {
                if (!zakladki->currentWidget()->isAncestorOf(linia.front())) {
                    continue;
                }
                ++sprawdzone;
                for (std::size_t j = 1; j < linia.size(); ++j) {
                    QVERIFY(linia[j - 1] != nullptr && linia[j] != nullptr);
                    QVERIFY(Polozenie(linia[j - 1]).x() + linia[j - 1]->width() <= Polozenie(linia[j]).x());
                    // Elements of different heights still count as one line if the middle of the
                    // left one falls within the height of the right one. For top 100 and height 20
                    // the middle is 110: a neighbour spanning 96 to 124 passes, one starting at
                    // 130 does not.
                    const int srodek_poprzedniego = Polozenie(linia[j - 1]).y() + linia[j - 1]->height() / 2;
                    QVERIFY(srodek_poprzedniego >= Polozenie(linia[j]).y() &&
                            srodek_poprzedniego <= Polozenie(linia[j]).y() + linia[j]->height());
                }
            }
        }
        // Nine columns and twelve lines make 21 lists, each counted once.
        QCOMPARE(sprawdzone, kolumny.size() + linie.size());
        // The draw button and the one that writes the season's files again stand centred in their row.
        QWidget* losuj = element("-LOSUJ-TERMINARZ-");
        QWidget* zapisz = element("-ZAPISZ_SEZON-");
        // The loop above left the last tab current, so the tab with the two buttons has to be
        // shown again before its geometry is read.
        zakladki->setCurrentIndex(1);
        QCoreApplication::processEvents();
        const int lewa = losuj->mapTo(zakladki->currentWidget(), QPoint(0, 0)).x();
        // Maps the button's upper right corner, not the left one, so that lewa and prawa are the
        // outer edges of the pair.
        const int prawa = zapisz->mapTo(zakladki->currentWidget(), QPoint(zapisz->width(), 0)).x();
        QVERIFY(lewa < prawa);
        // Compares the middle of the pair with the middle of the page and allows two pixels for
        // halving in integers and uneven spacing. With edges 250 and 553 on a page 800 wide, 401
        // against 400 passes.
        QVERIFY(std::abs((lewa + prawa) / 2 - zakladki->currentWidget()->width() / 2) <= 2);
    }

    // Screen readers announce each input by its label, and the unlabelled ones by their own names.
    void nazwyDostepne_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QString>("nazwa");
        // True when the name has to come from a visible label tied to the input; false when the
        // test compares only the name itself.
        QTest::addColumn<bool>("etykieta");
        QTest::newRow("sciezka") << U("-WYBOR_PLIKU_Z_NAZWAMI-") << U("wybierz plik") << true;
        QTest::newRow("rundy") << U("-LICZBA_RUND-") << U("liczba rund") << true;
        QTest::newRow("naprzemienni") << U("-NAPRZEMIENNI-") << U("naprzemienny terminarz") << true;
        QTest::newRow("start") << U("-START_W_DOMU-") << U("pierwszy mecz u siebie") << true;
        QTest::newRow("pary") << U("-PARY_DERBOWE-") << U("pary derbowe") << true;
        QTest::newRow("numer") << U("-NUMER_LOSOWANIA-") << U("numer losowania") << true;
        QTest::newRow("inne") << U("-INNY_KOD-WARTOSC-") << U("inne kodowanie") << false;
        QTest::newRow("druzyny") << U("-MALE-OKIENKO_NOTATNIKA-") << U("Wczytane drużyny") << false;
        QTest::newRow("wyniki") << U("-DUZE-OKIENKO_NOTATNIKA-") << U("Wyniki losowania") << false;
        QTest::newRow("plik gospodarzy") << U("-PLIK_GOSPODARZY-") << U("plik gospodarzy") << true;
        QTest::newRow("gospodarze") << U("-OKIENKO_GOSPODARZY-") << U("Gospodarze drużyn") << false;
        QTest::newRow("wybor gospodarzy") << U("-WYBIERZ_PLIK_GOSPODARZY-") << U("Wybierz plik gospodarzy…") << false;
        QTest::newRow("wzor") << U("-WZOR_GOSPODARZY-") << U("Zapisz wzór pliku gospodarzy") << false;
    }

    // Reads the name through Qt's accessibility interface, the way a screen reader gets it, not
    // from the widget's properties.
    void nazwyDostepne() {
        QFETCH(QString, klucz);
        QFETCH(QString, nazwa);
        QFETCH(bool, etykieta);
        QWidget* element = okno_->findChild<QWidget*>(klucz);
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(element);
        QVERIFY(dostep != nullptr);
        QCOMPARE(dostep->text(QAccessible::Name), nazwa);
        // The right name could also be set by hand, so for labelled inputs the label must have the
        // input as its buddy. That link is also what lets a label's mnemonic move the focus.
        if (etykieta) {
            QLabel* opis = ElementOTekscie<QLabel>(*okno_, nazwa);
            QVERIFY(opis != nullptr);
            QCOMPARE(opis->buddy(), element);
        }
    }

    // Every element a screen reader stops at has a name of its own in the whole window, so that a file
    // button of one tab is never mistaken for another's.
    void nazwyDostepneJednoznaczne() {
        // Remembers who used each name first, so that the message about a repeated name can show
        // both elements.
        QMap<QString, QString> nazwy;  // name -> the element's key or class
        int sprawdzone = 0;
        // The search is recursive and does not ask about visibility, so pages of tabs not
        // currently shown are included.
        for (QWidget* w : okno_->findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<WidokLinii*>(w)) {
                continue;
            }
            QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(w);
            QVERIFY(dostep != nullptr);
            const QString nazwa = dostep->text(QAccessible::Name);
            // An element without a key, such as the "Szukaj" button, is reported by its class.
            const QString kto =
                w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            QVERIFY2(!nazwa.isEmpty(), qPrintable(kto));
            QVERIFY2(!nazwy.contains(nazwa), qPrintable(nazwa + U(": ") + nazwy.value(nazwa) + U(", ") + kto));
            nazwy.insert(nazwa, kto);
            ++sprawdzone;
        }
        // Guards against a filter that lets almost nothing through and so proves nothing. The 55
        // rows of elementy_data() and the "Szukaj" button already give 56.
        QVERIFY(sprawdzone > 50);
    }

    // The host file's tab says what each of its elements is for when it is pointed at, and screen
    // readers tell the same after its name.
    void podpowiedzi_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QString>("podpowiedz");
        QTest::newRow("plik")
            << U("-PLIK_GOSPODARZY-")
            << U("Tabela od klubów: wiersz na drużynę i kolumny Drużyna, Dzień (sobota albo niedziela), "
                 "Godzina, Boisko; puste pole bierze termin i godzinę z kalendarza.");
        QTest::newRow("wybor") << U("-WYBIERZ_PLIK_GOSPODARZY-")
                               << U("Wskaż plik gospodarzy: skoroszyt .xlsx albo tabelę .csv lub .txt.");
        QTest::newRow("wzor") << U("-WZOR_GOSPODARZY-")
                              << U("Wzór do rozesłania klubom: skoroszyt .xlsx i tabela .csv z nazwami drużyn, do "
                                   "uzupełnienia dnia, godziny i boiska.");
        QTest::newRow("okienko") << U("-OKIENKO_GOSPODARZY-")
                                 << U("Ustawienia gospodarzy wczytane z pliku albo to, co trzeba w nim poprawić.");
    }

    // Checks the same text twice: as the tooltip, and as the accessible description. Qt uses the
    // tooltip for the latter when a widget has no description of its own, so setting a different
    // one would break the second comparison.
    void podpowiedzi() {
        QFETCH(QString, klucz);
        QFETCH(QString, podpowiedz);
        QWidget* element = okno_->findChild<QWidget*>(klucz);
        QVERIFY(element != nullptr);
        QCOMPARE(element->toolTip(), podpowiedz);
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(element);
        QVERIFY(dostep != nullptr);
        QCOMPARE(dostep->text(QAccessible::Description), podpowiedz);
    }

    // Assistive technology sees a window named "Ligomat", and its focus request activates it.
    void oknoDlaDostepnosci() {
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(okno_.get());
        QVERIFY(dostep != nullptr);
        QCOMPARE(dostep->role(), QAccessible::Window);
        QCOMPARE(dostep->text(QAccessible::Name), U("Ligomat"));
        // The pointer is checked first because both the list of actions and the request below go
        // through it.
        QVERIFY(dostep->actionInterface() != nullptr);
        QVERIFY(dostep->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));

        // A second window takes the activation away first; otherwise the Ligomat window could be
        // active already and the request would prove nothing.
        QWidget inne;
        inne.show();
        inne.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&inne));
        QVERIFY(!okno_->isActiveWindow());
        QVERIFY(!dostep->state().active);
        dostep->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        // Activation goes through the window system and may arrive later, so the condition is
        // polled instead of being read once. The accessible state is read anew after that.
        QTRY_VERIFY(okno_->isActiveWindow());
        QVERIFY(dostep->state().active);
    }

    // The window's icon comes from the program's own resources, in the sizes title bars and task
    // switchers ask for.
    void ikona() {
        const QIcon ikona = okno_->windowIcon();
        QVERIFY(!ikona.isNull());
        // Compares the whole list, order included, so a size added to the icon has to be added
        // here. The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(ikona.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}, {128, 128}}));
        // The list of sizes alone does not show that there is an image to draw, so one is actually
        // requested.
        QVERIFY(!ikona.pixmap(64, 64).isNull());
    }

    // Tab walks the elements of each tab in the order of its layout.
    void kolejnoscTab() {
        // The whole walk in order: the tab widget, then the pages by position, 57 entries with
        // "<Szukaj>" standing for the button without a key. Position in this list is what counts,
        // so a new element goes in where Tab should reach it.
        const QStringList oczekiwana = {U("-TABGROUP-"),
                                        U("-WYBOR_PLIKU_Z_NAZWAMI-"),
                                        U("<Szukaj>"),
                                        U("-OTWORZ_SEZON-"),
                                        U("-MALE-OKIENKO_NOTATNIKA-"),
                                        U("-LICZBA_RUND-"),
                                        U("-WSZYSTKIE_RUNDY_SYMETRYCZNIE-"),
                                        U("-NAPRZEMIENNI-"),
                                        U("-START_W_DOMU-"),
                                        U("-PARY_DERBOWE-"),
                                        U("-NUMER_LOSOWANIA-"),
                                        U("-LISTA_WG_KOLEJEK-"),
                                        U("-LISTA_WG_KLUBOW-"),
                                        U("-TABELA_KOLEJEK-"),
                                        U("-ZAPIS_DO_PLIKU_TXT-"),
                                        U("-ZAPIS_DO_PLIKU_CSV-"),
                                        U("-ZAPIS_XLSX-"),
                                        U("-ZAPIS_ICS-"),
                                        U("-ZAPIS_SEZONU-"),
                                        U("-LOSUJ-TERMINARZ-"),
                                        U("-ZAPISZ_SEZON-"),
                                        U("-DUZE-OKIENKO_NOTATNIKA-"),
                                        U("-DATY_KOLEJEK-"),
                                        U("-PIERWSZA_KOLEJKA-"),
                                        U("-TERMIN_WEEKEND-"),
                                        U("-TERMIN_SOBOTA-"),
                                        U("-TERMIN_NIEDZIELA-"),
                                        U("-BEZ_MECZOW-"),
                                        U("-DODATKOWE_TERMINY-"),
                                        U("-POMIJAJ_SWIETA-"),
                                        U("-OSTATNI_TERMIN-"),
                                        U("-GODZINA-"),
                                        U("-PRZELOZ_KOLEJKA-"),
                                        U("-PRZELOZ_MECZ-"),
                                        U("-PRZELOZ_TERMIN-"),
                                        U("-PRZELOZ_WOLNY-"),
                                        U("-PRZELOZ-"),
                                        U("-COFNIJ_NUMER-"),
                                        U("-COFNIJ_ZMIANE-"),
                                        U("-PLIK_GOSPODARZY-"),
                                        U("-WYBIERZ_PLIK_GOSPODARZY-"),
                                        U("-WZOR_GOSPODARZY-"),
                                        U("-OKIENKO_GOSPODARZY-"),
                                        U("KOD-utf-8-sig"),
                                        U("KOD-windows-1250"),
                                        U("KOD-mac_latin2"),
                                        U("KOD-iso-8859-2"),
                                        U("KOD-windows-1251"),
                                        U("KOD-windows-1252"),
                                        U("KOD-windows-1257"),
                                        U("KOD-iso-8859-1"),
                                        U("KOD-ascii"),
                                        U("-INNY-KOD-"),
                                        U("-INNY_KOD-WARTOSC-"),
                                        U("-WYNIKOWE_KODOWANIE-"),
                                        U("-URL_POMOC-"),
                                        U("-URL_STRONA-")};
        QWidget* pierwszy = okno_->findChild<QWidget*>(oczekiwana.front());
        QStringList lancuch;
        QWidget* w = pierwszy;
        // The chain is a ring that returns to its start, so the body has to run once before the
        // end condition is tested. The limit of 100 names, well above the 57 expected, ends the
        // walk if the start is not met again.
        do {
            // The chain also holds widgets that Tab does not stop at, such as labels and pages, so
            // the policy is tested for each. The tab bar is left out because the tab widget
            // already stands in the list under its own key.
            if ((w->focusPolicy() & Qt::TabFocus) && !w->inherits("QTabBar")) {
                QString nazwa = w->objectName();
                if (auto* przycisk = qobject_cast<QPushButton*>(w); przycisk && nazwa.isEmpty()) {
                    nazwa = QStringLiteral("<%1>").arg(przycisk->text());
                }
                // Keeps only the three forms used in the expected list; widgets inside Qt's own
                // controls are dropped, whether unnamed or named otherwise.
                if (!nazwa.isEmpty() &&
                    (nazwa.startsWith(QChar(u'-')) || nazwa.startsWith(U("KOD-")) || nazwa.startsWith(QChar(u'<')))) {
                    lancuch << nazwa;
                }
            }
            w = w->nextInFocusChain();
        } while (w != pierwszy && lancuch.size() < 100);
        // One comparison of whole lists catches a missing, extra, repeated or misplaced element
        // alike.
        QCOMPARE(lancuch, oczekiwana);
    }
};

// Supplies main() with an application object and runs the private slots. The moc file is included
// after it because the class is declared in this source file, and the generated code needs the
// full declaration.
QTEST_MAIN(UkladOkna)
#include "uklad_test.moc"
