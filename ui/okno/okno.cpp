#include "ui/okno/okno.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

#include "ui/kontroler/klucze.hpp"
#include "ui/okno/dostepnosc_okna.hpp"
#include "ui/okno/jedno_nacisniecie.hpp"
#include "ui/okno/uklad_okna.hpp"

namespace ligomat {

OknoLigomatu::OknoLigomatu(const Ustawienia& ustawienia, WyborPliku& wybor_pliku)
    : wybor_pliku_(wybor_pliku), elementy_(ZbudujUklad(*this, ustawienia)) {
    QIcon ikona;
    for (const int bok : {32, 64, 128}) {
        ikona.addFile(QStringLiteral(":/ikona/%1x%1/apps/" LIGOMAT_ID ".png").arg(bok), QSize(bok, bok));
    }
    setWindowIcon(ikona);
    UdostepnijOknoLigomatu();
    JednoNacisnieciePrzyciskow(*this);
    // A person can type a path at once; the window's first activation gives the focus here.
    elementy_.Wejscie(klucz::wybor_pliku_z_nazwami)->setFocus();
}

WartosciOkna OknoLigomatu::Wartosci() const {
    WartosciOkna w;
    for (std::size_t i = 0; i < elementy_okna.size(); ++i) {
        const OpisElementu& opis = elementy_okna[i];
        QWidget* element = elementy_.opisane[i];
        if (opis.rodzaj == RodzajElementu::wejscie) {
            w.*opis.tekst = static_cast<QLineEdit*>(element)->text().toStdString();
        } else {
            w.*opis.zaznaczone = static_cast<QCheckBox*>(element)->isChecked();
        }
    }
    return w;
}

void OknoLigomatu::Zglos(std::string_view klucz) {
    if (obsluga_) {
        obsluga_(Zdarzenie{false, std::string(klucz), Wartosci()});
    }
}

void OknoLigomatu::PolaczZdarzenia(std::function<void(const Zdarzenie&)> obsluga) {
    obsluga_ = std::move(obsluga);
    const ElementyOkna& e = elementy_;

    for (std::size_t i = 0; i < elementy_okna.size(); ++i) {
        const std::string klucz(elementy_okna[i].klucz);
        if (elementy_okna[i].rodzaj == RodzajElementu::wejscie) {
            // textChanged, not textEdited, so a path written by "Szukaj" counts as typed.
            connect(static_cast<QLineEdit*>(e.opisane[i]), &QLineEdit::textChanged, this,
                    [this, klucz] { Zglos(klucz); });
        } else {
            // toggled covers mouse, keyboard and the accessibility "Toggle" action alike.
            connect(static_cast<QCheckBox*>(e.opisane[i]), &QCheckBox::toggled, this, [this, klucz] { Zglos(klucz); });
        }
    }
    // Radio buttons: a newly selected one raises its event on toggled(true), however it was
    // selected; a click raises it only when it selected nothing new, which is how a later edit of
    // the "inne" text takes effect.
    for (PrzyciskKodowania* przycisk : e.kodowania) {
        const std::string klucz = przycisk->objectName().toStdString();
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
    }
    for (QPushButton* przycisk : {e.losuj_terminarz, e.url_pomoc, e.url_strona}) {
        connect(przycisk, &QPushButton::clicked, this,
                [this, klucz = przycisk->objectName().toStdString()] { Zglos(klucz); });
    }
    e.okienko_wynikow->addAction(e.otworz_folder_wynikow);
    connect(e.otworz_folder_wynikow, &QAction::triggered, this,
            [this, klucz = e.otworz_folder_wynikow->objectName().toStdString()] { Zglos(klucz); });
    connect(e.szukaj, &QPushButton::clicked, this, &OknoLigomatu::Szukaj);
    connect(e.zakladki, &QTabWidget::currentChanged, this, [this] { Zglos(klucz::grupa_zakladek); });
}

void OknoLigomatu::Szukaj() {
    wybor_pliku_.Pokaz(*this, [this](const QString& plik) {
        QLineEdit* wejscie = elementy_.Wejscie(klucz::wybor_pliku_z_nazwami);
        // setText with the text it already holds emits nothing, yet choosing the same file again is
        // how a user retries after picking another encoding.
        if (wejscie->text() == plik) {
            Zglos(klucz::wybor_pliku_z_nazwami);
        } else {
            wejscie->setText(plik);
        }
    });
}

void OknoLigomatu::closeEvent(QCloseEvent* zdarzenie) {
    if (obsluga_) {
        obsluga_(Zdarzenie{true, {}, {}});
    }
    zdarzenie->accept();
}

}  // namespace ligomat
