// The desktop's result files: the output folder on the disk and every set written through
// ZapiszZestaw, with its lock, sync, record and rename.
#pragma once

#include "platforma/operacje_zapisu.hpp"
#include "raporty/zapis_wynikow.hpp"

namespace ligomat {

class ZapisWynikowSystemowy final : public ZapisWynikow {
public:
    ZapisWynikowSystemowy() : operacje_(systemowe_) {}
    // Writes through `operacje`, which must outlive this: tests make the disk fail or the process stop.
    explicit ZapisWynikowSystemowy(OperacjeZapisu& operacje) : operacje_(operacje) {}

    // Also finishes what a writer killed in the middle of a set left in the folder.
    int ZapewnijFolder(const std::filesystem::path& folder) override;
    WynikZestawu ZapiszZestaw(const std::filesystem::path& folder, const std::vector<PlikZestawu>& pliki,
                              std::chrono::milliseconds cierpliwosc) override;
    // PelnaSciezkaFolderu: whole, as a file manager shows it.
    std::filesystem::path NazwijFolder(const std::filesystem::path& folder) const override;

private:
    OperacjeZapisu systemowe_;
    OperacjeZapisu& operacje_;
};

}  // namespace ligomat
