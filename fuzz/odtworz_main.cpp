// Replays saved fuzz inputs without libFuzzer, so any compiler can run a corpus as a test: every file
// named on the command line, and every regular file of every folder named.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> pliki;
    for (int i = 1; i < argc; ++i) {
        const fs::path sciezka(argv[i]);
        if (fs::is_directory(sciezka)) {
            for (const auto& wpis : fs::directory_iterator(sciezka)) {
                if (wpis.is_regular_file()) {
                    pliki.push_back(wpis.path());
                }
            }
        } else if (fs::is_regular_file(sciezka)) {
            pliki.push_back(sciezka);
        } else {
            std::cerr << "nie ma takiego pliku ani folderu: " << sciezka << '\n';
            return 1;
        }
    }
    // A fixed order, so a failing run names the same input every time.
    std::sort(pliki.begin(), pliki.end());
    for (const fs::path& plik : pliki) {
        std::cout << plik.filename().string() << std::endl;
        std::ifstream strumien(plik, std::ios::binary);
        const std::string dane((std::istreambuf_iterator<char>(strumien)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(dane.data()), dane.size());
    }
    std::cout << "odtworzono wejść: " << pliki.size() << '\n';
    // An empty corpus proves nothing: fail rather than pass silently.
    return pliki.empty() ? 1 : 0;
}
