// Writes the tests' workbook to the path given, for the check that reads it back with openpyxl. It
// takes the locale from the environment as the Qt program does, so LC_ALL=pl_PL.UTF-8 (decimal
// comma) reaches the writer; the bytes must not change with it.
#include <clocale>
#include <cstdio>
#include <filesystem>

#include "tests/eksport/skoroszyt_testowy.hpp"
#include "tests/pliki_testow.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skoroszyt_probny <file.xlsx> <locale the environment must give>\n");
        return 2;
    }
    // A locale that is not installed would leave "C" and test nothing.
    const char* ustawiony = std::setlocale(LC_ALL, "");
    if (ustawiony == nullptr || std::string(ustawiony).find(argv[2]) == std::string::npos) {
        std::fprintf(stderr, "locale %s not set (have %s)\n", argv[2], ustawiony ? ustawiony : "none");
        return 1;
    }
    const auto folder = std::filesystem::path(argv[1]).parent_path();
    const auto bajty = ligomat::ZapiszSkoroszyt(ligomat::testy::SkoroszytTestowy(), ligomat::testy::kCzasSkoroszytu,
                                                folder.empty() ? std::filesystem::path(".") : folder);
    if (!bajty) {
        std::fprintf(stderr, "the workbook was not written\n");
        return 1;
    }
    ligomat::testy::ZapiszPlik(argv[1], *bajty);
    return 0;
}
