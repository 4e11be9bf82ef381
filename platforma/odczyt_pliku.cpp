/*
 * Gives every read one shape, an OdczytPliku with the bytes, an errno in blad, or za_duzy set;
 * PlikiDruzynSystemowe turns team file paths from text into system paths for CzytajPlik.
 */
#include "platforma/odczyt_pliku.hpp"

#include <cerrno>
#include <system_error>

#include "losowanie/sciezka.hpp"

namespace ligomat {

OdczytPliku CzytajDoGranicy(std::size_t limit, const std::function<long(char*, std::size_t)>& czytaj) {
    OdczytPliku wynik;
    // One byte over the limit is enough to know the file is too large; the size the system told
    // may be stale or zero.
    wynik.bajty.resize(limit + 1);
    std::size_t przeczytane = 0;
    while (przeczytane < wynik.bajty.size()) {
        const long teraz = czytaj(wynik.bajty.data() + przeczytane, wynik.bajty.size() - przeczytane);
        if (teraz < 0) {
            // A signal interrupted the call before any byte came; przeczytane has not moved, so
            // the same read is repeated.
            if (errno == EINTR) {
                continue;
            }
            return BladOdczytu(errno);
        }
        if (teraz == 0) {
            break;
        }
        przeczytane += static_cast<std::size_t>(teraz);
    }
    // With a limit of 10 the buffer holds 11: 10 bytes read are accepted, an 11th means too large.
    if (przeczytane > limit) {
        return ZaDuzyDoOdczytu();
    }
    wynik.bajty.resize(przeczytane);
    return wynik;
}

OdczytPliku BladOdczytu(int kod) {
    OdczytPliku wynik;
    wynik.blad = kod;
    return wynik;
}

OdczytPliku ZaDuzyDoOdczytu() {
    OdczytPliku wynik;
    wynik.za_duzy = true;
    return wynik;
}

bool PlikiDruzynSystemowe::CzyIstnieje(std::string_view sciezka) {
    std::error_code blad;
    // A failed check, such as a folder that denies access, lands in blad and gives false instead
    // of throwing.
    return !sciezka.empty() && std::filesystem::is_regular_file(SciezkaZTekstu(sciezka), blad);
}

OdczytPliku PlikiDruzynSystemowe::Czytaj(std::string_view sciezka, std::size_t limit) {
    return CzytajPlik(SciezkaZTekstu(sciezka), limit);
}

}  // namespace ligomat
