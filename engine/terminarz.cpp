/*
 * Keeps a season as one flat array of pairs, with konce_ holding the index just past each
 * matchday's last pair, so a matchday starts where the one before ends. Appending adds to both
 * arrays. Growth may move the pairs, so a view taken earlier can dangle after an append.
 */
#include "terminarz.hpp"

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
    // The view may point into another array, where plain <= on pointers is unspecified;
    // std::less_equal gives a total order.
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
    ZamknijKolejke();
    // The matchday is already closed; the caller fills its pairs in place, before any further
    // append.
    return std::span<Para>(pary_).subspan(od);
}

void Terminarz::DopiszPowtorzenie(std::size_t od, std::size_t kolejek, bool lustro) {
    if (kolejek == 0) {
        return;
    }
    // By index and by value: the pairs copied live in the array that grows.
    const std::size_t pierwsza = od == 0 ? 0 : konce_[od - 1];
    const std::size_t za_ostatnia = konce_[od + kolejek - 1];
    // Taken before the array grows: with ends 2, 4 and od = 1, kolejek = 1, the shift is 4 - 2 = 2
    // and the new end 6.
    const std::size_t przesuniecie = pary_.size() - pierwsza;
    for (std::size_t i = pierwsza; i < za_ostatnia; ++i) {
        const Para para = pary_[i];
        pary_.push_back(lustro ? Para{para.gosc, para.gospodarz} : para);
    }
    for (std::size_t d = od; d < od + kolejek; ++d) {
        konce_.push_back(static_cast<std::uint32_t>(konce_[d] + przesuniecie));
    }
}

}  // namespace ligomat
