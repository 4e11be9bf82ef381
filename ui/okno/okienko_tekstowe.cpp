#include "ui/okno/okienko_tekstowe.hpp"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "texts/teksty.hpp"
#include "ui/okno/tekst_qt.hpp"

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

QFont CzcionkaOkienka(const Czcionka& czcionka) {
    // No style hint: TypeWriter makes fontconfig pick a font that Qt does not take as fixed-pitch.
    const QFont wybrana(Tekst(czcionka.rodzina), czcionka.punkty);
    if (CzyStalaSzerokosc(wybrana)) {
        return wybrana;
    }
    QFont zapasowa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    zapasowa.setPointSize(czcionka.punkty);
    return zapasowa;
}

void UrzadzOkienko(QPlainTextEdit& pole, const QFont& czcionka) {
    pole.setReadOnly(true);
    // Keyboard users can reach the pane, select and scroll; Tab still moves on.
    pole.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pole.setTabChangesFocus(true);
    pole.setUndoRedoEnabled(false);
    pole.setLineWrapMode(QPlainTextEdit::NoWrap);
    pole.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pole.setFont(czcionka);
    pole.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pole.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&pole, &QWidget::customContextMenuRequested, &pole, [&pole](const QPoint& gdzie) {
        QMenu* menu = pole.createStandardContextMenu(gdzie);
        menu->setParent(&pole, menu->windowFlags());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (!pole.actions().isEmpty()) {
            menu->addSeparator();
            menu->addActions(pole.actions());
        }
        menu->popup(pole.mapToGlobal(gdzie));
    });
}

QSize RozmiarWZnakach(const QPlainTextEdit& pole, int znaki, int linie) {
    const QFontMetricsF miary(pole.font());
    const int ramka = 2 * pole.frameWidth();
    const int margines = static_cast<int>(std::ceil(2 * pole.document()->documentMargin()));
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
    // The line end that separates this text from what the pane or the gathered text already holds.
    if (cos_zebrane_ || !pole_puste_) {
        zebrane_ += QChar(u'\n');
    }
    zebrane_ += QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    cos_zebrane_ = true;
}

void OkienkoTekstowe::Wyslij() {
    if (!cos_zebrane_) {
        return;
    }
    QTextCursor kursor(pole_.document());
    kursor.movePosition(QTextCursor::End);
    kursor.insertText(zebrane_);  // each "\n" becomes a new block
    zebrane_.clear();
    cos_zebrane_ = false;
    pole_puste_ = false;
    Przytnij();
    // appendPlainText would follow the end only when the pane already showed it and was visible.
    QScrollBar* pasek = pole_.verticalScrollBar();
    pasek->setValue(pasek->maximum());
}

void OkienkoTekstowe::Przytnij() {
    QTextDocument& dokument = *pole_.document();
    const QString uwaga = Tekst(teksty::nk_091) + QChar(u'\n');
    if (dokument.characterCount() <= granica_) {
        return;
    }
    const qsizetype nadmiar = dokument.characterCount() - granica_ + (przyciete_ ? 0 : uwaga.size());
    QTextBlock blok = przyciete_ ? dokument.firstBlock().next() : dokument.firstBlock();
    const int poczatek = blok.position();
    qsizetype usuniete = 0;
    // The last line stays, so a single text over the bound still shows its end.
    while (usuniete < nadmiar && blok.isValid() && blok != dokument.lastBlock()) {
        usuniete += blok.length();
        blok = blok.next();
    }
    QTextCursor kursor(&dokument);
    kursor.setPosition(poczatek);
    kursor.setPosition(blok.position(), QTextCursor::KeepAnchor);
    kursor.removeSelectedText();
    if (!przyciete_) {
        kursor.setPosition(0);
        kursor.insertText(uwaga);
        przyciete_ = true;
    }
}

}  // namespace ligomat
