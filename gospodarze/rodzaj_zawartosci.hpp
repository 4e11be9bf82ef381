// What a file's first bytes say it is, whatever its name says: a user who renamed a workbook, or
// saved it in an old format, is told what the file holds and what to save it as.
#pragma once

#include <string_view>

namespace ligomat {

enum class RodzajZawartosci {
    zip,      // an archive: a .xlsx or .ods workbook, or any other zip
    ole,      // Microsoft's compound file: an old .xls workbook, or a .xlsx locked by a password
    utf16,    // text in UTF-16 with its byte-order mark (Excel's "Unicode text")
    binarny,  // holds a NUL byte, which no text file does
    tekst,    // anything else
};

RodzajZawartosci RozpoznajZawartosc(std::string_view bajty);

}  // namespace ligomat
