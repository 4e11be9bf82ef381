// glibc's iconv as the desktop's converter on POSIX.
#include "platforma/konwerter_platformy.hpp"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <utility>

namespace ligomat {
namespace {

constexpr const char* utf8 = "UTF-8";

// One iconv conversion descriptor, closed on every path.
class Konwerter {
public:
    Konwerter(const std::string& do_kodowania, const std::string& z_kodowania)
        : uchwyt_(iconv_open(do_kodowania.c_str(), z_kodowania.c_str())) {}
    ~Konwerter() {
        if (Otwarty()) {
            iconv_close(uchwyt_);
        }
    }
    Konwerter(const Konwerter&) = delete;
    Konwerter& operator=(const Konwerter&) = delete;

    bool Otwarty() const { return uchwyt_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input. On failure gives the offset of the offending input byte.
    std::pair<std::string, std::size_t> Konwertuj(std::string_view wejscie, bool& udane) const {
        std::string wyjscie;
        wyjscie.reserve(wejscie.size());  // the common case: one byte out per byte in, or fewer
        std::array<char, 4096> bufor{};
        char* we = const_cast<char*>(wejscie.data());
        std::size_t zostalo_we = wejscie.size();
        udane = true;
        while (true) {
            char* wy = bufor.data();
            std::size_t zostalo_wy = bufor.size();
            // The final call with no input flushes any shift state.
            const std::size_t wynik = zostalo_we > 0 ? iconv(uchwyt_, &we, &zostalo_we, &wy, &zostalo_wy)
                                                     : iconv(uchwyt_, nullptr, nullptr, &wy, &zostalo_wy);
            wyjscie.append(bufor.data(), bufor.size() - zostalo_wy);
            if (wynik != static_cast<std::size_t>(-1)) {
                if (zostalo_we == 0) {
                    return {std::move(wyjscie), 0};
                }
                continue;
            }
            if (errno == E2BIG) {
                continue;
            }
            // EILSEQ (undefined or unrepresentable) or EINVAL (truncated sequence at the end).
            udane = false;
            return {std::move(wyjscie), wejscie.size() - zostalo_we};
        }
    }

private:
    iconv_t uchwyt_;
};

}  // namespace

std::optional<std::string> KonwerterPlatformy::Dekoduj(std::string_view bajty, const std::string& zestaw) const {
    const Konwerter konwerter(utf8, zestaw);
    if (!konwerter.Otwarty()) {
        return std::nullopt;
    }
    bool udane = false;
    auto [tekst, miejsce] = konwerter.Konwertuj(bajty, udane);
    if (!udane) {
        return std::nullopt;
    }
    return std::move(tekst);
}

Zakodowany KonwerterPlatformy::Koduj(std::string_view tekst, const std::string& zestaw) const {
    const Konwerter konwerter(zestaw, utf8);
    if (!konwerter.Otwarty()) {
        return Zakodowany{{}, Zakodowany::Blad::nieznane_kodowanie, {}};
    }
    bool udane = false;
    auto [bajty, miejsce] = konwerter.Konwertuj(tekst, udane);
    if (!udane) {
        return ZnakPozaKodowaniem(tekst.substr(miejsce));
    }
    return Zakodowany{std::move(bajty), Zakodowany::Blad::brak, {}};
}

bool KonwerterPlatformy::CzyZna(const std::string& zestaw) const {
    return Konwerter(zestaw, utf8).Otwarty();
}

}  // namespace ligomat
