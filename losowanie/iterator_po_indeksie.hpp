// An iterator over a container that hands out its elements by value through operator[]: the
// matchdays of a schedule, the lines of a report.
#pragma once

#include <cstddef>

namespace ligomat {

template <typename Kontener, typename Wartosc>
class IteratorPoIndeksie {
public:
    using value_type = Wartosc;
    using difference_type = std::ptrdiff_t;

    IteratorPoIndeksie() = default;
    IteratorPoIndeksie(const Kontener* kontener, std::size_t i) : kontener_(kontener), i_(i) {}

    Wartosc operator*() const { return (*kontener_)[i_]; }
    IteratorPoIndeksie& operator++() {
        ++i_;
        return *this;
    }
    IteratorPoIndeksie operator++(int) {
        IteratorPoIndeksie byl = *this;
        ++i_;
        return byl;
    }
    friend bool operator==(const IteratorPoIndeksie&, const IteratorPoIndeksie&) = default;

private:
    const Kontener* kontener_ = nullptr;
    std::size_t i_ = 0;
};

}  // namespace ligomat
