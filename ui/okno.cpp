#include "okno.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>
#include <initializer_list>
#include <utility>

#include "dostepnosc_okna.hpp"
#include "klucze.hpp"
#include "uklad_okna.hpp"

namespace ligomat {

OknoLigomatu::OknoLigomatu(const Ustawienia& ustawienia, WyborPliku& wybor_pliku)
    : wybor_pliku_(wybor_pliku), elementy_(ZbudujUklad(*this, ustawienia)) {
    QIcon ikona;
    for (const int bok : {32, 64, 128}) {
        ikona.addFile(QStringLiteral(":/ikona/%1x%1/apps/" LIGOMAT_ID ".png").arg(bok), QSize(bok, bok));
    }
    setWindowIcon(ikona);
    UdostepnijOknoLigomatu();
    // A person can type a path at once; the window's first activation gives the focus here.
    elementy_.wybor_pliku_z_nazwami->setFocus();
}

WartosciOkna OknoLigomatu::Wartosci() const {
    const ElementyOkna& e = elementy_;
    WartosciOkna w;
    w.wybor_pliku_z_nazwami = e.wybor_pliku_z_nazwami->text().toStdString();
    w.liczba_rund = e.liczba_rund->text().toStdString();
    w.naprzemienni = e.naprzemienni->text().toStdString();
    w.start_w_domu = e.start_w_domu->text().toStdString();
    w.pary_derbowe = e.pary_derbowe->text().toStdString();
    w.inny_kod_wartosc = e.inny_kod_wartosc->text().toStdString();
    w.wszystkie_rundy_symetrycznie = e.wszystkie_rundy_symetrycznie->isChecked();
    w.wynikowe_kodowanie = e.wynikowe_kodowanie->isChecked();
    w.zapis_do_pliku_txt = e.zapis_do_pliku_txt->isChecked();
    w.zapis_do_pliku_csv = e.zapis_do_pliku_csv->isChecked();
    w.lista_wg_kolejek = e.lista_wg_kolejek->isChecked();
    w.lista_wg_klubow = e.lista_wg_klubow->isChecked();
    w.tabela_kolejek = e.tabela_kolejek->isChecked();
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

    // Inputs: textChanged, not textEdited, so a path written by "Szukaj" counts as typed.
    for (QLineEdit* wejscie : std::initializer_list<QLineEdit*>{e.wybor_pliku_z_nazwami, e.liczba_rund, e.naprzemienni,
                                                                e.start_w_domu, e.pary_derbowe, e.inny_kod_wartosc}) {
        connect(wejscie, &QLineEdit::textChanged, this,
                [this, klucz = wejscie->objectName().toStdString()] { Zglos(klucz); });
    }
    // Check boxes: toggled covers mouse, keyboard and the accessibility "Toggle" action alike.
    for (QCheckBox* pole : {e.wszystkie_rundy_symetrycznie, e.lista_wg_kolejek, e.lista_wg_klubow, e.tabela_kolejek,
                            e.zapis_do_pliku_txt, e.zapis_do_pliku_csv, e.wynikowe_kodowanie}) {
        connect(pole, &QCheckBox::toggled, this, [this, klucz = pole->objectName().toStdString()] { Zglos(klucz); });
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
    connect(e.szukaj, &QPushButton::clicked, this, &OknoLigomatu::Szukaj);
    connect(e.zakladki, &QTabWidget::currentChanged, this, [this] { Zglos(klucz::grupa_zakladek); });
}

void OknoLigomatu::Szukaj() {
    wybor_pliku_.Pokaz(*this, [this](const QString& plik) {
        QLineEdit* wejscie = elementy_.wybor_pliku_z_nazwami;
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
