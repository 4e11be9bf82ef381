/*
 * Keeps text in blocks and finds its lines through their starts, counted on one axis of places.
 * Appending records each line's start while the string moves into a block unsplit; reading finds
 * the block by binary search and slices it. Blocks, starts and longest-line candidates change
 * together, so they are empty together or none is. Linia, Dlugosc and Przesuniecie index without
 * clamping, so a doubtful place goes through Ogranicz first.
 */
#include "ui/okno/linie_widoku.hpp"

#include <algorithm>

namespace ligomat {

QStringView LinieWidoku::Linia(qsizetype i) const {
    const std::int64_t poczatek = poczatki_[static_cast<std::size_t>(i)];
    const Blok& blok = *BlokZ(poczatek);
    return QStringView(blok.tekst).sliced(static_cast<qsizetype>(poczatek - blok.poczatek), Dlugosc(i));
}

qsizetype LinieWidoku::Dlugosc(qsizetype i) const {
    const auto numer = static_cast<std::size_t>(i);
    const std::int64_t nastepna = numer + 1 < poczatki_.size() ? poczatki_[numer + 1] : koniec_;
    // The one taken off is the line end. With "ab\ncde" the starts are 0 and 3 and koniec_ is 7,
    // giving lengths 2 and 3.
    return static_cast<qsizetype>(nastepna - poczatki_[numer] - 1);
}

std::deque<LinieWidoku::Blok>::const_iterator LinieWidoku::BlokZ(std::int64_t miejsce) const {
    // Compares pierwsza, since poczatek need not rise: before a block from 0 whose first held line
    // starts at 10, a replacement "abc" starts at 6. The keys 6 and 10 are in order, 6 and 0 are
    // not. A place before the first line has no block to step back to.
    const auto za = std::upper_bound(bloki_.begin(), bloki_.end(), miejsce,
                                     [](std::int64_t m, const Blok& blok) { return m < blok.pierwsza; });
    return std::prev(za);
}

void LinieWidoku::Dopisz(QString tekst) {
    const std::int64_t poczatek = koniec_;
    for (qsizetype od = 0;;) {
        const qsizetype znak_konca = tekst.indexOf(QChar(u'\n'), od);
        const qsizetype za = znak_konca < 0 ? tekst.size() : znak_konca;
        const qsizetype dlugosc = za - od;
        // An equal earlier length goes too, as the later line outlives it: lengths 5, 3 and then 4
        // leave 5, 4.
        while (!najdluzsze_.empty() && najdluzsze_.back().second <= dlugosc) {
            najdluzsze_.pop_back();
        }
        najdluzsze_.emplace_back(poczatek + od, dlugosc);
        poczatki_.push_back(poczatek + od);
        ++dopisane_;
        if (znak_konca < 0) {
            break;
        }
        od = za + 1;
    }
    // The size is taken before the string is moved away below.
    koniec_ = poczatek + tekst.size() + 1;
    bloki_.push_back({std::move(tekst), poczatek, poczatek});
}

void LinieWidoku::ZastapPoczatek(qsizetype ile, QString pierwsza) {
    if (poczatki_.empty()) {
        const std::int64_t dopisane = dopisane_;
        Dopisz(std::move(pierwsza));
        dopisane_ = dopisane;  // the line in place of those dropped was not appended
        return;
    }
    // The last line stays, so front() below is valid, and its entry, always the back of
    // najdluzsze_, stops the loop there.
    ile = std::clamp<qsizetype>(ile, 0, Liczba() - 1);
    poczatki_.erase(poczatki_.begin(), poczatki_.begin() + ile);
    const std::int64_t pierwszy = poczatki_.front();
    // A block goes whole once its last line went: the line end after it stands before the first line.
    while (bloki_.front().poczatek + bloki_.front().tekst.size() < pierwszy) {
        bloki_.pop_front();
    }
    bloki_.front().pierwsza = pierwszy;
    while (najdluzsze_.front().first < pierwszy) {
        najdluzsze_.pop_front();
    }
    // Counted back from the first held line so that no other start moves. The place may be
    // negative: "abc" before a line at 0 gives -4. Only one start is recorded, so pierwsza must
    // hold no line end.
    const std::int64_t poczatek = pierwszy - pierwsza.size() - 1;
    if (najdluzsze_.front().second < pierwsza.size()) {
        najdluzsze_.emplace_front(poczatek, pierwsza.size());
    }
    poczatki_.push_front(poczatek);
    bloki_.push_front({std::move(pierwsza), poczatek, poczatek});
}

void LinieWidoku::Wyczysc() {
    bloki_.clear();
    poczatki_.clear();
    najdluzsze_.clear();
    koniec_ = 0;
    dopisane_ = 0;
}

QString LinieWidoku::Tekst(PozycjaWTekscie od, PozycjaWTekscie do_) const {
    if (poczatki_.empty()) {
        return {};
    }
    od = Ogranicz(od);
    do_ = Ogranicz(do_);
    std::int64_t miejsce = poczatki_[static_cast<std::size_t>(od.linia)] + od.kolumna;
    const std::int64_t koniec = poczatki_[static_cast<std::size_t>(do_.linia)] + do_.kolumna;
    QString tekst;
    tekst.reserve(static_cast<qsizetype>(koniec - miejsce));
    // The places run on from block to block with one line end between two.
    for (auto blok = BlokZ(miejsce); miejsce < koniec; ++blok) {
        const std::int64_t do_konca = std::min<std::int64_t>(koniec, blok->poczatek + blok->tekst.size());
        tekst +=
            QStringView(blok->tekst)
                .sliced(static_cast<qsizetype>(miejsce - blok->poczatek), static_cast<qsizetype>(do_konca - miejsce));
        miejsce = do_konca;
        if (miejsce < koniec) {
            tekst += QChar(u'\n');
            ++miejsce;
        }
    }
    return tekst;
}

PozycjaWTekscie LinieWidoku::Koniec() const {
    return poczatki_.empty() ? PozycjaWTekscie{} : PozycjaWTekscie{Liczba() - 1, Dlugosc(Liczba() - 1)};
}

PozycjaWTekscie LinieWidoku::Ogranicz(PozycjaWTekscie pozycja) const {
    if (poczatki_.empty()) {
        return {};
    }
    const qsizetype linia = std::clamp<qsizetype>(pozycja.linia, 0, Liczba() - 1);
    return {linia, std::clamp<qsizetype>(pozycja.kolumna, 0, Dlugosc(linia))};
}

qsizetype LinieWidoku::Przesuniecie(PozycjaWTekscie pozycja) const {
    if (poczatki_.empty()) {
        return 0;
    }
    return static_cast<qsizetype>(poczatki_[static_cast<std::size_t>(pozycja.linia)] - poczatki_.front()) +
           pozycja.kolumna;
}

PozycjaWTekscie LinieWidoku::Pozycja(qsizetype przesuniecie) const {
    if (poczatki_.empty()) {
        return {};
    }
    const std::int64_t szukany = poczatki_.front() + std::max<qsizetype>(przesuniecie, 0);
    const auto za = std::upper_bound(poczatki_.begin(), poczatki_.end(), szukany);
    const qsizetype linia = std::max<qsizetype>(0, static_cast<qsizetype>(za - poczatki_.begin()) - 1);
    const qsizetype kolumna = static_cast<qsizetype>(szukany - poczatki_[static_cast<std::size_t>(linia)]);
    return {linia, std::min(kolumna, Dlugosc(linia))};
}

}  // namespace ligomat
