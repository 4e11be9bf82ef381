// What a printout holds: parts that each begin a page, as the reports built them, so that the
// printer knows their blocks and head lines without reading the text again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "raporty/linie_raportu.hpp"
#include "raporty/ujscie.hpp"

namespace ligomat {

struct CzescWydruku {
    std::string tytul;  // the running head's right side: the report's name
    LinieRaportu linie;

    bool operator==(const CzescWydruku&) const = default;
};

struct Wydruk {
    std::string liga;  // the running head's left side; may be empty
    std::vector<CzescWydruku> czesci;

    bool operator==(const Wydruk&) const = default;
};

// A plain text (lines joined by "\n") as one part without blocks.
Wydruk WydrukTekstu(std::string_view tytul, std::string_view tekst);

// Passes every line on to `dalej` and keeps a copy in `wydruk`: each report as a part under its name,
// and the lines between or after reports (a file that could not be written) together in a part of
// their own, so that the printout holds what the pane received but the notes about this computer.
// Both must outlive the sink.
class UjscieZWydrukiem final : public UjscieLinii {
public:
    UjscieZWydrukiem(UjscieLinii& dalej, Wydruk& wydruk) : dalej_(dalej), wydruk_(wydruk) {}

    void Dopisz(std::string_view linia) override;
    void Dopisz(const LinieRaportu& linie) override;
    void DopiszRaport(const LinieRaportu& linie, std::string_view tytul) override;
    void DopiszUwage(std::string_view linia) override { dalej_.DopiszUwage(linia); }

private:
    LinieRaportu& Luzne();

    UjscieLinii& dalej_;
    Wydruk& wydruk_;
    bool ostatnia_luzna_ = false;  // the last part gathers lines outside reports
};

}  // namespace ligomat
