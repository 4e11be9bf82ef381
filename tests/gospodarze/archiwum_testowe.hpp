// Zip archives and workbooks made entry by entry in the tests and the fuzz targets: stored or
// deflated, and with what a damaged or hostile archive holds (a wrong checksum, a size that lies).
#pragma once

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ligomat::testy {

struct WpisArchiwum {
    WpisArchiwum(std::string nazwa_wpisu, std::string dane_wpisu, bool czy_skompresowany = true)
        : nazwa(std::move(nazwa_wpisu)), dane(std::move(dane_wpisu)), skompresowany(czy_skompresowany) {}

    std::string nazwa;
    std::string dane;
    bool skompresowany = true;
    std::optional<std::uint32_t> crc;      // in place of the data's own
    std::optional<std::uint32_t> rozmiar;  // the unpacked size declared, in place of the data's own
    std::optional<std::uint16_t> metoda;   // in place of stored (0) or deflate (8)
};

// Raw deflate, as a zip entry holds it.
inline std::string Deflate(std::string_view dane) {
    z_stream strumien{};
    if (deflateInit2(&strumien, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    std::string wynik(deflateBound(&strumien, static_cast<uLong>(dane.size())), '\0');
    strumien.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dane.data()));
    strumien.avail_in = static_cast<uInt>(dane.size());
    strumien.next_out = reinterpret_cast<Bytef*>(wynik.data());
    strumien.avail_out = static_cast<uInt>(wynik.size());
    const int kod = deflate(&strumien, Z_FINISH);
    deflateEnd(&strumien);
    if (kod != Z_STREAM_END) {
        throw std::runtime_error("deflate");
    }
    wynik.resize(strumien.total_out);
    return wynik;
}

inline void Dopisz16(std::string& bajty, std::uint32_t liczba) {
    bajty += static_cast<char>(liczba & 0xFF);
    bajty += static_cast<char>((liczba >> 8) & 0xFF);
}

inline void Dopisz32(std::string& bajty, std::uint32_t liczba) {
    Dopisz16(bajty, liczba & 0xFFFF);
    Dopisz16(bajty, liczba >> 16);
}

// The archive: local headers with the data, then the central directory and its end.
inline std::string Archiwum(const std::vector<WpisArchiwum>& wpisy) {
    std::string archiwum;
    std::string katalog;
    for (const WpisArchiwum& wpis : wpisy) {
        const std::string dane = wpis.skompresowany ? Deflate(wpis.dane) : wpis.dane;
        const std::uint32_t crc = wpis.crc.value_or(static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(wpis.dane.data()), static_cast<uInt>(wpis.dane.size()))));
        const std::uint32_t rozmiar = wpis.rozmiar.value_or(static_cast<std::uint32_t>(wpis.dane.size()));
        const std::uint16_t metoda = wpis.metoda.value_or(wpis.skompresowany ? 8 : 0);
        const auto offset = static_cast<std::uint32_t>(archiwum.size());
        const auto naglowek = [&](std::string& cel) {
            Dopisz16(cel, 20);      // version needed
            Dopisz16(cel, 0);       // flags
            Dopisz16(cel, metoda);  // method
            Dopisz16(cel, 0);       // time
            Dopisz16(cel, 0x21);    // date: 1 January 1980
            Dopisz32(cel, crc);
            Dopisz32(cel, static_cast<std::uint32_t>(dane.size()));
            Dopisz32(cel, rozmiar);
            Dopisz16(cel, static_cast<std::uint32_t>(wpis.nazwa.size()));
            Dopisz16(cel, 0);  // extra field
        };
        Dopisz32(archiwum, 0x04034b50);
        naglowek(archiwum);
        archiwum += wpis.nazwa;
        archiwum += dane;
        Dopisz32(katalog, 0x02014b50);
        Dopisz16(katalog, 20);  // version made by
        naglowek(katalog);
        Dopisz16(katalog, 0);  // comment
        Dopisz16(katalog, 0);  // disk
        Dopisz16(katalog, 0);  // internal attributes
        Dopisz32(katalog, 0);  // external attributes
        Dopisz32(katalog, offset);
        katalog += wpis.nazwa;
    }
    const auto offset_katalogu = static_cast<std::uint32_t>(archiwum.size());
    archiwum += katalog;
    Dopisz32(archiwum, 0x06054b50);
    Dopisz16(archiwum, 0);
    Dopisz16(archiwum, 0);
    Dopisz16(archiwum, static_cast<std::uint32_t>(wpisy.size()));
    Dopisz16(archiwum, static_cast<std::uint32_t>(wpisy.size()));
    Dopisz32(archiwum, static_cast<std::uint32_t>(katalog.size()));
    Dopisz32(archiwum, offset_katalogu);
    Dopisz16(archiwum, 0);
    return archiwum;
}

inline constexpr std::string_view xml_deklaracja = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

// The parts of a workbook of one sheet, as Excel names them; the sheet's XML and the shared
// strings' are the test's. Without shared strings the workbook has none.
struct CzesciTestowe {
    std::string arkusz;
    std::optional<std::string> wspolne;
    std::string skoroszyt = std::string(xml_deklaracja) +
                            R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                            R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                            R"(<sheets><sheet name="Gospodarze" sheetId="1" r:id="rId1"/></sheets></workbook>)";
};

inline std::string RelacjaTestowa(std::string_view id, std::string_view rodzaj, std::string_view cel) {
    return R"(<Relationship Id=")" + std::string(id) +
           R"(" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/)" + std::string(rodzaj) +
           R"(" Target=")" + std::string(cel) + R"("/>)";
}

inline std::string RelacjeTestowe(std::string_view relacje) {
    return std::string(xml_deklaracja) +
           R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
           std::string(relacje) + "</Relationships>";
}

inline std::vector<WpisArchiwum> WpisySkoroszytu(const CzesciTestowe& czesci) {
    std::string relacje = RelacjaTestowa("rId1", "worksheet", "worksheets/sheet1.xml");
    if (czesci.wspolne) {
        relacje += RelacjaTestowa("rId2", "sharedStrings", "sharedStrings.xml");
    }
    std::vector<WpisArchiwum> wpisy = {
        {"[Content_Types].xml", std::string(xml_deklaracja) + "<Types/>"},
        {"_rels/.rels", RelacjeTestowe(RelacjaTestowa("rId1", "officeDocument", "xl/workbook.xml"))},
        {"xl/workbook.xml", czesci.skoroszyt},
        {"xl/_rels/workbook.xml.rels", RelacjeTestowe(relacje)},
        {"xl/worksheets/sheet1.xml", czesci.arkusz},
    };
    if (czesci.wspolne) {
        wpisy.push_back({"xl/sharedStrings.xml", *czesci.wspolne});
    }
    return wpisy;
}

inline std::string SkoroszytTestowy(const CzesciTestowe& czesci) {
    return Archiwum(WpisySkoroszytu(czesci));
}

// A sheet's part around its rows' XML ("<row r=\"1\">...</row>...").
inline std::string ArkuszTestowy(std::string_view wiersze) {
    return std::string(xml_deklaracja) +
           R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           std::string(wiersze) + "</sheetData></worksheet>";
}

// The shared strings' part around its items' XML ("<si><t>Drużyna</t></si>...").
inline std::string WspolneTestowe(std::string_view elementy) {
    return std::string(xml_deklaracja) + R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" +
           std::string(elementy) + "</sst>";
}

}  // namespace ligomat::testy
