// Strict reading of the season file's JSON values, each named in a refusal by its path from the top
// ("kolejki[3][0]", "kalendarz.forma"): a value of another type, out of its range, a text too long or a
// date not written as ISO is refused with one sentence. The first refusal is kept, and every read after
// it gives up at once. A text of the file in a refusal is quoted by Przytocz, so the refusal stays one
// line of the program's.
#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalendarz/daty.hpp"

namespace ligomat {

class CzytnikJson {
public:
    using json = nlohmann::json;

    std::optional<std::string> blad;

    // Keeps the first refusal; false, so that a read can return it.
    bool Odmow(std::string_view wzor, const std::vector<std::string>& wartosci = {});
    bool ZlyTyp(const std::string& sciezka, std::string_view typ);

    // An object of exactly these keys: each present, none other but the optional ones.
    bool Obiekt(const json& j, const std::string& sciezka, std::initializer_list<std::string_view> klucze,
                std::initializer_list<std::string_view> opcjonalne = {});
    bool Calkowita(const json& j, const std::string& sciezka, long long od, long long do_, int& wynik);
    bool Tekst(const json& j, const std::string& sciezka, int najwiecej_znakow, std::string& wynik);
    bool Logiczna(const json& j, const std::string& sciezka, bool& wynik);
    // A list of `od` to `do_` elements; what they are is the caller's to read.
    bool Lista(const json& j, const std::string& sciezka, std::size_t od, std::size_t do_);
    // A day written as ISO, exactly.
    bool Data(const json& j, const std::string& sciezka, std::chrono::sys_days& wynik);
    // An hour as the writer spells it ("09:30"), exactly; "" for none where `pusta` lets it be.
    bool GodzinaPola(const json& j, const std::string& sciezka, bool pusta, std::optional<Godzina>& wynik);

    // The path of a field of `sciezka` and of its element `i`.
    static std::string Pod(const std::string& sciezka, std::string_view klucz);
    static std::string Na(const std::string& sciezka, std::size_t i);

    // Numbers in refusals; counts with their nouns: "1 element", "3 elementy", "12 elementów".
    static std::string Liczba(long long wartosc);
    static std::string Elementow(std::size_t liczba);
};

}  // namespace ligomat
