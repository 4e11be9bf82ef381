// A zip archive held in memory, read through minizip's unzip over the bytes themselves: a workbook
// arrives as bytes (the desktop reads the file whole, the page is handed it), and no part is
// written anywhere.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ligomat {

class ArchiwumZip {
public:
    // Keeps a view of `bajty`, which must outlive the archive.
    explicit ArchiwumZip(std::string_view bajty);
    ~ArchiwumZip();
    ArchiwumZip(const ArchiwumZip&) = delete;
    ArchiwumZip& operator=(const ArchiwumZip&) = delete;

    // Whether the bytes are a zip archive whose central directory reads.
    bool CzyOtwarte() const { return uchwyt_ != nullptr; }
    // The entries its central directory counts (0 when not open).
    long long LiczbaCzesci() const { return liczba_czesci_; }

    struct Czesc {
        enum class Stan {
            jest,
            brak,        // no entry of that name
            za_duza,     // it unpacks to more than the bound: nothing past the bound was unpacked
            uszkodzona,  // its header, its data or its checksum does not read, or it is compressed otherwise
                         // than by deflate or stored
        };
        Stan stan = Stan::brak;
        std::string bajty;
    };
    // The entry of this name, letter case aside as the package format has it, unpacked up to `limit` bytes.
    Czesc Czytaj(std::string_view nazwa, std::size_t limit);
    // Whether there is an entry of this name, letter case aside.
    bool CzyJest(std::string_view nazwa);

    // What minizip's callbacks read from; public for them alone.
    struct Strumien {
        std::string_view bajty;
        unsigned long long pozycja = 0;
    };

private:
    Strumien strumien_;
    void* uchwyt_ = nullptr;
    long long liczba_czesci_ = 0;
};

}  // namespace ligomat
