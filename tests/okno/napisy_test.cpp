// Every text the window shows fits its element, whole: each entry of the window table with a text
// (tab, frame title, label, check box, radio button, button), at the window's natural and smallest
// size, as built, when its labels take their font from a style sheet once polished, and when the
// system's font grows while the window is open.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "tests/okno/pomoc_okna.hpp"
#include "ui/kontroler/opis_okna.hpp"
#include "ui/okno/okno.hpp"

using namespace ligomat;
using namespace ligomat::testy;

namespace {

using R = RodzajElementu;

// The width the element gives its text, and the width the text takes in the element's font.
struct Miejsce {
    int dostepne = 0;
    int potrzebne = 0;
};

// The needed width is measured as one line in the widget's present font, so call this only after
// font and layout changes have settled. A widget that is neither a label nor a group box must be a
// QAbstractButton, since the last cast is used without a check.
Miejsce MiejsceNaTekst(QWidget& w, const QString& tekst) {
    const int potrzebne = w.fontMetrics().horizontalAdvance(tekst);
    if (auto* etykieta = qobject_cast<QLabel*>(&w)) {
        // The margin lies on both sides of the text: a contents rectangle 100 px wide with a
        // margin of 2 leaves 96.
        return {etykieta->contentsRect().width() - 2 * etykieta->margin(), potrzebne};
    }
    if (auto* ramka = qobject_cast<QGroupBox*>(&w)) {
        // QGroupBox keeps initStyleOption() protected, so the fields the title's rectangle depends
        // on are filled in by hand.
        QStyleOptionGroupBox opcje;
        opcje.initFrom(ramka);
        opcje.text = ramka->title();
        opcje.textAlignment = ramka->alignment();
        opcje.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect tytul =
            ramka->style()->subControlRect(QStyle::CC_GroupBox, &opcje, QStyle::SC_GroupBoxLabel, ramka);
        // The style sizes the title to its text; what the frame cuts off is not shown.
        return {tytul.intersected(ramka->rect()).width(), potrzebne};
    }
    auto* przycisk = qobject_cast<QAbstractButton*>(&w);
    QStyleOptionButton opcje;
    opcje.initFrom(przycisk);
    opcje.text = przycisk->text();
    // For check boxes and radio buttons the contents rectangle leaves out the indicator, so the
    // text isn't credited with the room the mark takes.
    const QStyle::SubElement tresc = qobject_cast<QCheckBox*>(przycisk)      ? QStyle::SE_CheckBoxContents
                                     : qobject_cast<QRadioButton*>(przycisk) ? QStyle::SE_RadioButtonContents
                                                                             : QStyle::SE_PushButtonContents;
    return {przycisk->style()->subElementRect(tresc, &opcje, przycisk).width(), potrzebne};
}

Miejsce MiejsceNaTekstZakladki(QTabBar& pasek, int numer) {
    QStyleOptionTab opcje;
    opcje.initFrom(&pasek);
    // initFrom() sets the rectangle to the whole bar, so the tab's own must be put in after it;
    // otherwise each tab would seem to have the full bar's width.
    opcje.rect = pasek.tabRect(numer);
    opcje.text = pasek.tabText(numer);
    opcje.shape = pasek.shape();
    const QRect tekst = pasek.style()->subElementRect(QStyle::SE_TabBarTabText, &opcje, &pasek);
    return {tekst.width(), pasek.fontMetrics().horizontalAdvance(pasek.tabText(numer))};
}

enum class Czcionki { jak_zbudowane, arkusz_etykiet, wieksza_systemowa };
enum class Rozmiar { naturalny, najmniejszy };

}  // namespace

// QTest keeps column values in QVariant, which needs both enums registered as metatypes, at global
// scope and before the test data uses them.
Q_DECLARE_METATYPE(Czcionki)
Q_DECLARE_METATYPE(Rozmiar)

class NapisyOkna : public QObject {
    Q_OBJECT

private:
    WyborPlikuNaNiby wybor_;
    QFont czcionka_aplikacji_;

private slots:
    void initTestCase() { czcionka_aplikacji_ = QApplication::font(); }
    // Runs after each data row, also when a QVERIFY has left the test early. Without it the
    // enlarged font would leak into the next row: 10 pt would become 15, then 22.5.
    void cleanup() { QApplication::setFont(czcionka_aplikacji_); }

    void mieszczaSie_data() {
        QTest::addColumn<Czcionki>("czcionki");
        QTest::addColumn<Rozmiar>("rozmiar");
        const std::pair<const char*, Czcionki> czcionki[] = {{"jak zbudowane", Czcionki::jak_zbudowane},
                                                             {"arkusz etykiet", Czcionki::arkusz_etykiet},
                                                             {"wieksza systemowa", Czcionki::wieksza_systemowa}};
        // Three font cases times two sizes give six rows, each with a window of its own.
        for (const auto& [nazwa, c] : czcionki) {
            QTest::addRow("%s, naturalny", nazwa) << c << Rozmiar::naturalny;
            QTest::addRow("%s, najmniejszy", nazwa) << c << Rozmiar::najmniejszy;
        }
    }

    void mieszczaSie() {
        QFETCH(Czcionki, czcionki);
        QFETCH(Rozmiar, rozmiar);
        OknoLigomatu okno(Ustawienia{}, wybor_);
        const qreal punkty = QApplication::font().pointSizeF();
        if (czcionki == Czcionki::arkusz_etykiet) {
            // Set before show(), so the labels are already built when the sheet enlarges their
            // font, for example from 10 to 15 pt.
            okno.setStyleSheet(QStringLiteral("QLabel { font-size: %1pt; }").arg(punkty * 1.5));
        }
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Changed only once the window is exposed, so a finished layout has to adapt to the larger
        // font.
        if (czcionki == Czcionki::wieksza_systemowa) {
            QFont wieksza = czcionka_aplikacji_;
            wieksza.setPointSizeF(punkty * 1.5);
            QApplication::setFont(wieksza);
        }
        // Lets the pending font and layout events through first, so that the size hints read next
        // belong to the new font.
        QCoreApplication::processEvents();
        okno.resize(rozmiar == Rozmiar::naturalny ? okno.sizeHint() : okno.minimumSizeHint());

        const ElementyOkna& e = okno.Elementy();
        // Starts at -1 because it is raised before use: the first tab entry selects tab 0. Tab
        // entries must therefore stand in the tab widget's order, each ahead of the elements on
        // its page, or those would fail the visibility check.
        int zakladka = -1;
        int sprawdzone = 0;
        for (std::size_t i = 0; i < uklad_okna.size(); ++i) {
            const OpisElementu& opis = uklad_okna[i];
            const QString tekst = Tekst(TekstElementu(opis));
            Miejsce miejsce;
            if (opis.rodzaj == R::zakladka) {
                e.zakladki->setCurrentIndex(++zakladka);
                QCoreApplication::processEvents();
                miejsce = MiejsceNaTekstZakladki(*e.zakladki->tabBar(), zakladka);
            } else if (opis.rodzaj == R::ramka || opis.rodzaj == R::etykieta || opis.rodzaj == R::pole_wyboru ||
                       opis.rodzaj == R::przycisk_wyboru || opis.rodzaj == R::przycisk ||
                       opis.rodzaj == R::przycisk_pliku) {
                // The built objects are matched to the table by index, so both must keep the same
                // order.
                auto* w = qobject_cast<QWidget*>(e.obiekty[i]);
                QVERIFY2(w != nullptr && w->isVisible(), qPrintable(tekst));
                miejsce = MiejsceNaTekst(*w, tekst);
            } else {
                continue;  // no text of its own on the screen
            }
            ++sprawdzone;
            // An exact fit passes: 80 px of text in 80 px is whole, 81 is not.
            QVERIFY2(miejsce.potrzebne <= miejsce.dostepne, qPrintable(QStringLiteral("\"%1\": %2 px tekstu w %3 px")
                                                                           .arg(tekst)
                                                                           .arg(miejsce.potrzebne)
                                                                           .arg(miejsce.dostepne)));
        }
        // Keeps the test from passing with little or nothing measured, should the table shrink or
        // its kinds stop matching the branches above.
        QVERIFY(sprawdzone > 40);
    }
};

QTEST_MAIN(NapisyOkna)
#include "napisy_test.moc"
