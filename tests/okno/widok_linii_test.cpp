// The pane of lines as a user and a screen reader meet it: its lines as a text, selection by keyboard
// and mouse, copying, the context menu, scrolling, Tab, and the accessible text.
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "teksty/teksty.hpp"
#include "tests/okno/pomoc_okna.hpp"
#include "ui/okno/linie_widoku.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/widok_linii.hpp"

using namespace ligomat;
using namespace ligomat::testy;

namespace {

const std::vector<QString>& Przyklad() {
    static const std::vector<QString> linie = {U("Łódź Bałuty"), U("Orzeł Wąchock"), QString(), U("Start Łomża")};
    return linie;
}

// A pane shown at `znaki` x `linie` holding `tresc`, with the keyboard focus.
struct Pokazany {
    WidokLinii pole;
    Pokazany(std::vector<QString> tresc, int znaki = 30, int linie = 5) {
        pole.setFont(CzcionkaOkienka());
        pole.resize(RozmiarWZnakach(pole, znaki, linie));
        pole.Dopisz(Linie(tresc));
        pole.show();
        pole.activateWindow();
        pole.setFocus();
    }
};

// One key with its modifiers, as a table row spells it.
struct Klawisz {
    Qt::Key klawisz;
    Qt::KeyboardModifiers zmiana = Qt::NoModifier;
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<Klawisz>)

class WidokLiniiTest : public QObject {
    Q_OBJECT

private slots:
    // Lines appended and dropped at random, each time against the same text kept as a plain list:
    // the count of characters, the longest line, the whole text, and every offset there and back.
    void linieJakLista() {
        std::mt19937 los(7);
        LinieWidoku linie;
        std::vector<QString> wzor;
        std::int64_t dopisane = 0;
        const QString litery = U("aąbcćeęłńóśźż漢 ");
        for (int krok = 0; krok < 300; ++krok) {
            if (los() % 3 != 0 || wzor.size() < 2) {
                std::vector<QString> nowe(los() % 6);
                for (QString& linia : nowe) {
                    for (unsigned i = los() % 40; i > 0; --i) {
                        linia += litery[static_cast<qsizetype>(los() % static_cast<unsigned>(litery.size()))];
                    }
                }
                wzor.insert(wzor.end(), nowe.begin(), nowe.end());
                if (!nowe.empty()) {
                    linie.Dopisz(Linie(nowe));
                    dopisane += static_cast<std::int64_t>(nowe.size());
                }
            } else {
                const auto ile = static_cast<qsizetype>(los() % wzor.size());
                const QString pierwsza(static_cast<qsizetype>(los() % 50), QChar(u'u'));
                wzor.erase(wzor.begin(), wzor.begin() + ile);
                wzor.insert(wzor.begin(), pierwsza);
                linie.ZastapPoczatek(ile, pierwsza);
            }
            QStringList lista(wzor.begin(), wzor.end());
            const QString calosc = lista.join(QChar(u'\n'));
            QCOMPARE(linie.Liczba(), static_cast<qsizetype>(wzor.size()));
            QCOMPARE(linie.Calosc(), calosc);
            QCOMPARE(linie.Znakow(), wzor.empty() ? 0 : calosc.size() + 1);
            qsizetype najdluzsza = 0;
            for (const QString& linia : wzor) {
                najdluzsza = std::max(najdluzsza, linia.size());
            }
            QCOMPARE(linie.Najdluzsza(), najdluzsza);
            QCOMPARE(linie.Dopisane(), dopisane);
            for (int proba = 0; proba < 5 && !calosc.isEmpty(); ++proba) {
                auto a = static_cast<qsizetype>(los() % static_cast<unsigned>(calosc.size() + 1));
                auto b = static_cast<qsizetype>(los() % static_cast<unsigned>(calosc.size() + 1));
                if (b < a) {
                    std::swap(a, b);
                }
                QCOMPARE(linie.Przesuniecie(linie.Pozycja(a)), a);
                QCOMPARE(linie.Tekst(linie.Pozycja(a), linie.Pozycja(b)), calosc.mid(a, b - a));
            }
        }
    }

    // Keys move the cursor and, with Shift, the selection's end; each row starts at the pane's start.
    void zaznaczenieKlawiatura_data() {
        QTest::addColumn<std::vector<Klawisz>>("klawisze");
        QTest::addColumn<QString>("zaznaczone");
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers ctrl_shift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("shift+prawo x3") << std::vector<Klawisz>(3, {Qt::Key_Right, shift}) << U("Łód");
        QTest::newRow("shift+end") << std::vector<Klawisz>{{Qt::Key_End, shift}} << U("Łódź Bałuty");
        QTest::newRow("shift+dol x2") << std::vector<Klawisz>(2, {Qt::Key_Down, shift})
                                      << U("Łódź Bałuty\nOrzeł Wąchock\n");
        QTest::newRow("prawo, shift+end")
            << std::vector<Klawisz>{{Qt::Key_Right}, {Qt::Key_End, shift}} << U("ódź Bałuty");
        QTest::newRow("end, shift+home") << std::vector<Klawisz>{{Qt::Key_End}, {Qt::Key_Home, shift}}
                                         << U("Łódź Bałuty");
        QTest::newRow("przez koniec linii")
            << std::vector<Klawisz>{{Qt::Key_End}, {Qt::Key_Right, shift}, {Qt::Key_Right, shift}} << U("\nO");
        QTest::newRow("wstecz przez poczatek linii")
            << std::vector<Klawisz>{{Qt::Key_Down}, {Qt::Key_Right}, {Qt::Key_Left, shift}, {Qt::Key_Left, shift}}
            << U("\nO");
        QTest::newRow("ctrl+shift+end") << std::vector<Klawisz>{{Qt::Key_End, ctrl_shift}}
                                        << QStringList(Przyklad().begin(), Przyklad().end()).join(u'\n');
        QTest::newRow("ctrl+a") << std::vector<Klawisz>{{Qt::Key_Down}, {Qt::Key_A, Qt::ControlModifier}}
                                << QStringList(Przyklad().begin(), Przyklad().end()).join(u'\n');
        QTest::newRow("ruch bez shift zwija")
            << std::vector<Klawisz>{{Qt::Key_Right, shift}, {Qt::Key_Right}} << QString();
        QTest::newRow("pgdn na koniec, shift+pgup")
            << std::vector<Klawisz>{{Qt::Key_PageDown}, {Qt::Key_End}, {Qt::Key_PageUp, shift}}
            << U("\nOrzeł Wąchock\n\nStart Łomża");
    }

    void zaznaczenieKlawiatura() {
        QFETCH(std::vector<Klawisz>, klawisze);
        QFETCH(QString, zaznaczone);
        Pokazany p(Przyklad());
        QSignalSpy kopiowanie(&p.pole, &WidokLinii::KopiowanieDostepne);
        for (const Klawisz& k : klawisze) {
            QTest::keyClick(&p.pole, k.klawisz, k.zmiana);
        }
        QCOMPARE(p.pole.Zaznaczenie(), zaznaczone);
        QCOMPARE(p.pole.CzyZaznaczone(), !zaznaczone.isEmpty());
        // Told once per change: the last report says whether there is something to copy now.
        QVERIFY(zaznaczone.isEmpty() || !kopiowanie.isEmpty());
        if (!kopiowanie.isEmpty()) {
            QCOMPARE(kopiowanie.last().at(0).toBool(), !zaznaczone.isEmpty());
        }
        for (qsizetype i = 1; i < kopiowanie.size(); ++i) {
            QVERIFY(kopiowanie[i].at(0) != kopiowanie[i - 1].at(0));
        }
    }

    // Ctrl+C puts the selection on the clipboard; without one it leaves the clipboard alone.
    void kopiowanie() {
        Pokazany p(Przyklad());
        QClipboard* schowek = QGuiApplication::clipboard();
        schowek->setText(QStringLiteral("poprzedni"));
        QTest::keyClick(&p.pole, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(schowek->text(), QStringLiteral("poprzedni"));
        QTest::keyClick(&p.pole, Qt::Key_Down);
        QTest::keyClick(&p.pole, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&p.pole, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&p.pole, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(schowek->text(), U("Orzeł Wąchock\n\n"));
    }

    // The mouse selects by dragging, extends with Shift and takes a word with a double click. The
    // places are measured on the text itself, so a character wider than "0" (here the ideographs,
    // from whichever font has them) does not shift the selection.
    void zaznaczenieMysza() {
        Pokazany p({U("Łódź Bałuty"), U("漢字漢字 Orzeł Wąchock")}, 40);
        QWidget* widok = p.pole.viewport();
        const QFontMetricsF miary(p.pole.font());
        // Just right of the boundary before character `kolumna`.
        const auto punkt = [&](qsizetype linia, qsizetype kolumna) {
            const qreal x =
                WidokLinii::margines + miary.horizontalAdvance(p.pole.Linie().Linia(linia).left(kolumna).toString());
            return QPointF(x + 1, WidokLinii::margines + (static_cast<qreal>(linia) + 0.5) * miary.lineSpacing())
                .toPoint();
        };
        QTest::mousePress(widok, Qt::LeftButton, {}, punkt(0, 2));
        QTest::mouseMove(widok, punkt(1, 7));
        QTest::mouseRelease(widok, Qt::LeftButton, {}, punkt(1, 7));
        QCOMPARE(p.pole.Zaznaczenie(), U("dź Bałuty\n漢字漢字 Or"));

        QTest::mouseClick(widok, Qt::LeftButton, {}, punkt(0, 5));
        QVERIFY(!p.pole.CzyZaznaczone());
        QTest::mouseClick(widok, Qt::LeftButton, Qt::ShiftModifier, punkt(1, 10));
        QCOMPARE(p.pole.Zaznaczenie(), U("Bałuty\n漢字漢字 Orzeł"));

        QTest::mouseDClick(widok, Qt::LeftButton, {}, punkt(1, 12));
        QCOMPARE(p.pole.Zaznaczenie(), U("Wąchock"));
    }

    // "Kopiuj" (only with a selection) and "Zaznacz wszystko", then the pane's own actions after a
    // separator, in the order added; the entries do what they say.
    void menuKontekstowe() {
        Pokazany p(Przyklad());
        const auto otworz = [&p] {
            QContextMenuEvent klikniecie(QContextMenuEvent::Mouse, QPoint(5, 5),
                                         p.pole.viewport()->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(p.pole.viewport(), &klikniecie);
            return p.pole.findChild<QMenu*>();
        };
        const auto napisy = [](const QMenu* menu) {
            QStringList wynik;
            for (const QAction* akcja : menu->actions()) {
                wynik << (akcja->isSeparator() ? QStringLiteral("-") : akcja->text());
            }
            return wynik;
        };
        QMenu* menu = otworz();
        QVERIFY(menu != nullptr && menu->isVisible());
        QCOMPARE(napisy(menu), (QStringList{Tekst(teksty::no_083), Tekst(teksty::no_084)}));
        QVERIFY(!menu->actions()[0]->isEnabled());
        menu->actions()[1]->trigger();
        menu->close();
        QTest::qWait(0);  // deleted on close
        QCOMPARE(p.pole.Zaznaczenie(), p.pole.Tekst());

        p.pole.addAction(new QAction(QStringLiteral("pierwsza"), &p.pole));
        p.pole.addAction(new QAction(QStringLiteral("druga"), &p.pole));
        menu = otworz();
        QVERIFY(menu != nullptr);
        QCOMPARE(napisy(menu), (QStringList{Tekst(teksty::no_083), Tekst(teksty::no_084), QStringLiteral("-"),
                                            QStringLiteral("pierwsza"), QStringLiteral("druga")}));
        QVERIFY(menu->actions()[0]->isEnabled());
        QGuiApplication::clipboard()->clear();
        menu->actions()[0]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), p.pole.Tekst());
        menu->close();
    }

    // The keyboard scrolls with the cursor, down, up and sideways along a long line; appended lines
    // show their end.
    void przewijanie() {
        std::vector<QString> linie;
        for (int i = 0; i < 100; ++i) {
            linie.push_back(QStringLiteral("linia %1").arg(i));
        }
        linie[50] = QString(200, QChar(u'x'));
        Pokazany p(std::move(linie));
        QScrollBar* pionowy = p.pole.verticalScrollBar();
        QScrollBar* poziomy = p.pole.horizontalScrollBar();
        QCOMPARE(pionowy->value(), 0);
        QTest::keyClick(&p.pole, Qt::Key_PageDown);
        QVERIFY(p.pole.Kursor().linia >= 4);
        QVERIFY(pionowy->value() > 0);
        QVERIFY(pionowy->value() <= p.pole.Kursor().linia);
        QTest::keyClick(&p.pole, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(pionowy->value(), pionowy->maximum());
        QTest::keyClick(&p.pole, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(pionowy->value(), 0);
        for (int i = 0; i < 50; ++i) {
            QTest::keyClick(&p.pole, Qt::Key_Down);
        }
        QCOMPARE(p.pole.Kursor(), (PozycjaWTekscie{50, 0}));
        QVERIFY(pionowy->value() > 40);
        QCOMPARE(poziomy->value(), 0);
        QTest::keyClick(&p.pole, Qt::Key_End);
        QVERIFY(poziomy->value() > 0);
        QVERIFY(p.pole.ProstokatZnaku(p.pole.Kursor()).left() <= p.pole.viewport()->width());
        QTest::keyClick(&p.pole, Qt::Key_Home);
        QCOMPARE(poziomy->value(), 0);

        OkienkoTekstowe okienko(p.pole);
        okienko.Dopisz(std::vector<std::string>(30, "nowa"));
        okienko.Wyslij();
        QCOMPARE(pionowy->value(), pionowy->maximum());
    }

    // A refusal whose long line brings up the horizontal bar still shows its last line whole, above
    // the bar, after it is appended and painted. In a proportional font a line of "W" outgrows its
    // count of "0" advances, so the bar comes up only when the line is measured while painting.
    void ostatniaLiniaNadPaskiem_data() {
        QTest::addColumn<QFont>("czcionka");
        QTest::addColumn<int>("przed");    // lines already in the pane
        QTest::addColumn<char>("znak");    // the long line's character
        QTest::addColumn<int>("dlugosc");  // and its count, in a pane 40 "0" wide
        const QFont stala = CzcionkaOkienka();
        const QFont proporcjonalna = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        QTest::newRow("stala, pusty") << stala << 0 << '0' << 60;
        QTest::newRow("stala, pelny") << stala << 40 << '0' << 60;
        // Within the width in "0" advances: only measuring it shows that the line is wider.
        QTest::newRow("proporcjonalna, pusty") << proporcjonalna << 0 << 'W' << 40;
        QTest::newRow("proporcjonalna, bez przewijania") << proporcjonalna << 4 << 'W' << 40;
        QTest::newRow("proporcjonalna, pelny") << proporcjonalna << 40 << 'W' << 40;
    }

    void ostatniaLiniaNadPaskiem() {
        QFETCH(QFont, czcionka);
        QFETCH(int, przed);
        QFETCH(char, znak);
        QFETCH(int, dlugosc);
        QVERIFY(!CzyStalaSzerokosc(czcionka) || znak == '0');
        WidokLinii pole;
        pole.setFont(czcionka);
        pole.resize(RozmiarWZnakach(pole, 40, 6));
        pole.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pole));
        OkienkoTekstowe okienko(pole);
        for (int i = 0; i < przed; ++i) {
            okienko.Dopisz("linia " + std::to_string(i));
        }
        okienko.Wyslij();
        QTest::qWait(0);
        QVERIFY(!pole.horizontalScrollBar()->isVisible());

        okienko.Dopisz("Nie zapisano pliku wyniki.txt:");
        okienko.Dopisz(std::string(static_cast<std::size_t>(dlugosc), znak));
        okienko.Dopisz(teksty::nk_070);
        okienko.Wyslij();
        QTRY_VERIFY(pole.horizontalScrollBar()->isVisible());
        QTest::qWait(0);
        const QRectF ostatnia = pole.ProstokatZnaku({pole.LiczbaLinii() - 1, 0});
        QVERIFY2(ostatnia.top() >= 0 && ostatnia.bottom() <= pole.viewport()->height(),
                 qPrintable(QStringLiteral("linia %1-%2, widok %3")
                                .arg(ostatnia.top())
                                .arg(ostatnia.bottom())
                                .arg(pole.viewport()->height())));
        const QScrollBar* pasek = pole.horizontalScrollBar();
        QVERIFY(pole.viewport()->geometry().bottom() < pasek->mapTo(&pole, QPoint(0, 0)).y());
    }

    // Lines dropped from the top keep a selection on its text; one end whose text went moves to the
    // start of what remains, and a selection whose text went entirely is gone.
    void zaznaczeniePoPrzycieciu() {
        Pokazany p(Przyklad());
        QSignalSpy kopiowanie(&p.pole, &WidokLinii::KopiowanieDostepne);
        p.pole.Zaznacz({1, 0}, {1, 5});
        p.pole.ZastapPoczatek(1, QStringLiteral("uwaga"));
        QCOMPARE(p.pole.Zaznaczenie(), U("Orzeł"));
        QCOMPARE(p.pole.Tekst(), U("uwaga\nOrzeł Wąchock\n\nStart Łomża"));
        p.pole.Zaznacz({0, 2}, {1, 3});
        p.pole.ZastapPoczatek(1, QStringLiteral("uwaga"));
        QCOMPARE(p.pole.Zaznaczenie(), U("Orz"));
        p.pole.Zaznacz({1, 0}, {2, 0});
        p.pole.ZastapPoczatek(3, QStringLiteral("uwaga"));
        QVERIFY(!p.pole.CzyZaznaczone());
        QCOMPARE(p.pole.Kursor(), (PozycjaWTekscie{1, 0}));
        QCOMPARE(p.pole.Tekst(), U("uwaga\nStart Łomża"));
        QCOMPARE(kopiowanie.size(), 2);
        QCOMPARE(kopiowanie.last().at(0).toBool(), false);
    }

    // The lines appended count on past a dropped top, not the line put in its place, and start again
    // from none when the lines are emptied.
    void dopisaneLinie() {
        LinieWidoku linie;
        linie.ZastapPoczatek(0, U("uwaga"));
        QCOMPARE(linie.Dopisane(), std::int64_t{0});
        linie.Dopisz(U("a\nb\nc"));
        QCOMPARE(linie.Dopisane(), std::int64_t{3});
        linie.ZastapPoczatek(3, U("uwaga"));
        linie.Dopisz(U("d"));
        QCOMPARE(linie.Calosc(), U("uwaga\nc\nd"));
        QCOMPARE(linie.Dopisane(), std::int64_t{4});
        linie.Wyczysc();
        QCOMPARE(linie.Dopisane(), std::int64_t{0});
        linie.Dopisz(U(""));
        QCOMPARE(linie.Dopisane(), std::int64_t{1});
    }

    // Tab reaches the pane and moves on from it.
    void tabPrzechodzi() {
        QWidget okno;
        auto* uklad = new QVBoxLayout(&okno);
        auto* przed = new QLineEdit;
        auto* pole = new WidokLinii;
        auto* po = new QLineEdit;
        uklad->addWidget(przed);
        uklad->addWidget(pole);
        uklad->addWidget(po);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        przed->setFocus();
        QTest::keyClick(przed, Qt::Key_Tab);
        QVERIFY(pole->hasFocus());
        QTest::keyClick(pole, Qt::Key_Tab);
        QVERIFY(po->hasFocus());
        QTest::keyClick(po, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(pole->hasFocus());
    }

    // A screen reader reads the pane as read-only text: its name, the whole text by offsets, the
    // selection both ways, the cursor, and the boxes of characters.
    void dostepnosc() {
        Pokazany p(Przyklad());
        p.pole.setAccessibleName(QStringLiteral("Wyniki"));
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(&p.pole);
        QVERIFY(dostep != nullptr);
        QCOMPARE(dostep->role(), QAccessible::EditableText);
        QVERIFY(dostep->state().readOnly);
        QVERIFY(dostep->state().multiLine);
        QCOMPARE(dostep->text(QAccessible::Name), QStringLiteral("Wyniki"));
        QCOMPARE(dostep->text(QAccessible::Value), p.pole.Tekst());
        QAccessibleTextInterface* tekst = dostep->textInterface();
        QVERIFY(tekst != nullptr);
        const QString calosc = p.pole.Tekst();
        QCOMPARE(tekst->characterCount(), calosc.size());
        QCOMPARE(tekst->text(0, tekst->characterCount()), calosc);
        const int orzel = static_cast<int>(calosc.indexOf(U("Orzeł")));
        QCOMPARE(tekst->text(orzel, orzel + 5), U("Orzeł"));
        int od = -1, do_ = -1;
        QCOMPARE(tekst->textAtOffset(orzel + 1, QAccessible::LineBoundary, &od, &do_).trimmed(), U("Orzeł Wąchock"));

        tekst->setSelection(0, orzel, orzel + 5);
        QCOMPARE(p.pole.Zaznaczenie(), U("Orzeł"));
        QCOMPARE(tekst->selectionCount(), 1);
        QTest::keyClick(&p.pole, Qt::Key_End, Qt::ShiftModifier);
        tekst->selection(0, &od, &do_);
        QCOMPARE(calosc.mid(od, do_ - od), U("Orzeł Wąchock"));
        QCOMPARE(tekst->cursorPosition(), do_);
        tekst->removeSelection(0);
        QCOMPARE(tekst->selectionCount(), 0);

        // The box of a character is where the pane paints it, and the point inside it finds it again.
        const QRect pudelko = tekst->characterRect(orzel + 2);
        QVERIFY(pudelko.width() > 0 && pudelko.height() > 0);
        QCOMPARE(tekst->offsetAtPoint(pudelko.topLeft() + QPoint(1, pudelko.height() / 2)), orzel + 2);
    }
};

QTEST_MAIN(WidokLiniiTest)
#include "widok_linii_test.moc"
