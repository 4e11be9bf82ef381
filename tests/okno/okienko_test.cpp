// A pane past its bound drops its oldest lines first, whole, and says so in one first line; a pane's
// font is fixed-pitch whatever family was asked for.
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <string>

#include "teksty/teksty.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/tekst_qt.hpp"
#include "ui/okno/widok_linii.hpp"

using namespace ligomat;

class OkienkoZGranica : public QObject {
    Q_OBJECT

private slots:
    // Draws of a few lines each into a pane that holds about four of them: after every draw the pane
    // is within its bound, opens with the one notice, and holds the newest lines whole and in order.
    void najstarszeLinieOdchodzaPierwsze() {
        WidokLinii pole;
        constexpr qsizetype granica = 400;
        OkienkoTekstowe okienko(pole, granica);
        const QString uwaga = Tekst(teksty::nk_091);
        int numer = 0;
        bool bylo_przyciete = false;
        for (int losowanie = 0; losowanie < 30; ++losowanie) {
            for (int i = 0; i < 5; ++i) {
                okienko.Dopisz("linia " + std::to_string(++numer));
            }
            okienko.Wyslij();
            const qsizetype znakow = pole.Linie().Znakow();
            QVERIFY(znakow <= granica);
            const QStringList linie = pole.Tekst().split(QChar(u'\n'));
            const bool przyciete = linie.front() == uwaga;
            QVERIFY(przyciete || !bylo_przyciete);  // the notice, once there, stays first
            bylo_przyciete = przyciete;
            QCOMPARE(linie.count(uwaga), przyciete ? 1 : 0);
            // Only as many lines go as the bound asks: one more would have fitted.
            QVERIFY(!przyciete || znakow + 10 > granica);
            const int pierwszy = przyciete ? linie[1].mid(6).toInt() : 1;
            for (int i = przyciete ? 1 : 0; i < linie.size(); ++i) {
                QCOMPARE(linie[i], QStringLiteral("linia %1").arg(pierwszy + i - (przyciete ? 1 : 0)));
            }
            QCOMPARE(linie.back(), QStringLiteral("linia %1").arg(numer));
        }
        QVERIFY(bylo_przyciete);
        QVERIFY(pole.Tekst().startsWith(uwaga + QChar(u'\n')));
    }

    // Under the bound nothing goes; one text over it keeps its last line.
    void granicaNieruszanaIJednaDlugaLinia() {
        WidokLinii pole;
        OkienkoTekstowe okienko(pole, 200);
        okienko.Dopisz("");
        okienko.Dopisz("pierwsza");
        okienko.Wyslij();
        QCOMPARE(pole.Tekst(), QStringLiteral("\npierwsza"));
        okienko.Dopisz(std::string(300, 'x'));
        okienko.Wyslij();
        QCOMPARE(pole.Tekst(), Tekst(teksty::nk_091) + QChar(u'\n') + QString(300, u'x'));
    }

    // The family asked for, when the font that stands in for it is fixed-pitch; else another font
    // that is, at the size asked for. Run also where neither Courier New nor the system's fixed font
    // is fixed-pitch (the test's second run), as under Wine.
    void czcionkaStala_data() {
        QTest::addColumn<QString>("rodzina");
        QTest::newRow("tabela okna") << Tekst(czcionka_okienek.rodzina);
        QTest::newRow("brak rodziny") << QStringLiteral("Ligomat Brak Takiej Czcionki");
        QTest::newRow("proporcjonalna") << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        QTest::newRow("stala") << QStringLiteral("Liberation Mono");
    }

    void czcionkaStala() {
        QFETCH(QString, rodzina);
        const std::string nazwa = rodzina.toStdString();
        const QFont czcionka = CzcionkaOkienka({nazwa, 7});
        QVERIFY2(QFontInfo(czcionka).fixedPitch(), qPrintable(QFontInfo(czcionka).family()));
        QVERIFY2(CzyStalaSzerokosc(czcionka), qPrintable(QFontInfo(czcionka).family()));
        QCOMPARE(czcionka.pointSize(), 7);
        const QFont zadana(rodzina, 7);
        if (QFontInfo(zadana).fixedPitch() && CzyStalaSzerokosc(zadana)) {
            QCOMPARE(czcionka.family(), rodzina);
        }
        WidokLinii pole;
        pole.setFont(czcionka);
        QVERIFY(QFontInfo(pole.font()).fixedPitch());
    }
};

QTEST_MAIN(OkienkoZGranica)
#include "okienko_test.moc"
