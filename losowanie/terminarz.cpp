/*
 * Grows a season stored as one flat array of pairs, cut into matchdays by an array of ends. An
 * append extends the pairs first and records the ends after, since an end is the pair count
 * reached by then. The spans handed back point into the pair array, so they must be filled before
 * another append can move it.
 */
#include "losowanie/terminarz.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace ligomat {

Terminarz::Terminarz(std::initializer_list<Kolejka> kolejki) {
    for (const Kolejka& kolejka : kolejki) {
        push_back(kolejka);
    }
}

WidokKolejki Terminarz::at(std::size_t d) const {
    if (d >= size()) {
        throw std::out_of_range("kolejka poza terminarzem");
    }
    return (*this)[d];
}

void Terminarz::push_back(WidokKolejki kolejka) {
    // std::less_equal orders unrelated pointers too, where a plain <= gives an unspecified result.
    // An empty matchday takes the insert branch, adds no pairs and is still closed as a matchday.
    const std::less_equal<const Para*> nie_dalej;
    const bool wlasna = !kolejka.empty() && nie_dalej(pary_.data(), kolejka.begin()) &&
                        nie_dalej(kolejka.end(), pary_.data() + pary_.size());
    if (wlasna) {
        // A matchday of this very schedule: read by index, as the array may move while it grows.
        const std::size_t od = static_cast<std::size_t>(kolejka.begin() - pary_.data());
        for (std::size_t i = od; i < od + kolejka.size(); ++i) {
            const Para para = pary_[i];
            pary_.push_back(para);
        }
    } else {
        pary_.insert(pary_.end(), kolejka.begin(), kolejka.end());
    }
    ZamknijKolejke();
}

std::span<Para> Terminarz::DopiszKolejke(std::size_t liczba_par) {
    const std::size_t od = pary_.size();
    pary_.resize(od + liczba_par);
    // The resize leaves the new pairs unwritten, so the promised {-1, -1} has to be put in here.
    std::fill(pary_.begin() + static_cast<std::ptrdiff_t>(od), pary_.end(), Para{});
    ZamknijKolejke();
    return std::span<Para>(pary_).subspan(od);
}

void Terminarz::DopiszKonce(const Terminarz& wzor, std::size_t od, std::size_t kolejek, std::size_t przesuniecie) {
    const std::size_t dotad = konce_.size();
    konce_.resize(dotad + kolejek);
    // Read after the resize, which may move the array when `wzor` is this schedule.
    const auto zrodlo = wzor.konce_.begin() + static_cast<std::ptrdiff_t>(od);
    std::transform(zrodlo, zrodlo + static_cast<std::ptrdiff_t>(kolejek),
                   konce_.begin() + static_cast<std::ptrdiff_t>(dotad),
                   [=](std::uint32_t koniec) { return static_cast<std::uint32_t>(koniec + przesuniecie); });
}

std::span<Para> Terminarz::DopiszUklad(const Terminarz& wzor, std::size_t kolejek) {
    const std::size_t od = pary_.size();
    // The end of the last matchday taken is also the pair count of them all; kolejek must not
    // exceed wzor.size().
    const std::size_t par = kolejek == 0 ? 0 : wzor.konce_[kolejek - 1];
    pary_.resize(od + par);
    DopiszKonce(wzor, 0, kolejek, od);
    return std::span<Para>(pary_).subspan(od);
}

void Terminarz::DopiszPowtorzenie(std::size_t od, std::size_t kolejek, bool lustro) {
    if (kolejek == 0) {
        return;
    }
    const std::size_t pierwsza = od == 0 ? 0 : konce_[od - 1];
    const std::size_t za_ostatnia = konce_[od + kolejek - 1];
    // With ends {2, 4, 6}, od 1 and kolejek 2, pairs 2 to 5 go to 6 to 9: the shift is 6 - 2 = 4
    // and the new ends are 8 and 10.
    const std::size_t przesuniecie = pary_.size() - pierwsza;
    pary_.resize(pary_.size() + (za_ostatnia - pierwsza));
    // Taken after the resize, which may move the array; the copied pairs all lie before the new ones.
    const Para* zrodlo = pary_.data() + pierwsza;
    Para* cel = pary_.data() + pierwsza + przesuniecie;
    if (lustro) {
        std::transform(zrodlo, zrodlo + (za_ostatnia - pierwsza), cel, [](Para p) {
            return Para{p.gosc, p.gospodarz};
        });
    } else {
        std::copy(zrodlo, zrodlo + (za_ostatnia - pierwsza), cel);
    }
    DopiszKonce(*this, od, kolejek, przesuniecie);
}

}  // namespace ligomat
