// Opening the help document and the home page in the user's browser.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ligomat {

class Przegladarka {
public:
    virtual ~Przegladarka() = default;
    // Hands the address over and returns at once; the outcome is not looked at.
    virtual void Otworz(std::string_view adres) = 0;
};

// An address as a build setting gives it: with "://" a web address, taken as it is; otherwise a file,
// and a relative file name is looked up in the program's folder, so help works offline both from
// the build tree and once installed.
struct AdresDoOtwarcia {
    bool plik_lokalny = false;
    std::string tekst;  // the web address, or the file's full path
};

AdresDoOtwarcia RozwiazAdres(std::string_view adres, const std::filesystem::path& folder_programu);

}  // namespace ligomat
