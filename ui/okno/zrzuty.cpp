// Screenshots of the tabs for the README: loads "Klasa A.txt" and its host file "Klasa A_gospodarze.csv"
// from the working directory, draws a dated season once with a fixed seed and saves zakladka_1.png,
// zakladka_2.png, ... there. Given a season file instead, opens it and saves sezon_1.png, sezon_2.png,
// ... The window takes the screen as the program's start does. Takes no options; scripts/zrzuty runs it
// under Xvfb in a scratch folder.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "eksport/raporty.hpp"
#include "losowanie/generator.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/okno/program.hpp"
#include "ui/okno/przegladarka_qt.hpp"
#include "ui/okno/rozmiar_okna.hpp"
#include "ui/okno/wybor_pliku.hpp"

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    ligomat::Program program(ligomat::FolderDlaZapisuWyniku(), std::make_unique<ligomat::WyborPlikuSystemowy>(),
                             std::make_unique<ligomat::PrzegladarkaSystemowa>(),
                             std::make_unique<ligomat::ZrodloStale>(2023));
    const ligomat::ElementyOkna& e = program.Okno().Elementy();
    const bool sezon = argc > 1;
    if (sezon) {
        e.Wejscie(ligomat::klucz::wybor_pliku_z_nazwami)->setText(QString::fromLocal8Bit(argv[1]));
    } else {
        e.Wejscie(ligomat::klucz::wybor_pliku_z_nazwami)->setText(QStringLiteral("Klasa A.txt"));
        e.Wejscie(ligomat::klucz::plik_gospodarzy)->setText(QStringLiteral("Klasa A_gospodarze.csv"));
        e.Wejscie(ligomat::klucz::start_w_domu)->setText(QStringLiteral("1"));
        e.Wejscie(ligomat::klucz::pary_derbowe)->setText(QStringLiteral("3-7"));
        // The season of the help page's example: autumn from 9/10 August, a winter break, reserve dates.
        e.Pole(ligomat::klucz::daty_kolejek)->setChecked(true);
        e.Wejscie(ligomat::klucz::pierwsza_kolejka)->setText(QStringLiteral("9.08.2025"));
        e.Wejscie(ligomat::klucz::bez_meczow)->setText(QStringLiteral("22.11.2025-13.03.2026"));
        e.Wejscie(ligomat::klucz::dodatkowe_terminy)->setText(QStringLiteral("1.10.2025, 11.11.2025, 6.05.2026"));
        e.Wejscie(ligomat::klucz::ostatni_termin)->setText(QStringLiteral("14.06.2026"));
        e.Pole(ligomat::klucz::zapis_sezonu)->setChecked(true);
        e.Przycisk(ligomat::klucz::losuj_terminarz)->click();
    }
    ligomat::DopasujDoEkranu(program.Okno(), QGuiApplication::primaryScreen()->availableGeometry());
    program.Okno().show();

    int wynik = 1;
    // After the event loop has laid the window out and painted it once.
    QTimer::singleShot(300, [&] {
        wynik = 0;
        for (int i = 0; i < e.zakladki->count(); ++i) {
            e.zakladki->setCurrentIndex(i);
            // The results pane shows the start of the matchday list rather than its end.
            e.Okienko(ligomat::klucz::okienko_wynikow)->verticalScrollBar()->setValue(0);
            const QString plik =
                (sezon ? QStringLiteral("sezon_%1.png") : QStringLiteral("zakladka_%1.png")).arg(i + 1);
            if (!program.Okno().grab().save(plik)) {
                wynik = 1;
            }
        }
        QApplication::quit();
    });
    QApplication::exec();
    return wynik;
}
