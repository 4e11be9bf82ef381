// A read-only pane of lines that keeps its text as lines, not as a text document: appending and
// dropping lines from the top cost only the lines touched, and a paint lays out only the lines shown.
#pragma once

#include <QAbstractScrollArea>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <memory>
#include <utility>

#include "ui/okno/linie_widoku.hpp"

class QMenu;
class QTextLayout;

namespace ligomat {

// No wrapping, both scroll bars as needed, in the widget's font. The user selects with the mouse
// (drag, Shift+click, double-click for a word) or the keyboard (Shift with the arrows, Home, End,
// PgUp, PgDn; Ctrl+A), copies with Ctrl+C, and reaches the pane with Tab, which also moves on. The
// context menu holds "Kopiuj" and "Zaznacz wszystko" and, after a separator, every action added to
// the pane, in the order added. Screen readers see it as read-only text (dostepnosc_widoku.hpp).
class WidokLinii : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit WidokLinii(QWidget* rodzic = nullptr);
    ~WidokLinii() override;

    // Pixels between the frame and the text on every side.
    static constexpr int margines = 4;

    const LinieWidoku& Linie() const { return linie_; }
    qsizetype LiczbaLinii() const { return linie_.Liczba(); }
    // The whole text, lines joined by "\n".
    QString Tekst() const { return linie_.Calosc(); }

    // Appends the lines of `tekst`, split at "\n".
    void Dopisz(QString tekst);
    // Drops the first `ile` lines (never the last) and puts `pierwsza` first; a selection keeps to
    // its text, or moves to the start of what remains when its text went.
    void ZastapPoczatek(qsizetype ile, QString pierwsza);
    void Wyczysc();
    // Scrolls to the last line.
    void PokazKoniec();

    PozycjaWTekscie Kotwica() const { return kotwica_; }
    PozycjaWTekscie Kursor() const { return kursor_; }
    bool CzyZaznaczone() const { return kotwica_ != kursor_; }
    // The selection's two ends in text order, by value.
    std::pair<PozycjaWTekscie, PozycjaWTekscie> ZakresZaznaczenia() const { return std::minmax(kotwica_, kursor_); }
    QString Zaznaczenie() const;
    // Selects from `kotwica` to `kursor` (either order), each clamped into the text.
    void Zaznacz(PozycjaWTekscie kotwica, PozycjaWTekscie kursor);
    void ZaznaczWszystko();
    // Puts the selection on the clipboard; nothing without a selection.
    void Kopiuj() const;

    // The place under a point of the viewport, and a place's box in the viewport.
    PozycjaWTekscie PozycjaPod(QPointF punkt) const;
    QRectF ProstokatZnaku(PozycjaWTekscie pozycja) const;
    // Scrolls the least that shows `pozycja`.
    void PokazPozycje(PozycjaWTekscie pozycja);

    // The context menu as it would open now; the caller owns it.
    QMenu* UtworzMenu();

signals:
    // Whether there is a selection to copy, each time that changes.
    void KopiowanieDostepne(bool jest);

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    std::unique_ptr<QTextLayout> Uloz(qsizetype linia) const;
    void ZmierzCzcionke();
    int WidoczneLinie() const;
    qreal SzerokoscTekstu() const;
    void PoprawPaski();
    void UstawZaznaczenie(PozycjaWTekscie kotwica, PozycjaWTekscie kursor);

    LinieWidoku linie_;
    PozycjaWTekscie kotwica_;
    PozycjaWTekscie kursor_;
    qreal wysokosc_linii_ = 1;
    qreal szerokosc_znaku_ = 1;
    // The widest line measured while painting since the text last changed: the scroll range counts
    // the longest line in advances of "0", which a wide or fallback character can outgrow.
    qreal zmierzona_ = 0;
    bool ciagniecie_ = false;
};

}  // namespace ligomat
