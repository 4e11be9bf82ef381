// Files for tests of every kind: a scratch folder of the test's own, writing a file and reading it
// back, and everything a folder holds.
#pragma once

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "losowanie/sciezka.hpp"

namespace ligomat::testy {

// Whether the file shows in its folder as the user's file manager shows it: Windows leaves out files
// marked hidden, as the lock of an output folder is.
inline bool CzyWidoczny(const std::filesystem::path& sciezka) {
#if defined(_WIN32)
    const DWORD atrybuty = ::GetFileAttributesW(sciezka.c_str());
    return atrybuty == INVALID_FILE_ATTRIBUTES || (atrybuty & FILE_ATTRIBUTE_HIDDEN) == 0;
#else
    static_cast<void>(sciezka);
    return true;
#endif
}

// Writes `bajty` as they are, replacing what was there. A failed write throws, so that no test goes
// on from a file it did not make.
inline void ZapiszPlik(const std::filesystem::path& sciezka, std::string_view bajty) {
    std::ofstream plik(sciezka, std::ios::binary | std::ios::trunc);
    plik.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
    plik.close();
    if (!plik) {
        throw std::runtime_error("cannot write " + TekstSciezki(sciezka));
    }
}

// A new folder under the system's temporary folder, removed with all it holds at the end of the test.
class FolderTymczasowy {
public:
    // A name nobody else has: made only when it did not exist, as mkdtemp does, on every system.
    FolderTymczasowy() {
        std::random_device los;
        for (int proba = 0; proba < 100; ++proba) {
            const auto sciezka = std::filesystem::temp_directory_path() / ("ligomat-test-" + std::to_string(los()));
            if (std::filesystem::create_directory(sciezka)) {
                sciezka_ = sciezka;
                return;
            }
        }
        throw std::runtime_error("no new temporary folder");
    }
    ~FolderTymczasowy() {
        std::error_code blad;
        // Tests take rights away from folders; give them back so that everything can go.
        for (auto it = std::filesystem::recursive_directory_iterator(sciezka_, blad);
             !blad && it != std::filesystem::recursive_directory_iterator(); it.increment(blad)) {
            if (it->is_directory(blad)) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, blad);
            }
        }
        std::filesystem::remove_all(sciezka_, blad);
    }
    FolderTymczasowy(const FolderTymczasowy&) = delete;
    FolderTymczasowy& operator=(const FolderTymczasowy&) = delete;

    const std::filesystem::path& Sciezka() const { return sciezka_; }
    // The output folder inside it, "<tmp>/Terminarze/", not yet made.
    std::filesystem::path Wyniki() const { return sciezka_ / "Terminarze" / ""; }

    // Writes `bajty` as they are and gives the file's path as the window would hold it.
    std::string Zapisz(std::string_view nazwa, std::string_view bajty) const {
        const std::filesystem::path plik = sciezka_ / SciezkaZTekstu(nazwa);
        ZapiszPlik(plik, bajty);
        return TekstSciezki(plik);
    }

private:
    std::filesystem::path sciezka_;
};

// The file's bytes, or nullopt when there is no such file.
inline std::optional<std::string> CzytajPlik(const std::filesystem::path& sciezka) {
    if (!std::filesystem::is_regular_file(sciezka)) {
        return std::nullopt;
    }
    std::ifstream plik(sciezka, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(plik)), std::istreambuf_iterator<char>());
}

// Everything under `folder` that the user sees: relative path to the file's bytes, "<folder>" for a folder.
inline std::map<std::string, std::string> Migawka(const std::filesystem::path& folder) {
    std::map<std::string, std::string> migawka;
    for (const auto& wpis : std::filesystem::recursive_directory_iterator(folder)) {
        if (!CzyWidoczny(wpis.path())) {
            continue;
        }
        const std::string nazwa = TekstSciezki(std::filesystem::relative(wpis.path(), folder));
        migawka[nazwa] = wpis.is_directory() ? std::string("<folder>") : CzytajPlik(wpis.path()).value_or("<?>");
    }
    return migawka;
}

// The results pane's line after a draw saved its files, spelled out here so that a wrong text or
// path in the program shows: `ile` is the count with its noun ("6 plików"), `folder` a full path.
inline std::string LiniaZapisu(std::string_view ile, const std::filesystem::path& folder) {
    const std::filesystem::path bez_ukosnika = (folder / "").lexically_normal().parent_path();
    return "Zapisano " + std::string(ile) + " w folderze " + TekstSciezki(bez_ukosnika) + ".";
}

}  // namespace ligomat::testy
