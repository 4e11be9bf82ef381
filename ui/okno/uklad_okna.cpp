#include "ui/okno/uklad_okna.hpp"

#include <QAction>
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
#include <utility>
#include <vector>

#include "engine/kodowania_oferowane.hpp"
#include "texts/teksty.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/opis_okna.hpp"
#include "ui/kontroler/zdarzenie.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/tekst_qt.hpp"

namespace ligomat {
namespace {

void Nazwij(QWidget& element, std::string_view klucz) {
    element.setObjectName(Tekst(klucz));
}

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
    UrzadzOkienko(*okienko, czcionka);
    // Shrunk as far as it goes, a pane still shows a few lines of a report.
    okienko->UstawRozmiary(RozmiarWZnakach(*okienko, znaki, linie), RozmiarWZnakach(*okienko, 10, 5));
    return okienko;
}

// What building keeps track of: the elements made so far, and the order of the Tab key, which is
// the order they are made in.
struct Budowa {
    ElementyOkna& e;
    const WartosciOkna& poczatek;
    std::vector<QWidget*> kolejnosc;

    template <class Element>
    Element* Dodaj(Element* element) {
        kolejnosc.push_back(element);
        return element;
    }

    // The table's elements of one place, made in the table's order with their starting values.
    std::vector<std::pair<const OpisElementu*, QWidget*>> Grupa(Miejsce miejsce) {
        std::vector<std::pair<const OpisElementu*, QWidget*>> grupa;
        for (std::size_t i = 0; i < elementy_okna.size(); ++i) {
            const OpisElementu& opis = elementy_okna[i];
            if (opis.miejsce != miejsce) {
                continue;
            }
            QWidget* element = opis.rodzaj == RodzajElementu::wejscie
                                   ? static_cast<QWidget*>(Wejscie(opis.klucz, opis.znaki, poczatek.*opis.tekst))
                                   : Pole(opis.etykieta, opis.klucz, poczatek.*opis.zaznaczone);
            e.opisane[i] = Dodaj(element);
            grupa.emplace_back(&opis, element);
        }
        return grupa;
    }
};

QWidget* ZakladkaZespoly(Budowa& b, const QFont& czcionka_okienek) {
    ElementyOkna& e = b.e;
    auto* linia = new QHBoxLayout;
    for (const auto& [opis, wejscie] : b.Grupa(Miejsce::plik_z_nazwami)) {
        QLabel* etykieta = EtykietaStala(opis->etykieta, 15);
        wejscie->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        etykieta->setBuddy(wejscie);
        linia->addWidget(etykieta);
        linia->addWidget(wejscie, 1);
    }
    e.szukaj = b.Dodaj(PrzyciskNaciskany(teksty::no_002));
    linia->addWidget(e.szukaj);

    e.okienko_druzyn = b.Dodaj(Okienko(klucz::okienko_druzyn, teksty::no_067, 30, 22, czcionka_okienek));

    auto* strona = new QWidget;
    auto* kolumna = new QVBoxLayout(strona);
    kolumna->addWidget(Ramka(teksty::no_004, linia));
    kolumna->addWidget(e.okienko_druzyn, 1);
    return strona;
}

// One line of the requirements: label justified right, input, example justified left; a check box
// stands under the inputs.
void LiniaWymagan(QGridLayout& siatka, int linia, const OpisElementu& opis, QWidget* element) {
    if (opis.rodzaj == RodzajElementu::pole_wyboru) {
        siatka.addWidget(element, linia, 1, 1, 2);
        return;
    }
    QLabel* etykieta = Etykieta(opis.etykieta, Qt::AlignRight);
    etykieta->setBuddy(element);
    siatka.addWidget(etykieta, linia, 0);
    siatka.addWidget(element, linia, 1, Qt::AlignLeft);
    if (!opis.przyklad.empty()) {
        siatka.addWidget(Etykieta(opis.przyklad, Qt::AlignLeft), linia, 2);
    }
}

QVBoxLayout* Kolumna(Budowa& b, Miejsce miejsce) {
    auto* kolumna = new QVBoxLayout;
    for (const auto& [opis, element] : b.Grupa(miejsce)) {
        kolumna->addWidget(element);
    }
    return kolumna;
}

QWidget* ZakladkaTerminarz(Budowa& b, const QFont& czcionka_okienek) {
    ElementyOkna& e = b.e;
    auto* wymagania = new QGridLayout;
    int linia = 0;
    for (const auto& [opis, element] : b.Grupa(Miejsce::wymagania)) {
        LiniaWymagan(*wymagania, linia++, *opis, element);
    }
    wymagania->setColumnStretch(2, 1);
    QVBoxLayout* raporty = Kolumna(b, Miejsce::raporty);
    QVBoxLayout* pliki = Kolumna(b, Miejsce::pliki);

    e.losuj_terminarz = b.Dodaj(PrzyciskNaciskany(teksty::no_007));
    Nazwij(*e.losuj_terminarz, klucz::losuj_terminarz);
    e.okienko_wynikow = b.Dodaj(Okienko(klucz::okienko_wynikow, teksty::no_068, 90, 22, czcionka_okienek));
    // An entry of the pane's context menu, which lists the pane's actions; it joins them when the
    // window is connected, after the printing ones.
    e.otworz_folder_wynikow = new QAction(Tekst(teksty::no_082), e.okienko_wynikow);
    e.otworz_folder_wynikow->setObjectName(Tekst(klucz::otworz_folder_wynikow));

    auto* strona = new QWidget;
    auto* kolumna = new QVBoxLayout(strona);
    kolumna->addWidget(Ramka(teksty::no_012, wymagania));
    kolumna->addWidget(Ramka(teksty::no_019, raporty));
    kolumna->addWidget(Ramka(teksty::no_005, pliki));
    kolumna->addWidget(e.losuj_terminarz, 0, Qt::AlignHCenter);
    kolumna->addWidget(e.okienko_wynikow, 1);
    return strona;
}

// A radio button at least `znaki` characters wide besides its indicator.
PrzyciskKodowania* Przycisk(std::string_view etykieta, const std::string& klucz, int znaki) {
    auto* przycisk = new PrzyciskKodowania(Tekst(etykieta));
    Nazwij(*przycisk, klucz);
    if (znaki > 0) {
        QStyleOptionButton opcje;
        opcje.initFrom(przycisk);
        const QSize tresc(SzerokoscZnakow(*przycisk, znaki), przycisk->fontMetrics().height());
        const QSize najmniej = przycisk->style()->sizeFromContents(QStyle::CT_RadioButton, &opcje, tresc, przycisk);
        przycisk->setMinimumWidth(najmniej.width());
    }
    return przycisk;
}

QWidget* ZakladkaUstawienia(Budowa& b, const std::string& wybrany) {
    ElementyOkna& e = b.e;
    auto* kodowania = new QGridLayout;
    const std::string_view etykiety_linii[] = {teksty::no_049, teksty::no_050, teksty::no_051, {}};
    for (int linia = 0; linia < 4; ++linia) {
        kodowania->addWidget(EtykietaStala(etykiety_linii[linia], 12), linia, 0);
    }
    std::size_t nastepny = 0;
    int kolumna_w_linii[3] = {1, 1, 1};
    for (const KodowanieOferowane& opis : lista_kodowan_domyslnych) {
        const std::string klucz = std::string(klucz::przedrostek_kodu) + std::string(opis.nazwa);
        e.kodowania[nastepny] = b.Dodaj(Przycisk(opis.etykieta, klucz, 12));
        kodowania->addWidget(e.kodowania[nastepny++], opis.linia, kolumna_w_linii[opis.linia]++);
    }
    // "inne" is sized to its text, and its input follows it directly.
    e.kodowania[nastepny] = b.Dodaj(Przycisk(teksty::no_052, std::string(klucz::inny_kod), 0));
    auto* inne = new QHBoxLayout;
    inne->addWidget(e.kodowania[nastepny]);
    for (const auto& [opis, wejscie] : b.Grupa(Miejsce::inne_kodowanie)) {
        wejscie->setAccessibleName(Tekst(opis->etykieta));
        inne->addWidget(wejscie);
    }
    inne->addStretch(1);
    kodowania->addLayout(inne, 2, 2, 1, 3);
    int linia = 3;
    for (const auto& [opis, pole] : b.Grupa(Miejsce::pod_kodowaniami)) {
        kodowania->addWidget(pole, linia++, 1, 1, 4);
    }
    kodowania->setColumnStretch(5, 1);

    auto* grupa = new QButtonGroup(e.zakladki);
    grupa->setObjectName(QStringLiteral("radio3"));
    for (PrzyciskKodowania* przycisk : e.kodowania) {
        grupa->addButton(przycisk);
        przycisk->setChecked(przycisk->objectName() == Tekst(wybrany));
    }

    auto* informacje = new QVBoxLayout;
    const std::string linie_informacji[] = {
        std::string(teksty::no_054) + " " + std::string(teksty::autor),
        std::string(teksty::no_055) + " " + std::string(teksty::kontakt),
        std::string(teksty::no_056) + std::string(teksty::wersja),
        std::string(teksty::no_057) + std::string(teksty::data),
    };
    for (const std::string& linia : linie_informacji) {
        informacje->addWidget(Etykieta(linia, Qt::AlignRight));
    }
    e.url_pomoc = b.Dodaj(PrzyciskNaciskany(teksty::no_058));
    Nazwij(*e.url_pomoc, klucz::url_pomoc);
    e.url_strona = b.Dodaj(PrzyciskNaciskany(teksty::no_059));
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

// Tab moves through the elements in the order they were made, which is the order of the layout.
void UstawKolejnoscTab(const std::vector<QWidget*>& kolejnosc) {
    for (std::size_t i = 1; i < kolejnosc.size(); ++i) {
        QWidget::setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
    }
}

}  // namespace

ElementyOkna ZbudujUklad(QWidget& okno, const Ustawienia& ustawienia) {
    const WartosciOkna poczatek = WartosciPoczatkowe(ustawienia);
    ElementyOkna e;
    okno.setWindowTitle(Tekst(teksty::no_070));
    e.zakladki = new QTabWidget;
    Nazwij(*e.zakladki, klucz::grupa_zakladek);
    const QFont czcionka_okienek = CzcionkaOkienka();
    Budowa budowa{e, poczatek, {}};
    QWidget* zespoly = ZakladkaZespoly(budowa, czcionka_okienek);
    Nazwij(*zespoly, klucz::zakladka_zespoly);
    QWidget* terminarz = ZakladkaTerminarz(budowa, czcionka_okienek);
    Nazwij(*terminarz, klucz::zakladka_terminarz);
    QWidget* ustawienia_strona = ZakladkaUstawienia(budowa, KluczWybranegoKodowania(ustawienia));
    Nazwij(*ustawienia_strona, klucz::zakladka_ustawienia);
    e.zakladki->addTab(zespoly, Tekst(teksty::no_008));
    e.zakladki->addTab(terminarz, Tekst(teksty::no_009));
    e.zakladki->addTab(ustawienia_strona, Tekst(teksty::no_010));

    auto* wiersz = new QHBoxLayout(&okno);
    wiersz->addWidget(e.zakladki);
    UstawKolejnoscTab(budowa.kolejnosc);
    return e;
}

}  // namespace ligomat
