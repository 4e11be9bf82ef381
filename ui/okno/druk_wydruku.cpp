#include "ui/okno/druk_wydruku.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "raporty/strony_wydruku.hpp"
#include "teksty/teksty.hpp"
#include "ui/okno/tekst_qt.hpp"

namespace ligomat {
namespace {

// Points: the readable range of the reports' type, and the running head's and foot's size.
constexpr qreal najmniejszy_rozmiar = 8;
constexpr qreal najwiekszy_rozmiar = 12;
constexpr qreal rozmiar_glowy = 10;

struct UkladCzesci {
    LinieRaportu linie;  // the part's lines, prose under a table broken to the table's or the page's width
    QFont czcionka;      // at the printer's resolution
    qreal skala = 1.0;   // below 1 only for a part too wide at the smallest size
    std::vector<StronaRaportu> strony;
};

QFont WRozmiarze(const QFont& wzor, qreal punkty, const QPaintDevice* urzadzenie) {
    QFont czcionka(wzor, urzadzenie);  // points measured at the printer's resolution
    czcionka.setPointSizeF(punkty);
    return czcionka;
}

UkladCzesci UlozCzesc(const LinieRaportu& linie, const QFont& wzor, const QPaintDevice* urzadzenie,
                      const QSizeF& obszar) {
    const QFont najwieksza = WRozmiarze(wzor, najwiekszy_rozmiar, urzadzenie);
    const QFontMetricsF miary(najwieksza, urzadzenie);
    const auto miara = [&](std::string_view linia) { return miary.horizontalAdvance(Tekst(linia)); };
    // The widest of the given lines from the first printed one on, and the head; prose that may wrap
    // only when asked, so that a long note under a table never shrinks the table.
    const auto najszersza_z = [&](const LinieRaportu& z, bool z_zawijanymi) {
        qreal najszersza = z.Naglowek() ? miara(z[*z.Naglowek()]) : 0;
        for (std::size_t i = PierwszaDrukowana(z); i < z.size(); ++i) {
            if (z_zawijanymi || !std::binary_search(z.Zawijane().begin(), z.Zawijane().end(), i)) {
                najszersza = std::max(najszersza, miara(z[i]));
            }
        }
        return najszersza;
    };
    UkladCzesci uklad;
    uklad.linie = ZawinDoSzerokosci(linie, std::max(najszersza_z(linie, false), obszar.width()), miara);
    // Advances grow in proportion to the size, so the one measure gives the width at every size; the
    // size is rounded down to a tenth of a point, which leaves the rounding of advances room.
    const qreal najszersza = najszersza_z(uklad.linie, true);
    qreal punkty = najwiekszy_rozmiar;
    if (najszersza > obszar.width()) {
        punkty = std::max(najmniejszy_rozmiar, std::floor(10 * najwiekszy_rozmiar * obszar.width() / najszersza) / 10);
        uklad.skala = std::min(1.0, obszar.width() / (najszersza * punkty / najwiekszy_rozmiar));
    }
    uklad.czcionka = WRozmiarze(wzor, punkty, urzadzenie);
    const qreal wiersz = QFontMetricsF(uklad.czcionka, urzadzenie).lineSpacing() * uklad.skala;
    uklad.strony =
        PodzielNaStrony(uklad.linie, std::max<std::size_t>(1, static_cast<std::size_t>(obszar.height() / wiersz)));
    return uklad;
}

// The league on the left, the part's name on the right, a rule below; the page number at the foot.
void RysujRamke(QPainter& malarz, const QRectF& strona, const QString& liga, const QString& tytul, int numer,
                int stron) {
    const QFontMetricsF miary(malarz.font(), malarz.device());
    const qreal tytul_szer = miary.horizontalAdvance(tytul);
    const qreal odstep = miary.horizontalAdvance(QChar(u'0')) * 2;
    const QString skrocona =
        miary.elidedText(liga, Qt::ElideRight, std::max<qreal>(0, strona.width() - tytul_szer - odstep));
    malarz.drawText(QPointF(0, miary.ascent()), skrocona);
    malarz.drawText(QPointF(strona.width() - tytul_szer, miary.ascent()), tytul);
    const qreal pod_glowa = miary.lineSpacing() * 1.25;
    malarz.drawLine(QPointF(0, pod_glowa), QPointF(strona.width(), pod_glowa));
    const QString stopka = Tekst(teksty::Wypelnij(teksty::no_098, {std::to_string(numer), std::to_string(stron)}));
    malarz.drawText(QPointF((strona.width() - miary.horizontalAdvance(stopka)) / 2, strona.height() - miary.descent()),
                    stopka);
}

void RysujStrone(QPainter& malarz, const UkladCzesci& uklad, const StronaRaportu& strona, qreal gora) {
    malarz.save();
    malarz.setFont(uklad.czcionka);
    malarz.translate(0, gora);
    malarz.scale(uklad.skala, uklad.skala);
    const QFontMetricsF miary(uklad.czcionka, malarz.device());
    qreal linia_bazowa = miary.ascent();
    for (const std::string& linia : LinieStrony(uklad.linie, strona)) {
        malarz.drawText(QPointF(0, linia_bazowa), Tekst(linia));
        linia_bazowa += miary.lineSpacing();
    }
    malarz.restore();
}

}  // namespace

bool DrukujWydruk(const Wydruk& wydruk, const QFont& czcionka, QPrinter& drukarka) {
    QPainter malarz;
    if (!malarz.begin(&drukarka)) {
        return false;
    }
    const QRectF strona = drukarka.pageLayout().paintRectPixels(drukarka.resolution());
    malarz.setFont(WRozmiarze(czcionka, rozmiar_glowy, malarz.device()));
    malarz.setPen(QPen(Qt::black, drukarka.resolution() / 150.0));  // a rule of about 0.17 mm
    // The head's line and the foot's each take two lines of their size: the text and a gap.
    const qreal pas = QFontMetricsF(malarz.font(), malarz.device()).lineSpacing() * 2;
    const QSizeF obszar(strona.width(), strona.height() - 2 * pas);

    // Every part is laid out before the first page: the foot counts all pages.
    std::vector<UkladCzesci> uklady;
    int stron = 0;
    for (const CzescWydruku& czesc : wydruk.czesci) {
        uklady.push_back(UlozCzesc(czesc.linie, czcionka, malarz.device(), obszar));
        stron += static_cast<int>(uklady.back().strony.size());
    }
    const QString liga = Tekst(wydruk.liga);
    int numer = 0;
    for (std::size_t c = 0; c < uklady.size(); ++c) {
        const QString tytul = Tekst(wydruk.czesci[c].tytul);
        for (const StronaRaportu& strona_czesci : uklady[c].strony) {
            if (numer > 0 && !drukarka.newPage()) {
                return false;
            }
            RysujRamke(malarz, strona, liga, tytul, ++numer, stron);
            RysujStrone(malarz, uklady[c], strona_czesci, pas);
        }
    }
    return malarz.end();
}

}  // namespace ligomat
