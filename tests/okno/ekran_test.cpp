// The window on the screen the run configures (its size, a panel, a scale factor): it starts at its
// natural size where the screen has room and within the free area where it has not, and at that
// size and at its smallest every control of every tab is whole, inside the window and apart from
// the others, while the results pane keeps showing lines.
#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "tests/okno/pomoc_okna.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/okno/okno.hpp"
#include "ui/okno/rozmiar_okna.hpp"
#include "ui/okno/widok_linii.hpp"

using namespace ligomat;
using namespace ligomat::testy;

namespace {

// The elements a user reads or operates; frames and pages only hold them.
QList<QWidget*> Kontrolki(const QWidget& strona) {
    QList<QWidget*> kontrolki;
    for (QWidget* w : strona.findChildren<QWidget*>()) {
        const bool kontrolka = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QAbstractButton*>(w) || qobject_cast<WidokLinii*>(w);
        if (kontrolka && w->isVisibleTo(&strona)) {
            kontrolki << w;
        }
    }
    return kontrolki;
}

QString Nazwa(const QWidget* w) {
    if (!w->objectName().isEmpty()) {
        return w->objectName();
    }
    if (auto* etykieta = qobject_cast<const QLabel*>(w)) {
        return etykieta->text();
    }
    if (auto* przycisk = qobject_cast<const QAbstractButton*>(w)) {
        return przycisk->text();
    }
    return QString::fromLatin1(w->metaObject()->className());
}

// Whole: not smaller than it needs (texts of labels and buttons uncut, inputs at their width in
// characters), and not clipped by any of its parents up to the window.
void SprawdzCale(const QWidget& okno, QWidget* w) {
    const QSize potrzebny =
        (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) ? w->sizeHint() : w->minimumSizeHint();
    QVERIFY2(w->width() >= potrzebny.width() && w->height() >= potrzebny.height(), qPrintable(Nazwa(w)));
    QRect prostokat = w->rect();
    for (const QWidget* element = w; element != &okno; element = element->parentWidget()) {
        prostokat.translate(element->pos());
        QVERIFY2(element->parentWidget()->rect().contains(prostokat), qPrintable(Nazwa(w)));
    }
}

}  // namespace

class EkranOkna : public QObject {
    Q_OBJECT

private:
    WyborPlikuNaNiby wybor_;

    // Every tab in turn at the window's present size.
    void SprawdzZakladki(OknoLigomatu& okno) {
        QTabWidget* zakladki = okno.Elementy().zakladki;
        for (int i = 0; i < zakladki->count(); ++i) {
            zakladki->setCurrentIndex(i);
            QCoreApplication::processEvents();
            const QList<QWidget*> kontrolki = Kontrolki(*zakladki->widget(i));
            QVERIFY(kontrolki.size() >= 4);
            for (int a = 0; a < kontrolki.size(); ++a) {
                SprawdzCale(okno, kontrolki[a]);
                const QRect pierwszy(kontrolki[a]->mapTo(&okno, QPoint()), kontrolki[a]->size());
                for (int b = a + 1; b < kontrolki.size(); ++b) {
                    const QRect drugi(kontrolki[b]->mapTo(&okno, QPoint()), kontrolki[b]->size());
                    QVERIFY2(!pierwszy.intersects(drugi),
                             qPrintable(Nazwa(kontrolki[a]) + QStringLiteral(" / ") + Nazwa(kontrolki[b])));
                }
            }
        }
        // The results pane gives up height but still shows several lines, and scrolls for the rest.
        WidokLinii* wyniki = okno.Elementy().Okienko(klucz::okienko_wynikow);
        zakladki->setCurrentIndex(1);
        wyniki->Wyczysc();
        wyniki->Dopisz(Linie(std::vector<QString>(200, QString(150, QChar(u'W')))));
        QCoreApplication::processEvents();
        QVERIFY(wyniki->viewport()->height() >= 5 * QFontMetricsF(wyniki->font()).lineSpacing());
        QVERIFY(wyniki->verticalScrollBar()->maximum() > 0);
        QVERIFY(wyniki->horizontalScrollBar()->maximum() > 0);
    }

private slots:
    // The natural size where it fits with the frame's room; else the free area less that room; never
    // below the smallest size, even on a screen smaller than that.
    void rozmiarPoczatkowy_data() {
        QTest::addColumn<QSize>("naturalny");
        QTest::addColumn<QSize>("najmniejszy");
        QTest::addColumn<QSize>("dostepny");
        QTest::addColumn<QSize>("oczekiwany");
        QTest::newRow("miesci sie") << QSize(788, 787) << QSize(788, 559) << QSize(1280, 1024) << QSize(788, 787);
        QTest::newRow("na styk") << QSize(788, 787) << QSize(788, 559) << QSize(804, 835) << QSize(788, 787);
        QTest::newRow("za niski") << QSize(788, 787) << QSize(788, 559) << QSize(1366, 736) << QSize(788, 688);
        QTest::newRow("za waski") << QSize(1000, 600) << QSize(500, 400) << QSize(800, 1000) << QSize(784, 600);
        QTest::newRow("mniejszy od najmniejszego")
            << QSize(788, 787) << QSize(788, 559) << QSize(640, 480) << QSize(788, 559);
    }

    void rozmiarPoczatkowy() {
        QFETCH(QSize, naturalny);
        QFETCH(QSize, najmniejszy);
        QFETCH(QSize, dostepny);
        QFETCH(QSize, oczekiwany);
        QCOMPARE(RozmiarPoczatkowy(naturalny, najmniejszy, dostepny), oczekiwany);
    }

    void start() {
        QScreen* ekran = QGuiApplication::primaryScreen();
        // A panel along the bottom edge, given in the screen's own pixels.
        const int panel =
            static_cast<int>(std::ceil(qEnvironmentVariableIntValue("LIGOMAT_PANEL") / ekran->devicePixelRatio()));
        const QRect dostepny = ekran->availableGeometry().adjusted(0, 0, 0, -panel);
        const QString oczekiwany = qEnvironmentVariable("LIGOMAT_START");
        QVERIFY(oczekiwany == QStringLiteral("naturalny") || oczekiwany == QStringLiteral("zmniejszony"));

        OknoLigomatu okno(Ustawienia{}, wybor_);
        DopasujDoEkranu(okno, dostepny);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));

        const QSize naturalny = okno.sizeHint();
        if (oczekiwany == QStringLiteral("naturalny")) {
            QCOMPARE(okno.size(), naturalny);
        } else {
            QVERIFY(okno.height() < naturalny.height());
            QVERIFY(okno.width() <= naturalny.width());
        }
        // The window and the frame the window manager adds stay on the free area.
        QVERIFY(dostepny.contains(QRect(okno.pos(), okno.size() + zapas_na_ramke)));
        SprawdzZakladki(okno);
        if (QTest::currentTestFailed()) {
            return;
        }

        // The user may shrink it further, down to the size at which no control is cut off yet.
        const QSize najmniejszy = okno.minimumSizeHint();
        QVERIFY(najmniejszy.height() < okno.height() || oczekiwany == QStringLiteral("naturalny"));
        okno.resize(najmniejszy);
        SprawdzZakladki(okno);
    }
};

QTEST_MAIN(EkranOkna)
#include "ekran_test.moc"
