// Schedules: for every matchday of the season, the ordered pairs (home, away).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "losowanie/bez_wypelnienia.hpp"
#include "losowanie/iterator_po_indeksie.hpp"

namespace ligomat {

// Home side first. Holds positions in a position schedule and team indices in a team schedule.
struct Para {
    int gospodarz = -1;
    int gosc = -1;
    friend bool operator==(const Para&, const Para&) = default;
};

// One matchday made on its own, as tests and hand-made schedules build it.
using Kolejka = std::vector<Para>;

// One matchday of a schedule: its pairs in the fixed order the reports keep. Valid while the
// schedule it shows lives and gets no further matchday.
class WidokKolejki {
public:
    using iterator = const Para*;
    using const_iterator = const Para*;

    WidokKolejki() = default;
    WidokKolejki(std::span<const Para> pary) : pary_(pary) {}
    WidokKolejki(const Kolejka& kolejka) : pary_(kolejka) {}

    std::size_t size() const { return pary_.size(); }
    bool empty() const { return pary_.empty(); }
    const Para& operator[](std::size_t i) const { return pary_[i]; }
    const Para& front() const { return pary_.front(); }
    const Para& back() const { return pary_.back(); }
    const Para* begin() const { return pary_.data(); }
    const Para* end() const { return pary_.data() + pary_.size(); }

    friend bool operator==(WidokKolejki a, WidokKolejki b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::span<const Para> pary_;
};

// The season, matchday by matchday, in one array of pairs and one of matchday ends: a season of
// any length is two allocations, where a list of lists would make one per matchday.
class Terminarz {
public:
    using Iterator = IteratorPoIndeksie<Terminarz, WidokKolejki>;
    using iterator = Iterator;
    using const_iterator = Iterator;

    Terminarz() = default;
    Terminarz(std::initializer_list<Kolejka> kolejki);

    std::size_t size() const { return konce_.size(); }
    bool empty() const { return konce_.empty(); }
    WidokKolejki operator[](std::size_t d) const {
        const std::size_t od = d == 0 ? 0 : konce_[d - 1];
        return std::span<const Para>(pary_).subspan(od, konce_[d] - od);
    }
    // Like [], but a matchday past the end throws std::out_of_range.
    WidokKolejki at(std::size_t d) const;
    WidokKolejki front() const { return (*this)[0]; }
    WidokKolejki back() const { return (*this)[size() - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    // Every pair of the season, matchday after matchday.
    std::span<const Para> pary() const { return pary_; }

    void reserve(std::size_t kolejek, std::size_t par) {
        konce_.reserve(kolejek);
        pary_.reserve(par);
    }
    void push_back(WidokKolejki kolejka);
    // Appends a matchday of `liczba_par` pairs, each {-1, -1}, and gives them to be filled in.
    std::span<Para> DopiszKolejke(std::size_t liczba_par);
    // Appends `kolejek` matchdays shaped like the first ones of `wzor` (as many pairs each) and gives
    // their pairs, all at once and holding anything, to be written whole.
    std::span<Para> DopiszUklad(const Terminarz& wzor, std::size_t kolejek);
    // Appends again its own matchdays od..od+kolejek-1, home and away exchanged when `lustro`.
    void DopiszPowtorzenie(std::size_t od, std::size_t kolejek, bool lustro);

    friend bool operator==(const Terminarz&, const Terminarz&) = default;

private:
    // The pairs added since the last matchday make the next one.
    void ZamknijKolejke() { konce_.push_back(static_cast<std::uint32_t>(pary_.size())); }
    // Appends the ends of matchdays od..od+kolejek-1 of `wzor` (this schedule too), each moved by
    // `przesuniecie` pairs.
    void DopiszKonce(const Terminarz& wzor, std::size_t od, std::size_t kolejek, std::size_t przesuniecie);

    // The arrays grow by whole matchdays that are written at once, so growing writes nothing first.
    std::vector<Para, BezWypelnienia<Para>> pary_;
    std::vector<std::uint32_t, BezWypelnienia<std::uint32_t>> konce_;  // the index in pary_ just past matchday d
};

}  // namespace ligomat
