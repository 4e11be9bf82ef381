/*
 * Builds the desktop window's widgets and layouts and hands back pointers to the ones the program
 * works with later. ZbudujUklad creates the tab widget, has one function build each of the three
 * tabs, installs the result in the window and finally chains the Tab order. The tab functions
 * share one ElementyOkna, which they fill as they go, and one set of starting values. Small
 * helpers make the labels, inputs, check boxes, buttons and panes, so that elements of one kind
 * are set up alike. Widgets are created without a parent and get one when their layout is
 * installed on a widget.
 */
#include "uklad_okna.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "klucze.hpp"
#include "okienko_tekstowe.hpp"
#include "teksty.hpp"
#include "zdarzenie.hpp"

namespace ligomat {
namespace {

// The key becomes the Qt object name, by which an element can be told apart later; the settings
// tab compares these names to find the selected radio button.
void Nazwij(QWidget& element, std::string_view klucz) {
    element.setObjectName(Tekst(klucz));
}

// Callers give only the horizontal alignment; vertical centring is added here, so a label lines up
// with the taller input beside it.
QLabel* Etykieta(std::string_view tekst, Qt::Alignment wyrownanie) {
    auto* etykieta = new QLabel(Tekst(tekst));
    etykieta->setAlignment(wyrownanie | Qt::AlignVCenter);
    return etykieta;
}

// A label of a fixed width in characters, not sized to its text.
QLabel* EtykietaStala(std::string_view tekst, int znaki) {
    QLabel* etykieta = Etykieta(tekst, Qt::AlignRight);
    etykieta->setFixedWidth(SzerokoscZnakow(*etykieta, znaki));
    return etykieta;
}

QCheckBox* Pole(std::string_view tekst, std::string_view klucz, bool zaznaczone) {
    auto* pole = new QCheckBox(Tekst(tekst));
    Nazwij(*pole, klucz);
    pole->setChecked(zaznaczone);
    return pole;
}

// The null parent is deliberate: the layout that takes the input also gives it an owner.
PoleWZnakach* Wejscie(std::string_view klucz, int znaki, const std::string& tekst) {
    auto* wejscie = new PoleWZnakach(znaki, nullptr);
    Nazwij(*wejscie, klucz);
    wejscie->setText(Tekst(tekst));
    return wejscie;
}

// A push button that Enter and Return press when it has the focus, as Space does. Outside a dialog
// that is what an auto-default button does, and no button here is the window's default.
QPushButton* PrzyciskNaciskany(std::string_view tekst) {
    auto* przycisk = new QPushButton(Tekst(tekst));
    przycisk->setAutoDefault(true);
    return przycisk;
}

// The group box takes ownership of the layout and becomes the parent of the widgets in it. The
// layout must therefore not be installed on another widget already.
QGroupBox* Ramka(std::string_view tytul, QLayout* kolumna) {
    auto* ramka = new QGroupBox(Tekst(tytul));
    ramka->setLayout(kolumna);
    return ramka;
}

QPlainTextEdit* Okienko(std::string_view klucz, std::string_view nazwa_dostepna, int znaki, int linie,
                        const QFont& czcionka) {
    auto* okienko = new OkienkoWZnakach;
    Nazwij(*okienko, klucz);
    okienko->setAccessibleName(Tekst(nazwa_dostepna));
    // The pane gets its font before the sizes below are taken from it, because they are counted in
    // characters.
    UrzadzOkienko(*okienko, czcionka);
    // Shrunk as far as it goes, a pane still shows a few lines of a report.
    okienko->UstawRozmiary(RozmiarWZnakach(*okienko, znaki, linie), RozmiarWZnakach(*okienko, 10, 5));
    return okienko;
}

// Fills the file input, the browse button and the teams pane in `e`, and returns the page without
// an owner until it is added to the tab widget.
QWidget* ZakladkaZespoly(ElementyOkna& e, const WartosciOkna& poczatek, const QFont& czcionka_okienek) {
    auto* linia = new QHBoxLayout;
    QLabel* etykieta = EtykietaStala(teksty::no_001, 15);
    e.wybor_pliku_z_nazwami = Wejscie(klucz::wybor_pliku_z_nazwami, 60, poczatek.wybor_pliku_z_nazwami);
    e.wybor_pliku_z_nazwami->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A mnemonic in the label's text moves the focus to its buddy, the input.
    etykieta->setBuddy(e.wybor_pliku_z_nazwami);
    e.szukaj = PrzyciskNaciskany(teksty::no_002);
    linia->addWidget(etykieta);
    // With the only stretch factor in the row, the input takes the spare width while the label and
    // the button keep theirs.
    linia->addWidget(e.wybor_pliku_z_nazwami, 1);
    linia->addWidget(e.szukaj);

    e.okienko_druzyn = Okienko(klucz::okienko_druzyn, teksty::no_067, 30, 22, czcionka_okienek);

    auto* strona = new QWidget;
    // Passing the page to the constructor installs the layout on it, so whatever is added below
    // becomes a child of the page.
    auto* kolumna = new QVBoxLayout(strona);
    kolumna->addWidget(Ramka(teksty::no_004, linia));
    kolumna->addWidget(e.okienko_druzyn, 1);
    return strona;
}

// One line of the requirements: label justified right, input, example justified left.
void LiniaWymagan(QGridLayout& siatka, int linia, std::string_view etykieta, PoleWZnakach* wejscie,
                  std::string_view przyklad) {
    QLabel* opis = Etykieta(etykieta, Qt::AlignRight);
    opis->setBuddy(wejscie);
    siatka.addWidget(opis, linia, 0);
    siatka.addWidget(wejscie, linia, 1, Qt::AlignLeft);
    // Without an example the third cell stays empty, as in the row for the number of rounds, which
    // passes {}.
    if (!przyklad.empty()) {
        siatka.addWidget(Etykieta(przyklad, Qt::AlignLeft), linia, 2);
    }
}

// The grid rows are numbered by hand: 0, 2, 3 and 4 go through LiniaWymagan, and row 1 holds a
// check box. A row inserted in between means renumbering those after it.
QWidget* ZakladkaTerminarz(ElementyOkna& e, const WartosciOkna& poczatek, const QFont& czcionka_okienek) {
    auto* wymagania = new QGridLayout;
    e.liczba_rund = Wejscie(klucz::liczba_rund, 5, poczatek.liczba_rund);
    LiniaWymagan(*wymagania, 0, teksty::no_011, e.liczba_rund, {});
    e.wszystkie_rundy_symetrycznie =
        Pole(teksty::no_065, klucz::wszystkie_rundy_symetrycznie, poczatek.wszystkie_rundy_symetrycznie);
    // Row 1, column 1, one row high and two columns wide: the box starts under the inputs and its
    // text may run on into the examples' column.
    wymagania->addWidget(e.wszystkie_rundy_symetrycznie, 1, 1, 1, 2);
    e.naprzemienni = Wejscie(klucz::naprzemienni, 5, poczatek.naprzemienni);
    LiniaWymagan(*wymagania, 2, teksty::no_013, e.naprzemienni, teksty::no_016);
    e.start_w_domu = Wejscie(klucz::start_w_domu, 20, poczatek.start_w_domu);
    LiniaWymagan(*wymagania, 3, teksty::no_014, e.start_w_domu, teksty::no_017);
    e.pary_derbowe = Wejscie(klucz::pary_derbowe, 20, poczatek.pary_derbowe);
    LiniaWymagan(*wymagania, 4, teksty::no_015, e.pary_derbowe, teksty::no_018);
    // The examples' column takes the spare width, which keeps labels and inputs together on the
    // left.
    wymagania->setColumnStretch(2, 1);

    auto* raporty = new QVBoxLayout;
    e.lista_wg_kolejek = Pole(teksty::no_020, klucz::lista_wg_kolejek, poczatek.lista_wg_kolejek);
    e.lista_wg_klubow = Pole(teksty::no_021, klucz::lista_wg_klubow, poczatek.lista_wg_klubow);
    e.tabela_kolejek = Pole(teksty::no_022, klucz::tabela_kolejek, poczatek.tabela_kolejek);
    raporty->addWidget(e.lista_wg_kolejek);
    raporty->addWidget(e.lista_wg_klubow);
    raporty->addWidget(e.tabela_kolejek);

    auto* pliki = new QVBoxLayout;
    e.zapis_do_pliku_txt = Pole(teksty::no_006, klucz::zapis_do_pliku_txt, poczatek.zapis_do_pliku_txt);
    e.zapis_do_pliku_csv = Pole(teksty::no_064, klucz::zapis_do_pliku_csv, poczatek.zapis_do_pliku_csv);
    pliki->addWidget(e.zapis_do_pliku_txt);
    pliki->addWidget(e.zapis_do_pliku_csv);

    e.losuj_terminarz = PrzyciskNaciskany(teksty::no_007);
    Nazwij(*e.losuj_terminarz, klucz::losuj_terminarz);
    e.okienko_wynikow = Okienko(klucz::okienko_wynikow, teksty::no_068, 90, 22, czcionka_okienek);

    auto* strona = new QWidget;
    auto* kolumna = new QVBoxLayout(strona);
    kolumna->addWidget(Ramka(teksty::no_012, wymagania));
    kolumna->addWidget(Ramka(teksty::no_019, raporty));
    kolumna->addWidget(Ramka(teksty::no_005, pliki));
    // The alignment keeps the button at its own width; without it the column would stretch it
    // across the page. Only the pane below has a stretch factor, so it gets the spare height.
    kolumna->addWidget(e.losuj_terminarz, 0, Qt::AlignHCenter);
    kolumna->addWidget(e.okienko_wynikow, 1);
    return strona;
}

// One named encoding's place and texts. `linia` is the grid row and also indexes the three column
// counters in ZakladkaUstawienia, so it must be 0, 1 or 2. `kodowanie` is the part of the button's
// key after the common prefix.
struct PrzyciskNaLiscie {
    int linia;
    std::string_view kodowanie;
    std::string_view etykieta;
};

// The nine named encodings line by line, as the tab shows them.
constexpr PrzyciskNaLiscie przyciski_kodowan[] = {
    {0, "utf-8-sig", teksty::no_071},    {0, "windows-1250", teksty::no_072}, {0, "mac_latin2", teksty::no_073},
    {0, "iso-8859-2", teksty::no_074},   {1, "windows-1251", teksty::no_075}, {1, "windows-1252", teksty::no_076},
    {1, "windows-1257", teksty::no_077}, {1, "iso-8859-1", teksty::no_078},   {2, "ascii", teksty::no_079},
};

// A radio button at least `znaki` characters wide besides its indicator.
PrzyciskKodowania* Przycisk(std::string_view etykieta, const std::string& klucz, int znaki) {
    auto* przycisk = new PrzyciskKodowania(Tekst(etykieta));
    Nazwij(*przycisk, klucz);
    // The style adds the indicator and its spacing to the size of the text, so the width suits
    // whichever style is in use. It is set as a minimum, so a longer label can still widen the
    // button. With `znaki` at 0 the button keeps its natural size.
    if (znaki > 0) {
        QStyleOptionButton opcje;
        opcje.initFrom(przycisk);
        const QSize tresc(SzerokoscZnakow(*przycisk, znaki), przycisk->fontMetrics().height());
        const QSize najmniej = przycisk->style()->sizeFromContents(QStyle::CT_RadioButton, &opcje, tresc, przycisk);
        przycisk->setMinimumWidth(najmniej.width());
    }
    return przycisk;
}

// Needs `e.zakladki` to be set already, as it becomes the owner of the button group. `wybrany` is
// a full key, prefix included.
QWidget* ZakladkaUstawienia(ElementyOkna& e, const WartosciOkna& poczatek, const std::string& wybrany) {
    auto* kodowania = new QGridLayout;
    // The last label is empty, since row 3 holds only a check box, but it has the same fixed width
    // as the others.
    const std::string_view etykiety_linii[] = {teksty::no_049, teksty::no_050, teksty::no_051, {}};
    for (int linia = 0; linia < 4; ++linia) {
        kodowania->addWidget(EtykietaStala(etykiety_linii[linia], 12), linia, 0);
    }
    std::size_t nastepny = 0;
    // The next free column of each row; column 0 belongs to the labels. Rows 0 and 1 get four
    // buttons each, in columns 1 to 4, and row 2 gets one, in column 1.
    int kolumna_w_linii[3] = {1, 1, 1};
    for (const PrzyciskNaLiscie& opis : przyciski_kodowan) {
        const std::string klucz = std::string(klucz::przedrostek_kodu) + std::string(opis.kodowanie);
        // The nine named encodings take indexes 0 to 8, which leaves `nastepny` at 9 for the
        // button after the loop. `e.kodowania` must have room for all ten.
        e.kodowania[nastepny++] = Przycisk(opis.etykieta, klucz, 12);
        kodowania->addWidget(e.kodowania[nastepny - 1], opis.linia, kolumna_w_linii[opis.linia]++);
    }
    // "inne" is sized to its text, and its input follows it directly.
    e.kodowania[nastepny] = Przycisk(teksty::no_052, std::string(klucz::inny_kod), 0);
    e.inny_kod_wartosc = Wejscie(klucz::inny_kod_wartosc, 16, poczatek.inny_kod_wartosc);
    e.inny_kod_wartosc->setAccessibleName(Tekst(teksty::no_066));
    auto* inne = new QHBoxLayout;
    inne->addWidget(e.kodowania[nastepny]);
    inne->addWidget(e.inny_kod_wartosc);
    inne->addStretch(1);
    // Row 2, from column 2 over three columns: it follows the single named button there and ends
    // at column 4 like the rows above. A second named encoding in row 2 would land in the same
    // cell.
    kodowania->addLayout(inne, 2, 2, 1, 3);
    e.wynikowe_kodowanie = Pole(teksty::no_063, klucz::wynikowe_kodowanie, poczatek.wynikowe_kodowanie);
    kodowania->addWidget(e.wynikowe_kodowanie, 3, 1, 1, 4);
    // Column 5 holds nothing and takes the spare width, so the buttons stay packed to the left.
    kodowania->setColumnStretch(5, 1);

    // A button group is exclusive by default, so checking one button clears the others. It does
    // not own its buttons; its own lifetime is tied to the tab widget.
    auto* grupa = new QButtonGroup(e.zakladki);
    grupa->setObjectName(QStringLiteral("radio3"));
    for (PrzyciskKodowania* przycisk : e.kodowania) {
        grupa->addButton(przycisk);
        // The selected button is found by its object name, so Przycisk has to have named it first.
        // If no key equals `wybrany`, none is checked.
        przycisk->setChecked(przycisk->objectName() == Tekst(wybrany));
    }

    auto* informacje = new QVBoxLayout;
    // The first two lines are joined with a space and the last two directly, so a separator in
    // those has to come from the label text itself.
    const std::string linie_informacji[] = {
        std::string(teksty::no_054) + " " + std::string(teksty::autor),
        std::string(teksty::no_055) + " " + std::string(teksty::kontakt),
        std::string(teksty::no_056) + std::string(teksty::wersja),
        std::string(teksty::no_057) + std::string(teksty::data),
    };
    for (const std::string& linia : linie_informacji) {
        informacje->addWidget(Etykieta(linia, Qt::AlignRight));
    }
    e.url_pomoc = PrzyciskNaciskany(teksty::no_058);
    Nazwij(*e.url_pomoc, klucz::url_pomoc);
    e.url_strona = PrzyciskNaciskany(teksty::no_059);
    Nazwij(*e.url_strona, klucz::url_strona);
    informacje->addWidget(e.url_pomoc, 0, Qt::AlignRight);
    informacje->addWidget(e.url_strona, 0, Qt::AlignRight);

    auto* strona = new QWidget;
    auto* kolumna = new QVBoxLayout(strona);
    kolumna->addWidget(Ramka(teksty::no_048, kodowania));
    kolumna->addWidget(Ramka(teksty::no_053, informacje));
    kolumna->addStretch(1);
    return strona;
}

// Tab moves through the elements in the order of the layout, tab by tab.
void UstawKolejnoscTab(const ElementyOkna& e) {
    std::vector<QWidget*> kolejnosc = {e.wybor_pliku_z_nazwami,
                                       e.szukaj,
                                       e.okienko_druzyn,
                                       e.liczba_rund,
                                       e.wszystkie_rundy_symetrycznie,
                                       e.naprzemienni,
                                       e.start_w_domu,
                                       e.pary_derbowe,
                                       e.lista_wg_kolejek,
                                       e.lista_wg_klubow,
                                       e.tabela_kolejek,
                                       e.zapis_do_pliku_txt,
                                       e.zapis_do_pliku_csv,
                                       e.losuj_terminarz,
                                       e.okienko_wynikow};
    // The radio buttons follow in index order, which is also their order on the tab, with the
    // free-form one last and its input straight after it.
    kolejnosc.insert(kolejnosc.end(), e.kodowania.begin(), e.kodowania.end());
    kolejnosc.insert(kolejnosc.end(), {e.inny_kod_wartosc, e.wynikowe_kodowanie, e.url_pomoc, e.url_strona});
    // Qt sets the order pair by pair, so the loop starts at 1 and links each widget to the one
    // before it. A widget added to the window needs its place in this list too.
    for (std::size_t i = 1; i < kolejnosc.size(); ++i) {
        QWidget::setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
    }
}

}  // namespace

// The length is passed explicitly because a string_view need not end in a zero byte.
QString Tekst(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The returned pointers own nothing: the widgets belong to `okno` through Qt's parent tree and are
// gone once it is destroyed. `okno` must not have a layout yet, as one is installed here.
ElementyOkna ZbudujUklad(QWidget& okno, const Ustawienia& ustawienia) {
    const WartosciOkna poczatek = WartosciPoczatkowe(ustawienia);
    ElementyOkna e;
    okno.setWindowTitle(Tekst(teksty::no_070));
    // Created before the tabs are built, because the settings tab uses it as a parent.
    e.zakladki = new QTabWidget;
    Nazwij(*e.zakladki, klucz::grupa_zakladek);
    const QFont czcionka_okienek = CzcionkaOkienka();
    QWidget* zespoly = ZakladkaZespoly(e, poczatek, czcionka_okienek);
    Nazwij(*zespoly, klucz::zakladka_zespoly);
    QWidget* terminarz = ZakladkaTerminarz(e, poczatek, czcionka_okienek);
    Nazwij(*terminarz, klucz::zakladka_terminarz);
    QWidget* ustawienia_strona = ZakladkaUstawienia(e, poczatek, KluczWybranegoKodowania(ustawienia));
    Nazwij(*ustawienia_strona, klucz::zakladka_ustawienia);
    e.zakladki->addTab(zespoly, Tekst(teksty::no_008));
    e.zakladki->addTab(terminarz, Tekst(teksty::no_009));
    e.zakladki->addTab(ustawienia_strona, Tekst(teksty::no_010));

    auto* wiersz = new QHBoxLayout(&okno);
    wiersz->addWidget(e.zakladki);
    // Comes last because Qt links the Tab order only between widgets of the same window, and the
    // three pages share one only after they are in the tab widget.
    UstawKolejnoscTab(e);
    return e;
}

}  // namespace ligomat
