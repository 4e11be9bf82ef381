// Printing the results pane: a PDF of a wide 32-team table and a long matchday list keeps every line
// whole and every Polish letter, and "Drukuj…" in the pane's menu and Ctrl+P on the pane hand over
// the selection or the whole text in the pane's font.
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "engine/generator.hpp"
#include "engine/losowanie_sezonu.hpp"
#include "reports/raporty.hpp"
#include "tests/okno/pomoc_okna.hpp"
#include "tests/zbior_linii.hpp"
#include "texts/teksty.hpp"
#include "ui/okno/drukowanie.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/program.hpp"

using namespace ligomat;
using namespace ligomat::testy;

namespace {

// Blanks in runs count as one: pdftotext spaces columns by their position on the page.
QString BezOdstepow(const QString& linia) {
    return linia.simplified();
}

// 32 teams, every Polish letter among them.
ListaDruzyn TrzydziesciDwieDruzyny() {
    const char* nazwy[] = {"Łódź Bałuty",   "Śląsk Żory",     "Pogoń Ełk",       "Źródło Końskie",   "Wisła Ćmielów",
                           "Żuraw Gąbin",   "Ósemka Łęczna",  "Dąb Oświęcim",    "Sokół Nisko",      "Orzeł Wąchock",
                           "Ruch Zgierz",   "Unia Kęty",      "Warta Śrem",      "Czarni Żagań",     "Olimpia Zambrów",
                           "Stal Gorzów",   "Błękitni Gąbin", "Lechia Tomaszów", "Motor Lubawa",     "Polonia Środa",
                           "Start Łomża",   "Znicz Pruszków", "Hetman Zamość",   "Garbarnia Kraków", "Tur Turek",
                           "Wda Świecie",   "Sparta Łęknica", "Iskra Pszczyna",  "Górnik Łęczna",    "Broń Radom",
                           "Gwarek Zabrze", "Jeziorak Iława"};
    ListaDruzyn lista;
    for (const char* nazwa : nazwy) {
        lista.nazwa.emplace_back(nazwa);
    }
    return lista;
}

// The lines a draw of 32 teams shows with the given reports on.
QStringList Raport(const WlaczoneRaporty& wlaczone) {
    const ListaDruzyn druzyny = TrzydziesciDwieDruzyny();
    GeneratorStaly generator(5);
    const WynikLosowania wynik = LosujSezon(druzyny, "Liga", 2, false, Wymagania{}, generator);
    ZbiorLinii linie;
    WypiszRaporty(DaneRaportu{druzyny, "Liga", 2, wynik.sezon.rzeczywista_kolejka},
                  UstawieniaWyjscia{0, 0, "utf-8", QDir::tempPath().toStdString()}, wlaczone, linie);
    return ListaLinii(linie.linie);
}

class DrukowanieNaNiby final : public Drukowanie {
public:
    void Drukuj(QWidget& /*rodzic*/, const QString& tekst, const QFont& czcionka) override {
        teksty << tekst;
        czcionki << czcionka;
    }
    QStringList teksty;
    QList<QFont> czcionki;
};

}  // namespace

class DrukowanieWynikow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

private slots:
    void pdf_data() {
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<int>("najmniej_stron");
        QTest::newRow("tabela kolejek") << Raport(WlaczoneRaporty{0, 0, 1}) << 1;
        QTest::newRow("lista wg kolejek") << Raport(WlaczoneRaporty{1, 0, 0}) << 3;
    }

    // What pdftotext reads back is the printed text line by line, in order, none of it cut.
    void pdf() {
        QFETCH(QStringList, linie);
        QFETCH(int, najmniej_stron);
        const QString plik = folder_.filePath(QStringLiteral("wydruk.pdf"));
        QPrinter drukarka(QPrinter::HighResolution);
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(plik);
        QVERIFY(DrukujTekst(linie.join(QChar(u'\n')), CzcionkaOkienka(), drukarka));

        QProcess pdftotext;
        pdftotext.start(QStringLiteral(LIGOMAT_PDFTOTEXT), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                            QStringLiteral("UTF-8"), plik, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString odczytany = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY(odczytany.count(QChar(u'\f')) >= najmniej_stron);

        QStringList wydrukowane;
        for (const QString& linia : odczytany.split(QRegularExpression(QStringLiteral("[\n\f]")))) {
            if (!linia.trimmed().isEmpty()) {
                wydrukowane << BezOdstepow(linia);
            }
        }
        QStringList oczekiwane;
        for (const QString& linia : linie) {
            if (!linia.trimmed().isEmpty()) {
                oczekiwane << BezOdstepow(linia);
            }
        }
        QCOMPARE(wydrukowane, oczekiwane);
    }

    // The menu entry and the key print the selection when there is one, else everything, in the
    // pane's font; Ctrl+P elsewhere in the window prints nothing.
    void menuIKlawisz() {
        const QString poprzedni = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder_.path()));
        auto drukowanie = std::make_unique<DrukowanieNaNiby>();
        DrukowanieNaNiby& zapis = *drukowanie;
        Program program(FolderDlaZapisuWyniku(), std::make_unique<WyborPlikuNaNiby>(),
                        std::make_unique<NotesPrzegladarki>(), std::make_unique<GeneratorStaly>(1),
                        std::move(drukowanie));
        QDir::setCurrent(poprzedni);
        const ElementyOkna& e = program.Okno().Elementy();
        program.Okno().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Okno()));
        e.zakladki->setCurrentIndex(1);
        QPlainTextEdit* wyniki = e.okienko_wynikow;
        wyniki->setPlainText(U("Kolejka 1\nŁódź - Żory\nKolejka 2"));

        emit wyniki->customContextMenuRequested(QPoint(5, 5));
        auto* menu = wyniki->findChild<QMenu*>();
        QVERIFY(menu != nullptr);
        QAction* drukuj = nullptr;
        for (QAction* akcja : menu->actions()) {
            if (akcja->text() == Tekst(teksty::no_081)) {
                drukuj = akcja;
            }
        }
        QVERIFY(drukuj != nullptr);
        drukuj->trigger();
        menu->close();
        QCOMPARE(zapis.teksty, QStringList{wyniki->toPlainText()});
        QCOMPARE(zapis.czcionki.front(), wyniki->font());

        QTextCursor kursor(wyniki->document());
        kursor.setPosition(wyniki->toPlainText().indexOf(U("Łódź")));
        kursor.setPosition(wyniki->toPlainText().indexOf(U(" 2")), QTextCursor::KeepAnchor);
        wyniki->setTextCursor(kursor);
        wyniki->setFocus();
        QTest::keyClick(wyniki, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(zapis.teksty.size(), 2);
        QCOMPARE(zapis.teksty.back(), U("Łódź - Żory\nKolejka"));

        e.losuj_terminarz->setFocus();
        QTest::keyClick(e.losuj_terminarz, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(zapis.teksty.size(), 2);
    }

    // The system's print dialog opens window-modal and returns at once; cancelling prints nothing.
    void dialogNieBlokuje() {
        QWidget rodzic;
        rodzic.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rodzic));
        DrukowanieSystemowe drukowanie;
        drukowanie.Drukuj(rodzic, U("Łódź"), CzcionkaOkienka());
        auto* dialog = rodzic.findChild<QPrintDialog*>();
        QVERIFY(dialog != nullptr);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintSelection));
        dialog->reject();
        QTRY_VERIFY(rodzic.findChild<QPrintDialog*>() == nullptr);  // deleted once closed
    }
};

QTEST_MAIN(DrukowanieWynikow)
#include "drukowanie_test.moc"
