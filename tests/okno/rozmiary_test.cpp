// Sizes in characters and lines turned into pixels: fixed labels, inputs, radio buttons, and panes
// that show their whole count of characters and lines even with both scroll bars up; the panes' font.
// (How the window starts on screens of several sizes is ekran_test.cpp.)
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "tests/okno/pomoc_okna.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/okno.hpp"
#include "ui/okno/widok_linii.hpp"

using namespace ligomat;
using namespace ligomat::testy;

namespace {

// `znaki` advances of "0" in the element's font, rounded up once.
int Szerokosc(const QWidget& w, int znaki) {
    return static_cast<int>(std::ceil(znaki * QFontMetricsF(w.font()).horizontalAdvance(QChar(u'0'))));
}

}  // namespace

class RozmiaryOkna : public QObject {
    Q_OBJECT

private:
    WyborPlikuNaNiby wybor_;
    std::unique_ptr<OknoLigomatu> okno_;

private slots:
    void init() {
        okno_ = std::make_unique<OknoLigomatu>(Ustawienia{}, wybor_);
        okno_->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno_.get()));
    }
    void cleanup() { okno_.reset(); }

    // Row labels a width in characters wide, not sized to their text, unless their text is wider
    // still (napisy_test.cpp: in a larger font).
    void etykietyStalejSzerokosci() {
        auto* zakladki = okno_->findChild<QTabWidget*>();
        const std::pair<const char*, int> etykiety[] = {
            {"wybierz plik", 15}, {"polskie", 12}, {"europejskie", 12}, {"amerykańskie", 12}};
        for (const auto& [tekst, znaki] : etykiety) {
            QLabel* etykieta = ElementOTekscie<QLabel>(*okno_, U(tekst));
            QVERIFY(etykieta != nullptr);
            // Laid out once its tab shows.
            for (int i = 0; i < zakladki->count(); ++i) {
                if (zakladki->widget(i)->isAncestorOf(etykieta)) {
                    zakladki->setCurrentIndex(i);
                }
            }
            QCoreApplication::processEvents();
            QCOMPARE(etykieta->width(), std::max(Szerokosc(*etykieta, znaki), etykieta->QLabel::sizeHint().width()));
        }
    }

    // Inputs are as wide as their count of characters at least, and no wider at their natural size
    // than those characters plus frame and margins; the path input grows with the window.
    void szerokosciWejsc_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<int>("znaki");
        QTest::newRow("sciezka") << U("-WYBOR_PLIKU_Z_NAZWAMI-") << 60;
        QTest::newRow("rundy") << U("-LICZBA_RUND-") << 5;
        QTest::newRow("naprzemienni") << U("-NAPRZEMIENNI-") << 5;
        QTest::newRow("start") << U("-START_W_DOMU-") << 20;
        QTest::newRow("pary") << U("-PARY_DERBOWE-") << 20;
        QTest::newRow("inne") << U("-INNY_KOD-WARTOSC-") << 16;
    }

    void szerokosciWejsc() {
        QFETCH(QString, klucz);
        QFETCH(int, znaki);
        auto* wejscie = okno_->findChild<QLineEdit*>(klucz);
        const int tresc = Szerokosc(*wejscie, znaki);
        QVERIFY(wejscie->minimumSizeHint().width() >= tresc);
        QVERIFY(wejscie->sizeHint().width() <= tresc + 24);
        QVERIFY(wejscie->width() >= tresc);
    }

    void szerokosciPrzyciskowKodowania() {
        for (QRadioButton* przycisk : okno_->findChildren<QRadioButton*>()) {
            if (przycisk->objectName().startsWith(U("KOD-"))) {
                const int wskaznik = przycisk->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                     przycisk->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
                QVERIFY2(przycisk->width() >= Szerokosc(*przycisk, 12) + wskaznik, qPrintable(przycisk->objectName()));
            }
        }
    }

    // A pane at its natural size shows `znaki` x `linie` even with both scroll bars up.
    void okienka_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<int>("znaki");
        QTest::addColumn<int>("linie");
        QTest::newRow("druzyny") << U("-MALE-OKIENKO_NOTATNIKA-") << 30 << 22;
        QTest::newRow("wyniki") << U("-DUZE-OKIENKO_NOTATNIKA-") << 90 << 22;
    }

    void okienka() {
        QFETCH(QString, klucz);
        QFETCH(int, znaki);
        QFETCH(int, linie);
        auto* okienko = okno_->findChild<WidokLinii*>(klucz);
        QVERIFY(okienko != nullptr);
        QCOMPARE(okienko->font().pointSizeF(), 8.0);
        QVERIFY(CzyStalaSzerokosc(okienko->font()));
        if (CzyStalaSzerokosc(QFont(U("Courier New"), 8))) {
            QCOMPARE(okienko->font().family(), U("Courier New"));
        }

        WidokLinii probne;
        probne.setFont(CzcionkaOkienka());
        QCOMPARE(okienko->sizeHint(), RozmiarWZnakach(probne, znaki, linie));
        probne.resize(RozmiarWZnakach(probne, znaki, linie));
        probne.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probne));
        // Both scroll bars up: a long line (not wrapped) and many lines. The viewport still holds the
        // count.
        std::vector<QString> tekst(static_cast<std::size_t>(linie) * 4, QString(znaki, QChar(u'W')));
        tekst[0] = QString(znaki * 4, QChar(u'W'));
        probne.Dopisz(Linie(tekst));
        QCoreApplication::processEvents();
        QTRY_VERIFY(probne.horizontalScrollBar()->isVisible());
        QTRY_VERIFY(probne.verticalScrollBar()->isVisible());
        const QFontMetricsF miary(probne.font());
        const qreal margines = 2 * WidokLinii::margines;
        QVERIFY(probne.viewport()->width() - margines >= znaki * miary.horizontalAdvance(QChar(u'W')));
        QVERIFY(probne.viewport()->height() - margines >= linie * miary.lineSpacing());
    }
};

QTEST_MAIN(RozmiaryOkna)
#include "rozmiary_test.moc"
