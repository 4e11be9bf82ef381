// The window as built agrees with its table entry by entry: each element found in the window on its
// own (by key, or by its text where it has none) has the table's kind, text, starting state,
// justification, size, tab and frame, lines and columns in the table's places, and Tab reaches the
// elements in the table's order.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

#include "tests/okno/pomoc_okna.hpp"
#include "ui/kontroler/opis_okna.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/okno.hpp"
#include "ui/okno/widok_linii.hpp"

using namespace ligomat;
using namespace ligomat::testy;

namespace {

using R = RodzajElementu;

// Multiplies before rounding, so a fraction of a pixel is not added once per character: at an
// advance of 7.3, 12 characters give 87.6 and so 88, where rounding each advance up would give 96.
int Szerokosc(const QWidget& w, int znaki) {
    return static_cast<int>(std::ceil(znaki * QFontMetricsF(w.font()).horizontalAdvance(QChar(u'0'))));
}

// The name that `inherits` compares with the widget's meta-object and its bases. A subclass of the
// named class therefore passes too, and the default, QWidget, holds for whatever widget was found.
const char* Klasa(R rodzaj) {
    switch (rodzaj) {
        case R::etykieta:
            return "QLabel";
        case R::wejscie:
            return "QLineEdit";
        case R::pole_wyboru:
            return "QCheckBox";
        case R::przycisk_wyboru:
            return "QRadioButton";
        case R::przycisk:
        case R::przycisk_pliku:
            return "QPushButton";
        case R::okienko:
            // The meta-object's class name carries the namespace, so without it no pane would
            // match.
            return "ligomat::WidokLinii";
        case R::ramka:
            return "QGroupBox";
        default:
            return "QWidget";
    }
}

// Where an element stands in its row: in a line or grid its line and column, in a column a line each.
struct Pozycja {
    QWidget* element;
    int linia;
    int kolumna;
};

}  // namespace

// Each test gets a window of its own from init() and walks `uklad_okna` beside it. Widgets are
// found through Widzet(), never through the window's own members, so the table and the window are
// compared as two separate sources.
class TabelaOkna : public QObject {
    Q_OBJECT

private:
    // Declared before the window that is handed it, and so destroyed after it.
    WyborPlikuNaNiby wybor_;
    std::unique_ptr<OknoLigomatu> okno_;

    // In the window's coordinates, so that elements with different parents can be compared.
    QRect Prostokat(const QWidget* w) const { return {w->mapTo(okno_.get(), QPoint(0, 0)), w->size()}; }

    // The entry's widget, looked for in the window by its key, or else by its text.
    QWidget* Widzet(const OpisElementu& opis) const {
        // A key must be unique in the whole window: two widgets of the same objectName give null,
        // just as none does, and elementy() fails on null with the entry's name. Hidden tabs are
        // searched as well, because findChildren does not look at visibility.
        if (!opis.klucz.empty()) {
            const auto znalezione = okno_->findChildren<QWidget*>(Tekst(opis.klucz));
            return znalezione.size() == 1 ? znalezione.front() : nullptr;
        }
        const QString tekst = Tekst(TekstElementu(opis));
        switch (opis.rodzaj) {
            case R::etykieta:
                return ElementOTekscie<QLabel>(*okno_, tekst);
            case R::przycisk:
            case R::przycisk_pliku:
                return ElementOTekscie<QPushButton>(*okno_, tekst);
            case R::ramka: {
                QWidget* znaleziona = nullptr;
                for (QGroupBox* ramka : okno_->findChildren<QGroupBox*>()) {
                    if (ramka->title() == tekst) {
                        znaleziona = znaleziona == nullptr ? ramka : nullptr;
                    }
                }
                return znaleziona;
            }
            default:
                return nullptr;
        }
    }

    // Lines top to bottom, and within a line the columns left to right, each element's vertical
    // middle inside every other element of its line.
    void SprawdzPolozenie(const std::vector<Pozycja>& pozycje) {
        // Each pair comes up in both orders, so testing only the "a before b" case covers it.
        // QRect's bottom() and right() are the last pixel inside, hence the strict comparison
        // still lets neighbours touch: a height of 20 from 0 ends at 19, and the next may start at
        // 20.
        for (const Pozycja& a : pozycje) {
            for (const Pozycja& b : pozycje) {
                const QRect pa = Prostokat(a.element);
                const QRect pb = Prostokat(b.element);
                if (a.linia < b.linia) {
                    QVERIFY2(pa.bottom() < pb.top(), qPrintable(a.element->objectName() + b.element->objectName()));
                } else if (a.linia == b.linia && a.kolumna < b.kolumna) {
                    QVERIFY(pa.right() < pb.left());
                    QVERIFY(pa.center().y() >= pb.top() && pa.center().y() <= pb.bottom());
                }
            }
        }
    }

private slots:
    void init() {
        okno_ = std::make_unique<OknoLigomatu>(Ustawienia{}, wybor_);
        okno_->PolaczZdarzenia([](const Zdarzenie&) { return true; });  // a pane's actions join its menu here
        okno_->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno_.get()));
    }
    // Nothing a test changed, such as the current tab, is carried into the next one.
    void cleanup() { okno_.reset(); }

    void tytulIZakladki() {
        QCOMPARE(okno_->windowTitle(), Tekst(tytul_okna));
        auto* zakladki = okno_->findChild<QTabWidget*>(Tekst(klucz_zakladek));
        QVERIFY(zakladki != nullptr);
        int numer = 0;
        // The n-th tab entry of the table must be the n-th tab of the window. The bound is tested
        // before the tab is read, and the count after the loop catches tabs the table does not
        // have.
        for (const OpisElementu& opis : uklad_okna) {
            if (opis.rodzaj == R::zakladka) {
                QVERIFY(numer < zakladki->count());
                QCOMPARE(zakladki->tabText(numer), Tekst(opis.etykieta));
                QCOMPARE(zakladki->widget(numer)->objectName(), Tekst(opis.klucz));
                ++numer;
            }
        }
        QCOMPARE(numer, zakladki->count());
    }

    // The table is flat, so the walk carries the context an entry depends on: the current tab, the
    // row's frame and layout, the elements placed so far and the last pane. An entry that opens a
    // row replaces that context for those after it.
    void elementy() {
        auto* zakladki = okno_->findChild<QTabWidget*>(Tekst(klucz_zakladek));
        const WartosciOkna poczatek = WartosciPoczatkowe(Ustawienia{});
        int numer_zakladki = -1;
        QWidget* ramka = nullptr;       // the frame of the row being walked, if it is one
        std::optional<Uklad> uklad;     // and how it lays out its elements
        std::vector<Pozycja> pozycje;   // of the row's elements
        WidokLinii* okienko = nullptr;  // the last pane
        int sprawdzone = 0;
        auto zamknij_wiersz = [&] {
            SprawdzPolozenie(pozycje);
            pozycje.clear();
        };
        for (const OpisElementu& opis : uklad_okna) {
            const std::string nazwa = opis.klucz.empty() ? std::string(TekstElementu(opis)) : std::string(opis.klucz);
            // Has to come before the tab is switched below, so that a finished row is measured
            // while its own tab is still current.
            if (Poziom(opis.rodzaj) <= 1) {
                zamknij_wiersz();
            }
            if (opis.rodzaj == R::zakladka) {
                // Starts from -1, so the first tab entry selects index 0. The events are processed
                // so that the page just shown is laid out before its widths are read.
                zakladki->setCurrentIndex(++numer_zakladki);
                QCoreApplication::processEvents();
                continue;
            }
            // A column is only a layout here: no widget is looked up for it, and with no frame its
            // elements skip the ancestor check.
            if (opis.rodzaj == R::kolumna) {
                ramka = nullptr;
                uklad = opis.uklad;
                continue;
            }
            if (opis.rodzaj == R::akcja_okienka) {
                QVERIFY(okienko != nullptr);
                auto* akcja = okienko->findChild<QAction*>(Tekst(opis.klucz));
                // Being the pane's child is not enough; the action must also be in its list of
                // actions.
                QVERIFY2(akcja != nullptr && okienko->actions().contains(akcja), nazwa.c_str());
                QCOMPARE(akcja->text(), Tekst(opis.etykieta));
                ++sprawdzone;
                continue;
            }
            QWidget* w = Widzet(opis);
            QVERIFY2(w != nullptr, nazwa.c_str());
            QVERIFY2(w->inherits(Klasa(opis.rodzaj)), nazwa.c_str());
            QVERIFY2(zakladki->currentWidget()->isAncestorOf(w), nazwa.c_str());
            ++sprawdzone;
            if (opis.rodzaj == R::ramka || opis.rodzaj == R::okienko) {
                ramka = opis.rodzaj == R::ramka ? w : nullptr;
                // A pane leaves no layout behind, so a row element directly after one fails at
                // `uklad.has_value()`.
                uklad = opis.rodzaj == R::ramka ? std::optional(opis.uklad) : std::nullopt;
            }
            if (auto* pole = qobject_cast<WidokLinii*>(w)) {
                okienko = pole;
                QCOMPARE(pole->accessibleName(), Tekst(opis.etykieta));
                QCOMPARE(pole->Tekst(), QString());
                QVERIFY(pole->font() == CzcionkaOkienka(opis.czcionka));
                QCOMPARE(pole->sizeHint(), RozmiarWZnakach(*pole, opis.znaki, opis.linie));
                continue;
            }
            if (opis.rodzaj == R::ramka) {
                continue;
            }
            // An element of a row.
            QVERIFY2(ramka == nullptr || ramka->isAncestorOf(w), nazwa.c_str());
            QVERIFY(uklad.has_value());
            const int linia = *uklad == Uklad::kolumna ? static_cast<int>(pozycje.size()) : opis.linia;
            pozycje.push_back({w, linia, opis.kolumna});
            if (auto* etykieta = qobject_cast<QLabel*>(w)) {
                const int wyrownanie = opis.wyrownanie == Wyrownanie::prawo ? Qt::AlignRight : Qt::AlignLeft;
                QCOMPARE(int(etykieta->alignment() & Qt::AlignHorizontal_Mask), wyrownanie);
                if (opis.znaki > 0) {
                    // The wider of the two wins: with 84 pixels for the characters and a text of
                    // 97, the label must be 97 wide. The qualified call takes QLabel's own hint
                    // even if a subclass overrides it.
                    QCOMPARE(etykieta->width(),
                             std::max(Szerokosc(*etykieta, opis.znaki), etykieta->QLabel::sizeHint().width()));
                }
            } else if (auto* wejscie = qobject_cast<QLineEdit*>(w)) {
                // The entry holds a pointer to a member, which picks its field out of the starting
                // values.
                QCOMPARE(wejscie->text(), Tekst(poczatek.*opis.tekst));
                QVERIFY(wejscie->width() >= Szerokosc(*wejscie, opis.znaki));
                // Named by the label before it in its line, or by its own name.
                const bool po_elemencie = pozycje.size() >= 2 && pozycje[pozycje.size() - 2].linia == linia;
                // The input itself is already the last position, so the element before it is at
                // size - 2. In a column every element has its own line, so an input there is
                // always held to its accessible name.
                auto* przed = po_elemencie ? qobject_cast<QLabel*>(pozycje[pozycje.size() - 2].element) : nullptr;
                QCOMPARE(przed != nullptr ? przed->buddy() : nullptr, przed != nullptr ? w : nullptr);
                if (przed == nullptr) {
                    QCOMPARE(wejscie->accessibleName(), Tekst(opis.etykieta));
                }
            } else if (auto* przycisk = qobject_cast<QAbstractButton*>(w)) {
                QCOMPARE(przycisk->text(), Tekst(opis.etykieta));
                if (opis.rodzaj == R::pole_wyboru) {
                    QCOMPARE(przycisk->isChecked(), Zaznaczenie(poczatek, opis));
                }
                if (auto* wyboru = qobject_cast<QRadioButton*>(w)) {
                    QCOMPARE(wyboru->isChecked(), CzyWybranyNaPoczatku(opis.klucz, Ustawienia{}));
                    QVERIFY(wyboru->group() != nullptr);
                    QCOMPARE(wyboru->group()->objectName(), Tekst(opis.grupa));
                    // Strictly wider, since the indicator needs room beside the characters.
                    QVERIFY(wyboru->width() > Szerokosc(*wyboru, opis.znaki));
                }
            }
        }
        zamknij_wiersz();
        // Tabs and columns are the two kinds that leave the loop uncounted; every other entry must
        // have been reached and checked.
        QCOMPARE(sprawdzone, static_cast<int>(std::count_if(uklad_okna.begin(), uklad_okna.end(), [](const auto& o) {
                     return o.rodzaj != R::zakladka && o.rodzaj != R::kolumna;
                 })));
    }

    // Tab reaches every element that takes the focus, in the table's order.
    void kolejnoscTab() {
        QList<QWidget*> oczekiwana = {okno_->findChild<QWidget*>(Tekst(klucz_zakladek))};
        for (const OpisElementu& opis : uklad_okna) {
            if (Poziom(opis.rodzaj) > 0 && opis.rodzaj != R::etykieta && opis.rodzaj != R::ramka &&
                opis.rodzaj != R::kolumna && opis.rodzaj != R::akcja_okienka) {
                oczekiwana << Widzet(opis);
            }
        }
        QList<QWidget*> lancuch;
        QWidget* w = oczekiwana.front();
        // The focus chain is a ring that also holds widgets Tab does not stop at, so only the
        // expected ones are collected. The walk ends back at the tab widget, or at 100 collected
        // if the ring never returns there.
        do {
            if (oczekiwana.contains(w)) {
                lancuch << w;
            }
            w = w->nextInFocusChain();
        } while (w != oczekiwana.front() && lancuch.size() < 100);
        // An entry whose widget was not found is null in the list; tested first, it is told apart
        // from a wrong order.
        QVERIFY(!oczekiwana.contains(nullptr));
        QCOMPARE(lancuch, oczekiwana);
    }
};

QTEST_MAIN(TabelaOkna)
#include "tabela_test.moc"
