#include "ui/okno/uklad_okna.hpp"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/kontroler/opis_okna.hpp"
#include "ui/kontroler/zdarzenie.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/tekst_qt.hpp"

namespace ligomat {
namespace {

using R = RodzajElementu;

// The index past the last entry that belongs to entry `i`.
std::size_t KoniecCzesci(std::size_t i) {
    std::size_t j = i + 1;
    while (j < uklad_okna.size() && Poziom(uklad_okna[j].rodzaj) > Poziom(uklad_okna[i].rodzaj)) {
        ++j;
    }
    return j;
}

void Nazwij(QObject& obiekt, std::string_view klucz) {
    if (!klucz.empty()) {
        obiekt.setObjectName(Tekst(klucz));
    }
}

// The hint shown when the element is pointed at; screen readers tell it as its description.
void Podpowiedz(QWidget& element, const OpisElementu& opis) {
    if (!opis.podpowiedz.empty()) {
        element.setToolTip(Tekst(opis.podpowiedz));
    }
}

// Where an element other than a label stands in its cell or line; a label fills it and places its text.
Qt::Alignment Miejsce(const OpisElementu& opis) {
    if (opis.rodzaj == R::etykieta) {
        return {};
    }
    switch (opis.wyrownanie) {
        case Wyrownanie::lewo:
            return Qt::AlignLeft;
        case Wyrownanie::prawo:
            return Qt::AlignRight;
        case Wyrownanie::srodek:
            return Qt::AlignHCenter;
        case Wyrownanie::brak:
            break;
    }
    return {};
}

QLabel* Etykieta(const OpisElementu& opis) {
    QLabel* etykieta = opis.znaki > 0 ? new EtykietaWZnakach(Tekst(TekstElementu(opis)), opis.znaki)
                                      : new QLabel(Tekst(TekstElementu(opis)));
    etykieta->setAlignment((opis.wyrownanie == Wyrownanie::prawo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return etykieta;
}

// A push button that Enter and Return press when it has the focus, as Space does. Outside a dialog
// that is what an auto-default button does, and no button here is the window's default.
QPushButton* PrzyciskNaciskany(std::string_view tekst) {
    auto* przycisk = new QPushButton(Tekst(tekst));
    przycisk->setAutoDefault(true);
    return przycisk;
}

// A radio button at least `znaki` characters wide besides its indicator.
PrzyciskKodowania* PrzyciskWyboru(const OpisElementu& opis) {
    auto* przycisk = new PrzyciskKodowania(Tekst(opis.etykieta));
    if (opis.znaki > 0) {
        QStyleOptionButton opcje;
        opcje.initFrom(przycisk);
        const QSize tresc(SzerokoscZnakow(*przycisk, opis.znaki), przycisk->fontMetrics().height());
        const QSize najmniej = przycisk->style()->sizeFromContents(QStyle::CT_RadioButton, &opcje, tresc, przycisk);
        przycisk->setMinimumWidth(najmniej.width());
    }
    return przycisk;
}

WidokLinii* Okienko(const OpisElementu& opis) {
    auto* okienko = new OkienkoWZnakach;
    okienko->setAccessibleName(Tekst(opis.etykieta));
    okienko->setFont(CzcionkaOkienka(opis.czcionka));
    // Shrunk as far as it goes, a pane still shows a few lines of a report.
    okienko->UstawRozmiary(RozmiarWZnakach(*okienko, opis.znaki, opis.linie), RozmiarWZnakach(*okienko, 10, 5));
    return okienko;
}

// What building keeps track of: the objects made so far, the radio groups, and the order of the Tab
// key, which is the order of the table.
struct Budowa {
    ElementyOkna& e;
    const WartosciOkna& poczatek;
    const Ustawienia& ustawienia;  // which radio buttons start selected
    std::vector<QWidget*> kolejnosc;
    std::map<std::string_view, QButtonGroup*> grupy;

    QButtonGroup* Grupa(std::string_view nazwa) {
        QButtonGroup*& grupa = grupy[nazwa];
        if (grupa == nullptr) {
            grupa = new QButtonGroup(e.zakladki);
            grupa->setObjectName(Tekst(nazwa));
        }
        return grupa;
    }

    QWidget* Element(std::size_t i) {
        const OpisElementu& opis = uklad_okna[i];
        QWidget* element = nullptr;
        switch (opis.rodzaj) {
            case R::etykieta:
                element = Etykieta(opis);
                break;
            case R::wejscie: {
                auto* wejscie = new PoleWZnakach(opis.znaki, nullptr);
                wejscie->setText(Tekst(poczatek.*opis.tekst));
                if (!opis.etykieta.empty()) {
                    wejscie->setAccessibleName(Tekst(opis.etykieta));
                }
                if (auto* etykieta = qobject_cast<QLabel*>(i > 0 ? e.obiekty[i - 1] : nullptr);
                    etykieta != nullptr && uklad_okna[i - 1].linia == opis.linia) {
                    etykieta->setBuddy(wejscie);
                }
                element = wejscie;
                break;
            }
            case R::pole_wyboru: {
                auto* pole = new QCheckBox(Tekst(opis.etykieta));
                pole->setChecked(Zaznaczenie(poczatek, opis));
                element = pole;
                break;
            }
            case R::przycisk_wyboru: {
                PrzyciskKodowania* przycisk = PrzyciskWyboru(opis);
                Grupa(opis.grupa)->addButton(przycisk);
                przycisk->setChecked(CzyWybranyNaPoczatku(opis.klucz, ustawienia));
                element = przycisk;
                break;
            }
            case R::przycisk:
            case R::przycisk_pliku:
                element = PrzyciskNaciskany(opis.etykieta);
                break;
            default:
                throw std::logic_error("not an element of a line: " + std::string(opis.klucz));
        }
        Nazwij(*element, opis.klucz);
        Podpowiedz(*element, opis);
        e.obiekty[i] = element;
        if (opis.rodzaj != R::etykieta) {
            kolejnosc.push_back(element);
        }
        return element;
    }

    QLayout* Linie(std::size_t ramka) {
        const OpisElementu& opis = uklad_okna[ramka];
        const std::size_t koniec = KoniecCzesci(ramka);
        switch (opis.uklad) {
            case Uklad::linia: {
                auto* linia = new QHBoxLayout;
                for (std::size_t i = ramka + 1; i < koniec; ++i) {
                    QWidget* element = Element(i);
                    const bool rozciagany = uklad_okna[i].kolumna == opis.rozciagana_kolumna;
                    if (rozciagany) {
                        element->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                    }
                    linia->addWidget(element, rozciagany ? 1 : 0, Miejsce(uklad_okna[i]));
                }
                return linia;
            }
            case Uklad::kolumna: {
                auto* kolumna = new QVBoxLayout;
                for (std::size_t i = ramka + 1; i < koniec; ++i) {
                    kolumna->addWidget(Element(i), 0, Miejsce(uklad_okna[i]));
                }
                return kolumna;
            }
            case Uklad::siatka:
                break;
        }
        auto* siatka = new QGridLayout;
        std::map<std::pair<int, int>, QHBoxLayout*> wspolne;  // cells that hold more than one element
        for (std::size_t i = ramka + 1; i < koniec; ++i) {
            const OpisElementu& o = uklad_okna[i];
            const auto ta_komorka = [&o](const OpisElementu& inny) {
                return inny.linia == o.linia && inny.kolumna == o.kolumna;
            };
            const auto w_komorce = std::count_if(uklad_okna.begin() + static_cast<std::ptrdiff_t>(ramka) + 1,
                                                 uklad_okna.begin() + static_cast<std::ptrdiff_t>(koniec), ta_komorka);
            QWidget* element = Element(i);
            if (w_komorce == 1) {
                siatka->addWidget(element, o.linia, o.kolumna, 1, o.rozpiecie, Miejsce(o));
                continue;
            }
            QHBoxLayout*& komorka = wspolne[{o.linia, o.kolumna}];
            if (komorka == nullptr) {
                komorka = new QHBoxLayout;
                siatka->addLayout(komorka, o.linia, o.kolumna, 1, o.rozpiecie);
            }
            komorka->addWidget(element);
        }
        for (const auto& [miejsce, komorka] : wspolne) {
            komorka->addStretch(1);
        }
        if (opis.rozciagana_kolumna >= 0) {
            siatka->setColumnStretch(opis.rozciagana_kolumna, 1);
        }
        return siatka;
    }

    // A tab's page: its rows top to bottom; the panes take the free height, and without one it
    // stays below the rows.
    QWidget* Zakladka(std::size_t zakladka) {
        auto* strona = new QWidget;
        Nazwij(*strona, uklad_okna[zakladka].klucz);
        e.obiekty[zakladka] = strona;
        auto* kolumna = new QVBoxLayout(strona);
        bool z_okienkiem = false;
        for (std::size_t i = zakladka + 1; i < uklad_okna.size() && Poziom(uklad_okna[i].rodzaj) > 0;
             i = KoniecCzesci(i)) {
            const OpisElementu& opis = uklad_okna[i];
            if (opis.rodzaj == R::ramka) {
                auto* ramka = new QGroupBox(Tekst(opis.etykieta));
                ramka->setLayout(Linie(i));
                e.obiekty[i] = ramka;
                kolumna->addWidget(ramka);
            } else if (opis.rodzaj == R::kolumna && opis.uklad == Uklad::linia) {
                // One line of buttons, side by side in the middle.
                auto* linia = new QHBoxLayout;
                linia->addStretch(1);
                for (std::size_t j = i + 1; j < KoniecCzesci(i); ++j) {
                    linia->addWidget(Element(j));
                }
                linia->addStretch(1);
                kolumna->addLayout(linia);
            } else if (opis.rodzaj == R::kolumna) {
                for (std::size_t j = i + 1; j < KoniecCzesci(i); ++j) {
                    kolumna->addWidget(Element(j), 0, Miejsce(uklad_okna[j]));
                }
            } else {
                WidokLinii* okienko = Okienko(opis);
                Nazwij(*okienko, opis.klucz);
                Podpowiedz(*okienko, opis);
                e.obiekty[i] = okienko;
                kolejnosc.push_back(okienko);
                kolumna->addWidget(okienko, 1);
                z_okienkiem = true;
                // Entries of the pane's context menu, which lists the pane's actions; they join it
                // when the window is connected.
                for (std::size_t j = i + 1; j < KoniecCzesci(i); ++j) {
                    auto* akcja = new QAction(Tekst(uklad_okna[j].etykieta), okienko);
                    Nazwij(*akcja, uklad_okna[j].klucz);
                    e.obiekty[j] = akcja;
                }
            }
        }
        if (!z_okienkiem) {
            kolumna->addStretch(1);
        }
        return strona;
    }
};

// Tab moves through the elements in the order they were made, which is the order of the table.
void UstawKolejnoscTab(const std::vector<QWidget*>& kolejnosc) {
    for (std::size_t i = 1; i < kolejnosc.size(); ++i) {
        QWidget::setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
    }
}

}  // namespace

ElementyOkna ZbudujUklad(QWidget& okno, const Ustawienia& ustawienia) {
    const WartosciOkna poczatek = WartosciPoczatkowe(ustawienia);
    ElementyOkna e;
    okno.setWindowTitle(Tekst(tytul_okna));
    e.zakladki = new QTabWidget;
    Nazwij(*e.zakladki, klucz_zakladek);
    Budowa budowa{e, poczatek, ustawienia, {}, {}};
    for (std::size_t i = 0; i < uklad_okna.size(); i = KoniecCzesci(i)) {
        QWidget* strona = budowa.Zakladka(i);
        e.zakladki->addTab(strona, Tekst(uklad_okna[i].etykieta));
    }
    auto* wiersz = new QHBoxLayout(&okno);
    wiersz->addWidget(e.zakladki);
    UstawKolejnoscTab(budowa.kolejnosc);
    return e;
}

}  // namespace ligomat
