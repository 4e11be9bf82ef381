// Opening the help document and the home page in the user's browser.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ligomat {

// What became of an address handed to the desktop.
struct WynikOtwarcia {
    bool przyjety = true;  // false only when the desktop refused it at once; a later failure is not seen
    std::string adres;     // as handed over: the web address, or the file's full path
};

class Przegladarka {
public:
    virtual ~Przegladarka() = default;
    // Hands the address over and returns at once, without waiting for the browser.
    virtual WynikOtwarcia Otworz(std::string_view adres) = 0;
};

// An address as a build setting gives it: with "://" a web address, taken as it is; otherwise a file,
// and a relative file name is looked up in the program's data folder, `../share/ligomat` from the
// program's folder, which is where both the installed tree and the build tree keep the help page.
struct AdresDoOtwarcia {
    bool plik_lokalny = false;
    std::string tekst;  // the web address, or the file's full path
};

AdresDoOtwarcia RozwiazAdres(std::string_view adres, const std::filesystem::path& folder_programu);

}  // namespace ligomat
