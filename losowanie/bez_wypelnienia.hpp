// The allocator of arrays that are written whole as soon as they grow: resize() leaves the new
// elements as the memory holds them instead of writing a default into each first, which the draw
// would then overwrite at once. Only for types that any bytes make valid and that live without a
// constructor run (Para, std::uint32_t); construction with arguments is the usual one.
#pragma once

#include <memory>
#include <utility>

namespace ligomat {

template <typename T>
class BezWypelnienia : public std::allocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = BezWypelnienia<U>;
    };

    BezWypelnienia() = default;
    template <typename U>
    BezWypelnienia(const BezWypelnienia<U>&) noexcept {}

    template <typename U>
    void construct(U* /*miejsce*/) noexcept {}
    template <typename U, typename... Argumenty>
    void construct(U* miejsce, Argumenty&&... argumenty) {
        std::construct_at(miejsce, std::forward<Argumenty>(argumenty)...);
    }
};

}  // namespace ligomat
