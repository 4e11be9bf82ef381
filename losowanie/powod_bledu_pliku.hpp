// The reason a file's errno is shown with, read or written: one table for a team file that could not
// be read, a result file that could not be written and an output folder that could not be made.
#pragma once

#include <string_view>

namespace ligomat {

enum class DzialanieNaPliku { odczyt, zapis };

// The reason for `kod_bledu` (an errno of <cerrno>) met while reading or writing a file; ENOLINK in
// writing stands for a link to a folder that is gone. A code without a row of its own gives the
// direction's general reason.
std::string_view PowodBleduPliku(int kod_bledu, DzialanieNaPliku dzialanie);

}  // namespace ligomat
