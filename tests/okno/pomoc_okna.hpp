// What the window's tests share: texts and lines for the toolkit, elements found by their key, a file
// dialog and a browser that never open anything, and a recorder of the window's events.
#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raporty/ujscie.hpp"
#include "tests/ui/atrapy.hpp"
#include "ui/kontroler/przegladarka.hpp"
#include "ui/kontroler/zdarzenie.hpp"
#include "ui/okno/tekst_qt.hpp"
#include "ui/okno/wybor_pliku.hpp"

namespace ligomat::testy {

// A text written in the source, which is UTF-8.
inline QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The one element of kind `Element` that shows `tekst`; null when there is none or more than one.
template <class Element>
Element* ElementOTekscie(const QWidget& okno, const QString& tekst) {
    Element* znaleziony = nullptr;
    for (Element* element : okno.findChildren<Element*>()) {
        if (element->text() == tekst) {
            if (znaleziony != nullptr) {
                return nullptr;
            }
            znaleziony = element;
        }
    }
    return znaleziony;
}

// The one element of `okno` whose objectName is `klucz`; null when there is none or more than one.
template <class Element>
Element* Znajdz(const QWidget& okno, std::string_view klucz) {
    const auto znalezione = okno.findChildren<Element*>(Tekst(klucz));
    return znalezione.size() == 1 ? znalezione.front() : nullptr;
}

// Clicks a button where a user would: a check box or radio button on its indicator (a click in the
// empty part of a wide one hits nothing), any other button in its middle.
inline void Kliknij(QAbstractButton* przycisk) {
    QPoint miejsce = przycisk->rect().center();
    QStyleOptionButton opcje;
    opcje.initFrom(przycisk);
    if (qobject_cast<QCheckBox*>(przycisk) != nullptr) {
        miejsce = przycisk->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcje, przycisk).center();
    } else if (qobject_cast<QRadioButton*>(przycisk) != nullptr) {
        miejsce = przycisk->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opcje, przycisk).center();
    }
    QTest::mouseClick(przycisk, Qt::LeftButton, {}, miejsce);
}

// Answers each search with the next prepared choice: a path, or nothing for a cancelled dialog.
class WyborPlikuNaNiby final : public WyborPliku {
public:
    void Pokaz(QWidget& /*rodzic*/, RodzajPliku rodzaj, std::function<void(const QString&)> po_wyborze) override {
        rodzaje.push_back(rodzaj);
        ++pokazany;
        if (odpowiedzi.empty()) {
            return;
        }
        const std::optional<QString> odpowiedz = odpowiedzi.front();
        odpowiedzi.pop_front();
        if (odpowiedz) {
            po_wyborze(*odpowiedz);
        }
    }
    std::deque<std::optional<QString>> odpowiedzi;
    int pokazany = 0;
    std::vector<RodzajPliku> rodzaje;  // what each search offered
};

// Notes every event; the loop goes on until a close, or past it while `trzyma_okno`, as a loop with
// unsaved changes does once.
struct ZapisZdarzen {
    std::vector<Zdarzenie> zdarzenia;
    bool trzyma_okno = false;
    bool operator()(const Zdarzenie& zdarzenie) {
        zdarzenia.push_back(zdarzenie);
        return !zdarzenie.okno_zamkniete || trzyma_okno;
    }
    QStringList Klucze() const {
        QStringList klucze;
        for (const Zdarzenie& z : zdarzenia) {
            klucze << (z.okno_zamkniete ? QStringLiteral("<zamkniete>") : QString::fromStdString(z.klucz));
        }
        return klucze;
    }
};

// Lines as the toolkit holds them, one by one or as a pane's text.
inline QStringList ListaLinii(const std::vector<std::string>& linie) {
    QStringList wynik;
    for (const std::string& linia : linie) {
        wynik << QString::fromStdString(linia);
    }
    return wynik;
}
inline QString Linie(const std::vector<std::string>& linie) {
    return ListaLinii(linie).join(QChar(u'\n'));
}
inline QString Linie(const std::vector<QString>& linie) {
    return QStringList(linie.begin(), linie.end()).join(QChar(u'\n'));
}

}  // namespace ligomat::testy
