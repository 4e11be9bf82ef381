#include "ui/okno/okienko_tekstowe.hpp"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "teksty/teksty.hpp"
#include "ui/okno/tekst_qt.hpp"
#include "ui/okno/widok_linii.hpp"

namespace ligomat {

bool CzyStalaSzerokosc(const QFont& czcionka) {
    const QFontMetricsF miary(czcionka);
    const qreal wzor = miary.horizontalAdvance(QChar(u'i'));
    for (const char16_t znak : {u'W', u'\u0142', u'\u2014'}) {  // W, ł, em dash
        if (miary.horizontalAdvance(QChar(znak)) != wzor) {
            return false;
        }
    }
    return true;
}

namespace {

// Fonts drawn with Courier New's metrics, so that a pane keeps the size it has where Courier New is.
constexpr std::array zamienniki_courier = {u"Liberation Mono", u"Cousine"};

// What the font matched for the request is, not what was asked for: a family the system lacks stands
// for another one, and Qt takes a fontconfig alias for fixed-pitch whatever it resolves to.
bool CzyStala(const QFont& czcionka) {
    return QFontInfo(czcionka).fixedPitch() && CzyStalaSzerokosc(czcionka);
}

}  // namespace

QFont CzcionkaOkienka(const Czcionka& czcionka) {
    // No style hint: TypeWriter makes fontconfig pick a font that Qt does not take as fixed-pitch.
    const QFont wybrana(Tekst(czcionka.rodzina), czcionka.punkty);
    if (CzyStala(wybrana)) {
        return wybrana;
    }
    // Windows' own fixed font is Courier New too, which Wine lacks.
    QFont systemowa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    systemowa.setPointSize(czcionka.punkty);
    if (CzyStala(systemowa)) {
        return systemowa;
    }
    for (const char16_t* zamiennik : zamienniki_courier) {
        const QString rodzina = QString::fromUtf16(zamiennik);
        if (const QFont zapasowa(rodzina, czcionka.punkty); QFontDatabase::hasFamily(rodzina) && CzyStala(zapasowa)) {
            return zapasowa;
        }
    }
    // Only when those fail every family of the system, each looked up in turn.
    for (const QString& rodzina : QFontDatabase::families()) {
        if (const QFont zapasowa(rodzina, czcionka.punkty);
            QFontDatabase::isFixedPitch(rodzina) && CzyStala(zapasowa)) {
            return zapasowa;
        }
    }
    // No font here gives the probes one advance: the columns drift, yet every character shows.
    return wybrana;
}

QSize RozmiarWZnakach(const WidokLinii& pole, int znaki, int linie) {
    const QFontMetricsF miary(pole.font());
    const int ramka = 2 * pole.frameWidth();
    const int margines = 2 * WidokLinii::margines;
    const int pasek = pole.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &pole);
    const int szerokosc = static_cast<int>(std::ceil(znaki * miary.horizontalAdvance(QChar(u'0'))));
    const int wysokosc = static_cast<int>(std::ceil(linie * miary.lineSpacing()));
    return {szerokosc + ramka + margines + pasek, wysokosc + ramka + margines + pasek};
}

void OkienkoTekstowe::Dopisz(std::string_view linia) {
    Zbierz(linia);
}

void OkienkoTekstowe::Dopisz(const LinieRaportu& linie) {
    if (linie.empty()) {
        return;
    }
    const std::string_view tekst = linie.TekstOd(0);
    Zbierz(tekst.substr(0, tekst.size() - 1));  // the last line's end would add an empty line
}

void OkienkoTekstowe::Zbierz(std::string_view tekst) {
    QString calosc = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    if (zebrane_) {
        *zebrane_ += QChar(u'\n');
        *zebrane_ += calosc;
    } else {
        zebrane_ = std::move(calosc);
    }
}

void OkienkoTekstowe::Wyslij() {
    if (!zebrane_) {
        return;
    }
    pole_.Dopisz(*std::exchange(zebrane_, std::nullopt));
    Przytnij();
    pole_.PokazKoniec();
}

void OkienkoTekstowe::Przytnij() {
    const LinieWidoku& linie = pole_.Linie();
    if (linie.Znakow() <= granica_) {
        return;
    }
    QString uwaga = Tekst(teksty::nk_091);
    const qsizetype nadmiar = linie.Znakow() - granica_ + (przyciete_ ? 0 : uwaga.size() + 1);
    // The notice, when there, goes with the oldest lines and comes back first.
    const qsizetype od = std::min<qsizetype>(przyciete_ ? 1 : 0, linie.Liczba() - 1);
    // The lines before the first to start at least `nadmiar` past the first that goes; the last line
    // stays, so a single text over the bound still shows its end.
    const PozycjaWTekscie cel = linie.Pozycja(linie.Przesuniecie({od, 0}) + nadmiar);
    const qsizetype ile = std::min(cel.linia + (cel.kolumna > 0 ? 1 : 0), linie.Liczba() - 1);
    pole_.ZastapPoczatek(ile, std::move(uwaga));
    przyciete_ = true;
}

}  // namespace ligomat
