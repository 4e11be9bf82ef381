// A season file of any bytes: reading it never crashes or hangs, a refusal is one line whatever text of
// the file it quotes, and a season it accepts writes a file that reads back equal, byte for byte the
// same when written again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/pomoc_fuzz.hpp"
#include "sezon/plik_sezonu.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    using namespace ligomat;
    const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);
    const WynikOdczytuSezonu odczyt = CzytajSezon(bajty);
    if (!odczyt.sezon) {
        fuzz::Wymagaj(!odczyt.powod.empty() && fuzz::JednaLinia(odczyt.powod));
        return 0;
    }
    fuzz::Wymagaj(odczyt.powod.empty());
    const std::string zapis = ZapiszSezon(*odczyt.sezon);
    const WynikOdczytuSezonu ponownie = CzytajSezon(zapis);
    fuzz::Wymagaj(ponownie.sezon.has_value() && *ponownie.sezon == *odczyt.sezon);
    fuzz::Wymagaj(ZapiszSezon(*ponownie.sezon) == zapis);
    return 0;
}
