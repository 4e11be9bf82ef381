// Where a draw's result files go: the output folder, and one draw's files replaced as a whole set.
// The desktop writes them to the disk (platforma/); a front end without a disk keeps them in
// ZapisWynikowWPamieci and hands them on.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ligomat {

// How long a draw waits for another window to finish writing into the same folder.
inline constexpr std::chrono::milliseconds domyslna_cierpliwosc{3000};

struct PlikZestawu {
    std::filesystem::path sciezka;  // inside the set's folder
    std::string bajty;
};

struct WynikZestawu {
    int blad = 0;                // errno of the first failure, 0 when the whole set was saved
    std::filesystem::path plik;  // the file that failed (the first one when the folder failed); the folder when busy
    bool folder_zajety = false;  // another writer held the folder longer than the patience
};

class ZapisWynikow {
public:
    virtual ~ZapisWynikow() = default;
    // Makes `folder` with its parents unless it is a folder already, and leaves it ready for a set.
    // Gives 0 or the errno of the failure: ENOTDIR when a file stands where a folder should be,
    // ENOLINK for a link to a folder that is gone.
    virtual int ZapewnijFolder(const std::filesystem::path& folder) = 0;
    // Writes `pliki` into `folder` as one set: on any failure no file of the set replaces its old one.
    virtual WynikZestawu ZapiszZestaw(const std::filesystem::path& folder, const std::vector<PlikZestawu>& pliki,
                                      std::chrono::milliseconds cierpliwosc) = 0;
    // `folder` as the line of where the files went names it and a file manager opens it: without a
    // closing separator, and on a disk whole, as its system writes it.
    virtual std::filesystem::path NazwijFolder(const std::filesystem::path& folder) const = 0;
};

// Result files kept as bytes by their paths; every set succeeds.
class ZapisWynikowWPamieci final : public ZapisWynikow {
public:
    int ZapewnijFolder(const std::filesystem::path& folder) override;
    WynikZestawu ZapiszZestaw(const std::filesystem::path& folder, const std::vector<PlikZestawu>& pliki,
                              std::chrono::milliseconds cierpliwosc) override;
    // The folder as given, less its closing separator: memory has no working directory.
    std::filesystem::path NazwijFolder(const std::filesystem::path& folder) const override;

    // Every file saved so far, the latest bytes of each.
    const std::map<std::filesystem::path, std::string>& Pliki() const { return pliki_; }
    // The last set saved, in its order, and how many sets were saved: a page offers the set of the
    // draw that wrote one.
    const std::vector<PlikZestawu>& OstatniZestaw() const { return ostatni_zestaw_; }
    long long Zestawow() const { return zestawow_; }

private:
    std::map<std::filesystem::path, std::string> pliki_;
    std::vector<PlikZestawu> ostatni_zestaw_;
    long long zestawow_ = 0;
};

}  // namespace ligomat
