// The codec of a single-byte set: its generated table one way, the table reversed the other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "znaki/kodowania_oferowane.hpp"
#include "znaki/tabele_kodowan.hpp"
#include "znaki/zakodowany.hpp"

namespace ligomat {

// The table of an offered single-byte set; throws std::logic_error for a set without one.
const TabelaKodowania& TabelaDla(const KodowanieOferowane& kodowanie);

// Decodes `bajty` to UTF-8; nullopt at the first byte the set leaves undefined.
std::optional<std::string> DekodujTabela(std::string_view bajty, const TabelaKodowania& tabela);

// Encodes UTF-8 `tekst` through `tabela`, one of tabele_kodowan (as TabelaDla gives it); the first
// character the set lacks, or the first invalid sequence, fails it and is named.
Zakodowany KodujTabela(std::string_view tekst, const TabelaKodowania& tabela);

}  // namespace ligomat
