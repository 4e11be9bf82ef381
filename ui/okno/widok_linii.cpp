/*
 * Paints, scrolls, selects and copies the lines held in linie_, laying out single lines on demand
 * through Uloz. The vertical bar counts lines and the horizontal one pixels, and both values enter
 * the mapping between viewport points and text positions. A change of text resets zmierzona_ and
 * calls PoprawPaski for new bar ranges. Keys, mouse and outside callers change the selection
 * through UstawZaznaczenie, which repaints, tells screen readers and emits KopiowanieDostepne.
 * Painting may itself widen the horizontal range when a line proves wider than estimated.
 */
#include "ui/okno/widok_linii.hpp"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "teksty/teksty.hpp"
#include "ui/okno/dostepnosc.hpp"
#include "ui/okno/ruch_kursora.hpp"
#include "ui/okno/tekst_qt.hpp"

namespace ligomat {

namespace {

// Marks count as part of a word, so a letter followed by a combining accent is not split.
bool CzescSlowa(QChar znak) {
    return znak.isLetterOrNumber() || znak == u'_' || znak.isMark();
}

}  // namespace

WidokLinii::WidokLinii(QWidget* rodzic) : QAbstractScrollArea(rodzic) {
    ZarejestrujDostepnosc();
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    ZmierzCzcionke();
}

WidokLinii::~WidokLinii() = default;

void WidokLinii::Dopisz(QString tekst) {
    // Taken before the append, because the event below needs the place where the old text ended.
    const qsizetype bylo = linie_.Liczba();
    linie_.Dopisz(std::move(tekst));
    zmierzona_ = 0;
    if (QAccessible::isActive()) {
        // The text joined to the old end starts with the line end that now separates them.
        const PozycjaWTekscie od = bylo == 0 ? PozycjaWTekscie{} : PozycjaWTekscie{bylo - 1, linie_.Dlugosc(bylo - 1)};
        QAccessibleTextInsertEvent zdarzenie(this, static_cast<int>(linie_.Przesuniecie(od)),
                                             linie_.Tekst(od, linie_.Koniec()));
        QAccessible::updateAccessibility(&zdarzenie);
    }
    PoprawPaski();
    viewport()->update();
}

void WidokLinii::ZastapPoczatek(qsizetype ile, QString pierwsza) {
    // Leaves at least one old line below the new first one; with no text at all, ile becomes 0.
    ile = std::clamp<qsizetype>(ile, 0, std::max<qsizetype>(0, linie_.Liczba() - 1));
    // Sent while the old lines are still there, since the event carries the text about to go.
    if (QAccessible::isActive()) {
        QAccessibleTextRemoveEvent zdarzenie(this, 0, linie_.Tekst({}, {ile, 0}));
        QAccessible::updateAccessibility(&zdarzenie);
    }
    const auto przesun = [ile](PozycjaWTekscie p) {
        return p.linia < ile ? PozycjaWTekscie{1, 0} : PozycjaWTekscie{p.linia - ile + 1, p.kolumna};
    };
    const bool bylo_puste = linie_.Liczba() == 0;
    // Read before PoprawPaski, whose shorter range may cut the bar's value.
    const int gora = verticalScrollBar()->value();
    linie_.ZastapPoczatek(ile, std::move(pierwsza));
    zmierzona_ = 0;
    if (QAccessible::isActive()) {
        QAccessibleTextInsertEvent zdarzenie(this, 0, linie_.Tekst({}, {1, 0}));
        QAccessible::updateAccessibility(&zdarzenie);
    }
    PoprawPaski();
    verticalScrollBar()->setValue(gora - static_cast<int>(ile) + 1);
    // In an empty text przesun would turn {0, 0} into {1, 0}, though no old line stood there to
    // follow.
    if (!bylo_puste) {
        UstawZaznaczenie(przesun(kotwica_), przesun(kursor_));
    }
    viewport()->update();
}

void WidokLinii::Wyczysc() {
    linie_.Wyczysc();
    zmierzona_ = 0;
    UstawZaznaczenie({}, {});
    PoprawPaski();
    // UstawZaznaczenie returns early when the caret was already at the start, so the repaint is
    // asked for here as well.
    viewport()->update();
}

void WidokLinii::PokazKoniec() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QString WidokLinii::Zaznaczenie() const {
    const auto [od, do_] = ZakresZaznaczenia();
    return linie_.Tekst(od, do_);
}

void WidokLinii::Zaznacz(PozycjaWTekscie kotwica, PozycjaWTekscie kursor) {
    UstawZaznaczenie(linie_.Ogranicz(kotwica), linie_.Ogranicz(kursor));
}

void WidokLinii::ZaznaczWszystko() {
    UstawZaznaczenie({}, linie_.Koniec());
}

void WidokLinii::Kopiuj() const {
    if (CzyZaznaczone()) {
        QGuiApplication::clipboard()->setText(Zaznaczenie());
    }
}

// Stores the ends as given; Zaznacz does the clamping for outside callers. The signal follows only
// a change between some selection and none: growing {0, 0}-{0, 3} to {0, 0}-{0, 5} repaints and
// informs screen readers but emits nothing.
void WidokLinii::UstawZaznaczenie(PozycjaWTekscie kotwica, PozycjaWTekscie kursor) {
    const bool bylo = CzyZaznaczone();
    const bool zmiana = kotwica != kotwica_ || kursor != kursor_;
    kotwica_ = kotwica;
    kursor_ = kursor;
    if (!zmiana) {
        return;
    }
    viewport()->update();
    if (QAccessible::isActive()) {
        const auto [od, do_] = ZakresZaznaczenia();
        QAccessibleTextSelectionEvent zdarzenie(this, static_cast<int>(linie_.Przesuniecie(od)),
                                                static_cast<int>(linie_.Przesuniecie(do_)));
        // The event assumes the caret at the selection's end, but one made backwards has it at the
        // start.
        zdarzenie.setCursorPosition(static_cast<int>(linie_.Przesuniecie(kursor_)));
        QAccessible::updateAccessibility(&zdarzenie);
    }
    if (bylo != CzyZaznaczone()) {
        emit KopiowanieDostepne(CzyZaznaczone());
    }
}

// Builds a new layout on each call and caches nothing. A QTextLine refers to its layout, so the
// caller must keep the result alive while using the line.
std::unique_ptr<QTextLayout> WidokLinii::Uloz(qsizetype linia) const {
    return UlozLinie(linie_.Linia(linia), font(), viewport());
}

PozycjaWTekscie WidokLinii::PozycjaPod(QPointF punkt) const {
    if (linie_.Liczba() == 0) {
        return {};
    }
    const qreal y = punkt.y() - margines;
    const qsizetype linia = std::clamp<qsizetype>(
        verticalScrollBar()->value() + static_cast<qsizetype>(std::floor(y / wysokosc_linii_)), 0, linie_.Liczba() - 1);
    const qreal x = punkt.x() - margines + horizontalScrollBar()->value();
    return {linia, Uloz(linia)->lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters)};
}

QRectF WidokLinii::ProstokatZnaku(PozycjaWTekscie pozycja) const {
    pozycja = linie_.Ogranicz(pozycja);
    const qreal gora = margines + static_cast<qreal>(pozycja.linia - verticalScrollBar()->value()) * wysokosc_linii_;
    const qreal lewa = margines - horizontalScrollBar()->value();
    if (linie_.Liczba() == 0) {
        return {lewa, gora, szerokosc_znaku_, wysokosc_linii_};
    }
    const std::unique_ptr<QTextLayout> uklad = Uloz(pozycja.linia);
    const QTextLine linia = uklad->lineAt(0);
    const qreal x = linia.cursorToX(static_cast<int>(pozycja.kolumna));
    // At the line's end there is no next cursor position, so the box takes the width of "0"
    // instead of none.
    const int dalej = uklad->nextCursorPosition(static_cast<int>(pozycja.kolumna));
    const qreal szerokosc = dalej > pozycja.kolumna ? linia.cursorToX(dalej) - x : szerokosc_znaku_;
    return {lewa + x, gora, szerokosc, wysokosc_linii_};
}

void WidokLinii::PokazPozycje(PozycjaWTekscie pozycja) {
    pozycja = linie_.Ogranicz(pozycja);
    QScrollBar* pionowy = verticalScrollBar();
    if (pozycja.linia < pionowy->value()) {
        pionowy->setValue(static_cast<int>(pozycja.linia));
    } else if (pozycja.linia >= pionowy->value() + WidoczneLinie()) {
        pionowy->setValue(static_cast<int>(pozycja.linia) - WidoczneLinie() + 1);
    }
    // Undoes the scroll and the margin, leaving x in text pixels, the unit of the horizontal bar.
    const QRectF znak = ProstokatZnaku(pozycja).translated(horizontalScrollBar()->value() - margines, 0);
    // The estimated range may end before this character; it must grow first, or setValue would
    // stop short.
    zmierzona_ = std::max(zmierzona_, znak.right());
    PoprawPaski();
    QScrollBar* poziomy = horizontalScrollBar();
    const qreal szerokosc = viewport()->width() - 2 * margines;
    if (znak.left() < poziomy->value()) {
        // Rounded down here and up on the right, so that no part of a pixel stays hidden.
        poziomy->setValue(static_cast<int>(std::floor(znak.left())));
    } else if (znak.right() > poziomy->value() + szerokosc) {
        poziomy->setValue(static_cast<int>(std::ceil(znak.right() - szerokosc)));
    }
}

// Counts whole lines only: a height of 110 with lines of 20 gives floor(102 / 20) = 5. The minimum
// of 1 keeps paging moving in a pane lower than one line.
int WidokLinii::WidoczneLinie() const {
    return std::max(1, static_cast<int>(std::floor((viewport()->height() - 2 * margines) / wysokosc_linii_)));
}

qreal WidokLinii::SzerokoscTekstu() const {
    return std::max(static_cast<qreal>(linie_.Najdluzsza()) * szerokosc_znaku_, zmierzona_);
}

void WidokLinii::PoprawPaski() {
    const int widoczne = WidoczneLinie();
    QScrollBar* pionowy = verticalScrollBar();
    // The last value puts the last line at the bottom: 100 lines with 5 visible give 0 to 95. A
    // text that fits gives 0 to 0, and the bar hides.
    pionowy->setRange(0, static_cast<int>(std::max<qsizetype>(0, linie_.Liczba() - widoczne)));
    pionowy->setPageStep(widoczne);
    pionowy->setSingleStep(1);
    QScrollBar* poziomy = horizontalScrollBar();
    const int szerokosc = static_cast<int>(std::ceil(SzerokoscTekstu())) + 2 * margines;
    poziomy->setRange(0, std::max(0, szerokosc - viewport()->width()));
    poziomy->setPageStep(viewport()->width());
    poziomy->setSingleStep(static_cast<int>(std::ceil(szerokosc_znaku_)));
}

// Built anew for each opening, so the enabled states match the selection and text of that moment.
QMenu* WidokLinii::UtworzMenu() {
    auto* menu = new QMenu(this);
    QAction* kopiuj = menu->addAction(ligomat::Tekst(teksty::no_083));
    kopiuj->setShortcut(QKeySequence::Copy);
    kopiuj->setEnabled(CzyZaznaczone());
    connect(kopiuj, &QAction::triggered, this, &WidokLinii::Kopiuj);
    QAction* wszystko = menu->addAction(ligomat::Tekst(teksty::no_084));
    wszystko->setShortcut(QKeySequence::SelectAll);
    wszystko->setEnabled(linie_.Liczba() > 0);
    connect(wszystko, &QAction::triggered, this, &WidokLinii::ZaznaczWszystko);
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    return menu;
}

void WidokLinii::contextMenuEvent(QContextMenuEvent* zdarzenie) {
    QMenu* menu = UtworzMenu();
    // popup() returns at once, so the menu has to outlive this call and delete itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(zdarzenie->globalPos());
}

void WidokLinii::paintEvent(QPaintEvent* /*zdarzenie*/) {
    QPainter malarz(viewport());
    const QPalette::ColorGroup grupa = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextLayout::FormatRange wyroznienie;
    wyroznienie.format.setBackground(palette().brush(grupa, QPalette::Highlight));
    wyroznienie.format.setForeground(palette().brush(grupa, QPalette::HighlightedText));
    malarz.setPen(palette().color(grupa, QPalette::Text));
    const auto [od, do_] = ZakresZaznaczenia();
    const qreal lewa = margines - horizontalScrollBar()->value();
    const qsizetype pierwsza = verticalScrollBar()->value();
    // One line beyond the whole ones, for the partly visible line at the bottom. Without text the
    // loop never runs and no caret is drawn.
    const qsizetype koniec = std::min(linie_.Liczba(), pierwsza + WidoczneLinie() + 1);
    qreal najszersza = 0;
    for (qsizetype i = pierwsza; i < koniec; ++i) {
        const qreal gora = margines + static_cast<qreal>(i - pierwsza) * wysokosc_linii_;
        const std::unique_ptr<QTextLayout> uklad = Uloz(i);
        const QTextLine linia = uklad->lineAt(0);
        najszersza = std::max(najszersza, linia.naturalTextWidth());
        QList<QTextLayout::FormatRange> zaznaczone;
        if (od.linia <= i && i <= do_.linia && od != do_) {
            wyroznienie.start = static_cast<int>(i == od.linia ? od.kolumna : 0);
            wyroznienie.length =
                static_cast<int>((i == do_.linia ? do_.kolumna : linie_.Dlugosc(i))) - wyroznienie.start;
            zaznaczone << wyroznienie;
            if (i < do_.linia) {  // the line's end is selected too
                malarz.fillRect(QRectF(lewa + linia.naturalTextWidth(), gora, szerokosc_znaku_, wysokosc_linii_),
                                wyroznienie.format.background());
            }
        }
        uklad->draw(&malarz, QPointF(lewa, gora), zaznaczone);
        if (hasFocus() && i == kursor_.linia) {
            uklad->drawCursor(&malarz, QPointF(lewa, gora), static_cast<int>(kursor_.kolumna));
        }
    }
    // Once stored, this width no longer exceeds SzerokoscTekstu, so the repaint that a new range
    // may cause does not set off another.
    if (najszersza > SzerokoscTekstu()) {
        zmierzona_ = najszersza;
        PoprawPaski();
    }
}

void WidokLinii::keyPressEvent(QKeyEvent* zdarzenie) {
    if (zdarzenie->matches(QKeySequence::Copy)) {
        Kopiuj();
    } else if (zdarzenie->matches(QKeySequence::SelectAll)) {
        ZaznaczWszystko();
    } else if (const std::optional<RuchKlawisza> ruch = RuchDlaKlawisza(*zdarzenie)) {
        const PozycjaWTekscie cel = Przesun(linie_, kursor_, ruch->ruch, WidoczneLinie(), font());
        // Without Shift the anchor moves along with the caret, which drops the selection.
        UstawZaznaczenie(ruch->zaznacza ? kotwica_ : cel, cel);
        PokazPozycje(cel);
    } else {
        // The base class is not called, so an unused key is passed on to the parent this way.
        zdarzenie->ignore();
    }
}

void WidokLinii::mousePressEvent(QMouseEvent* zdarzenie) {
    if (zdarzenie->button() != Qt::LeftButton) {
        return;
    }
    const PozycjaWTekscie pozycja = PozycjaPod(zdarzenie->position());
    const bool dalej = zdarzenie->modifiers().testFlag(Qt::ShiftModifier);
    UstawZaznaczenie(dalej ? kotwica_ : pozycja, pozycja);
    ciagniecie_ = true;
}

void WidokLinii::mouseMoveEvent(QMouseEvent* zdarzenie) {
    if (!ciagniecie_ || !zdarzenie->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    const PozycjaWTekscie pozycja = PozycjaPod(zdarzenie->position());
    UstawZaznaczenie(kotwica_, pozycja);
    PokazPozycje(pozycja);  // dragged past an edge, the pane follows
}

void WidokLinii::mouseReleaseEvent(QMouseEvent* zdarzenie) {
    // The button is tested first, so releasing another button leaves the drag running; a left
    // release ends it.
    if (zdarzenie->button() != Qt::LeftButton || !std::exchange(ciagniecie_, false)) {
        return;
    }
    // Where the system has a selection clipboard (X11), a selection made by mouse fills it.
    QClipboard* schowek = QGuiApplication::clipboard();
    if (CzyZaznaczone() && schowek->supportsSelection()) {
        schowek->setText(Zaznaczenie(), QClipboard::Selection);
    }
}

void WidokLinii::mouseDoubleClickEvent(QMouseEvent* zdarzenie) {
    if (zdarzenie->button() != Qt::LeftButton || linie_.Liczba() == 0) {
        return;
    }
    const PozycjaWTekscie pozycja = PozycjaPod(zdarzenie->position());
    const QStringView linia = linie_.Linia(pozycja.linia);
    qsizetype od = pozycja.kolumna;
    qsizetype do_ = pozycja.kolumna;
    // Grows both ways from the click: in "ab cd", column 4 gives 3 to 5. Between two characters
    // that are not part of a word both ends stay put, and nothing is selected.
    while (od > 0 && CzescSlowa(linia[od - 1])) {
        --od;
    }
    while (do_ < linia.size() && CzescSlowa(linia[do_])) {
        ++do_;
    }
    UstawZaznaczenie({pozycja.linia, od}, {pozycja.linia, do_});
    // Counts as a drag, so the release that follows also fills the selection clipboard and moving
    // on extends from the word's start.
    ciagniecie_ = true;
}

void WidokLinii::resizeEvent(QResizeEvent* zdarzenie) {
    QAbstractScrollArea::resizeEvent(zdarzenie);
    // A scroll bar that comes up shrinks the viewport only after the ranges were set (its layout is
    // queued), so a view that showed the last line would now hide it under the bar: it keeps to the end.
    QScrollBar* pionowy = verticalScrollBar();
    // Must be read before PoprawPaski moves the maximum. A text that fits whole has both at 0 and
    // counts as being at the end.
    const bool na_koncu = pionowy->value() == pionowy->maximum();
    PoprawPaski();
    if (na_koncu) {
        pionowy->setValue(pionowy->maximum());
    }
}

void WidokLinii::changeEvent(QEvent* zdarzenie) {
    QAbstractScrollArea::changeEvent(zdarzenie);
    if (zdarzenie->type() == QEvent::FontChange) {
        ZmierzCzcionke();
    }
}

// Both sizes feed the bar ranges, and zmierzona_ was measured in the old font, so it is cleared
// before PoprawPaski runs.
void WidokLinii::ZmierzCzcionke() {
    const QFontMetricsF miary(font());
    wysokosc_linii_ = miary.lineSpacing();
    szerokosc_znaku_ = miary.horizontalAdvance(QChar(u'0'));
    zmierzona_ = 0;
    PoprawPaski();
}

void WidokLinii::focusInEvent(QFocusEvent* zdarzenie) {
    QAbstractScrollArea::focusInEvent(zdarzenie);
    // The caret and the highlight's palette group depend on focus, so both focus events repaint.
    viewport()->update();
}

void WidokLinii::focusOutEvent(QFocusEvent* zdarzenie) {
    QAbstractScrollArea::focusOutEvent(zdarzenie);
    viewport()->update();
}

// Repaints everything instead of shifting pixels, since the vertical distance is in lines.
void WidokLinii::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

}  // namespace ligomat
