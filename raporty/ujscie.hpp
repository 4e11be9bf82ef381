// A sink of lines: the two panes of the window, or a test's list of lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "raporty/linie_raportu.hpp"

namespace ligomat {

class UjscieLinii {
public:
    virtual ~UjscieLinii() = default;
    // Appends one line (without a line end) at the end.
    virtual void Dopisz(std::string_view linia) = 0;

    void Dopisz(const std::vector<std::string>& linie) {
        for (const auto& linia : linie) {
            Dopisz(std::string_view(linia));
        }
    }

    // A whole report: line by line unless the sink takes the text in one piece.
    virtual void Dopisz(const LinieRaportu& linie) {
        for (const std::string_view linia : linie) {
            Dopisz(linia);
        }
    }

    // A whole report under the name it is printed with: a sink that keeps reports for printing takes
    // the name, the others only the lines.
    virtual void DopiszRaport(const LinieRaportu& linie, std::string_view /*tytul*/) { Dopisz(linie); }

    // A line about this computer rather than the league (where the files were saved): shown, never
    // printed, so a printout to hand out carries no page for it.
    virtual void DopiszUwage(std::string_view linia) { Dopisz(linia); }
};

}  // namespace ligomat
