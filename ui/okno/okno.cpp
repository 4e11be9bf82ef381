#include "ui/okno/okno.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "ui/okno/dostepnosc.hpp"
#include "ui/okno/jedno_nacisniecie.hpp"
#include "ui/okno/uklad_okna.hpp"

namespace ligomat {

namespace {

// The icon's sizes from the program's resources. Read as PNG by name, without guessing: a reader left
// to guess asks every image plugin installed whether it reads PNG, loading each (and libjpeg with
// one), before it takes the toolkit's own PNG reader.
QIcon IkonaOkna() {
    QIcon ikona;
    for (const int bok : {32, 64, 128}) {
        QImageReader czytnik(QStringLiteral(":/ikona/%1x%1/apps/" LIGOMAT_ID ".png").arg(bok), "png");
        czytnik.setAutoDetectImageFormat(false);
        ikona.addPixmap(QPixmap::fromImage(czytnik.read()));
    }
    return ikona;
}

}  // namespace

OknoLigomatu::OknoLigomatu(const Ustawienia& ustawienia, WyborPliku& wybor_pliku)
    : wybor_pliku_(wybor_pliku), elementy_(ZbudujUklad(*this, ustawienia)) {
    setWindowIcon(IkonaOkna());
    ZarejestrujDostepnosc();
    JednoNacisnieciePrzyciskow(*this);
    // A person can type at once into the first input (the team file's path); the window's first
    // activation gives the focus there.
    for (std::size_t i = 0; i < uklad_okna.size(); ++i) {
        if (uklad_okna[i].rodzaj == RodzajElementu::wejscie) {
            static_cast<QWidget*>(elementy_.obiekty[i])->setFocus();
            break;
        }
    }
}

void OknoLigomatu::Pokaz(const WidokOkna& widok) {
    for (std::size_t i = 0; i < uklad_okna.size(); ++i) {
        const OpisElementu& opis = uklad_okna[i];
        QObject* obiekt = elementy_.obiekty[i];
        const QSignalBlocker cisza(obiekt);
        if (opis.rodzaj == RodzajElementu::wejscie) {
            static_cast<QLineEdit*>(obiekt)->setText(QString::fromStdString(widok.wartosci.*opis.tekst));
        } else if (opis.rodzaj == RodzajElementu::pole_wyboru) {
            static_cast<QCheckBox*>(obiekt)->setChecked(Zaznaczenie(widok.wartosci, opis));
        } else if (opis.rodzaj == RodzajElementu::przycisk_wyboru &&
                   std::find(widok.wybrane.begin(), widok.wybrane.end(), opis.klucz) != widok.wybrane.end()) {
            static_cast<QRadioButton*>(obiekt)->setChecked(true);
        }
    }
}

WartosciOkna OknoLigomatu::Wartosci() const {
    WartosciOkna w;
    for (std::size_t i = 0; i < uklad_okna.size(); ++i) {
        const OpisElementu& opis = uklad_okna[i];
        if (opis.rodzaj == RodzajElementu::wejscie) {
            w.*opis.tekst = static_cast<QLineEdit*>(elementy_.obiekty[i])->text().toStdString();
        } else if (opis.rodzaj == RodzajElementu::pole_wyboru) {
            Zaznaczenie(w, opis) = static_cast<QCheckBox*>(elementy_.obiekty[i])->isChecked();
        }
    }
    return w;
}

void OknoLigomatu::Zglos(std::string_view klucz) {
    if (obsluga_) {
        obsluga_(Zdarzenie{false, std::string(klucz), Wartosci()});
    }
}

void OknoLigomatu::PolaczZdarzenia(std::function<bool(const Zdarzenie&)> obsluga) {
    obsluga_ = std::move(obsluga);
    const ElementyOkna& e = elementy_;

    for (std::size_t i = 0; i < uklad_okna.size(); ++i) {
        const OpisElementu& opis = uklad_okna[i];
        QObject* obiekt = e.obiekty[i];
        const std::string klucz(opis.klucz);
        switch (opis.rodzaj) {
            case RodzajElementu::wejscie:
                // textChanged, not textEdited, so a path written by "Szukaj" counts as typed.
                connect(static_cast<QLineEdit*>(obiekt), &QLineEdit::textChanged, this,
                        [this, klucz] { Zglos(klucz); });
                break;
            case RodzajElementu::pole_wyboru:
                // toggled covers mouse, keyboard and the accessibility "Toggle" action alike.
                connect(static_cast<QCheckBox*>(obiekt), &QCheckBox::toggled, this, [this, klucz] { Zglos(klucz); });
                break;
            case RodzajElementu::przycisk_wyboru: {
                // A newly selected radio button raises its event on toggled(true), however it was
                // selected; a click raises it only when it selected nothing new, which is how a later
                // edit of the "inne" text takes effect.
                auto* przycisk = static_cast<PrzyciskKodowania*>(obiekt);
                connect(przycisk, &QRadioButton::toggled, this, [this, klucz](bool wybrany) {
                    if (wybrany) {
                        Zglos(klucz);
                    }
                });
                connect(przycisk, &QRadioButton::clicked, this, [this, przycisk, klucz] {
                    if (!przycisk->ZabierzWyborKliknieciem()) {
                        Zglos(klucz);
                    }
                });
                break;
            }
            case RodzajElementu::przycisk:
                connect(static_cast<QPushButton*>(obiekt), &QPushButton::clicked, this,
                        [this, klucz] { Zglos(klucz); });
                break;
            case RodzajElementu::przycisk_pliku:
                connect(static_cast<QPushButton*>(obiekt), &QPushButton::clicked, this,
                        [this, cel = opis.cel, plik = opis.plik] { Szukaj(cel, plik); });
                break;
            case RodzajElementu::akcja_okienka: {
                // After the printing entries, which the program adds before it connects the window.
                auto* akcja = static_cast<QAction*>(obiekt);
                static_cast<QWidget*>(akcja->parent())->addAction(akcja);
                connect(akcja, &QAction::triggered, this, [this, klucz] { Zglos(klucz); });
                break;
            }
            default:
                break;
        }
    }
    connect(e.zakladki, &QTabWidget::currentChanged, this, [this] { Zglos(klucz_zakladek); });
}

void OknoLigomatu::Szukaj(std::string_view cel, RodzajPliku rodzaj) {
    wybor_pliku_.Pokaz(*this, rodzaj, [this, cel](const QString& wybrany) {
        // Qt's dialogs give "/" on every system; the input shows the path whole and as the system
        // writes it (C:\Users\ola\Liga.txt on Windows).
        const QString plik = QDir::toNativeSeparators(QFileInfo(wybrany).absoluteFilePath());
        QLineEdit* wejscie = elementy_.Wejscie(cel);
        // setText with the text it already holds emits nothing, yet choosing the same file again is
        // how a user retries after picking another encoding.
        if (wejscie->text() == plik) {
            Zglos(cel);
        } else {
            wejscie->setText(plik);
        }
    });
}

void OknoLigomatu::closeEvent(QCloseEvent* zdarzenie) {
    // The loop holds the window open once when closing would lose a season's unsaved changes.
    if (obsluga_ && obsluga_(Zdarzenie{true, {}, {}})) {
        zdarzenie->ignore();
        return;
    }
    zdarzenie->accept();
}

}  // namespace ligomat
