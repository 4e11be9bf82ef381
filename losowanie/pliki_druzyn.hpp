// Where team files come from. The desktop reads them by path (platforma/); a front end without
// paths is handed each file's bytes under its name and keeps them in PlikiDruzynWPamieci.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ligomat {

struct OdczytPliku {
    std::string bajty;
    int blad = 0;          // errno of the failure; EISDIR for a folder, EINVAL for any other non-regular file
    bool za_duzy = false;  // the file holds more than the limit: bajty is empty
};

class PlikiDruzyn {
public:
    virtual ~PlikiDruzyn() = default;
    // True only for a file that can be read as a team file: a path that names nothing yet, a
    // folder, a FIFO or a device is not one. `sciezka` is UTF-8 as typed.
    virtual bool CzyIstnieje(std::string_view sciezka) = 0;
    // The file whole, or za_duzy when it holds more than `limit` bytes.
    virtual OdczytPliku Czytaj(std::string_view sciezka, std::size_t limit) = 0;
};

// Files handed over as bytes, known by the name they were handed with.
class PlikiDruzynWPamieci final : public PlikiDruzyn {
public:
    // Puts `bajty` under `nazwa`, in place of what was there.
    void Dodaj(std::string nazwa, std::string bajty);

    bool CzyIstnieje(std::string_view sciezka) override;
    OdczytPliku Czytaj(std::string_view sciezka, std::size_t limit) override;

private:
    std::map<std::string, std::string, std::less<>> pliki_;
};

}  // namespace ligomat
