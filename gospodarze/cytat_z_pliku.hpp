// A value from a host file as a message quotes it.
#pragma once

#include <string>
#include <string_view>

namespace ligomat {

// `tekst` (UTF-8) on one line: a line break, a carriage return and a tab shown as "\n", "\r", "\t",
// any other control character as "\u" and four hexadecimal digits; past granice::maks_znakow_cytatu
// characters cut and ended with "…". The quote marks are the message's.
std::string CytatZPliku(std::string_view tekst);

}  // namespace ligomat
