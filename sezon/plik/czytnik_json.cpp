/*
 * Checks parsed JSON values against the expected type and limits, and copies accepted scalars into
 * the caller's variables. The checks return true on success; a refusal goes through Odmow, which
 * stores a message in the shared blad and gives false, so a caller can stop at once. Obiekt and
 * Lista check only the container, leaving its values to further calls. The caller passes each
 * value's path, built with Pod and Na, so that a message can point at the place in the document.
 */
#include "sezon/plik/czytnik_json.hpp"

#include <algorithm>
#include <cstdint>

#include "kalendarz/daty.hpp"
#include "teksty/teksty.hpp"
#include "znaki/granice.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/przytoczenie.hpp"

namespace ligomat {

namespace {

std::string Znakow(long long liczba) {
    return teksty::Liczebnik(liczba, teksty::nk_328, teksty::nk_329, teksty::nk_330);
}

}  // namespace

bool CzytnikJson::Odmow(std::string_view wzor, const std::vector<std::string>& wartosci) {
    // The first refusal wins: later ones still return false but leave its message in place.
    // Nothing here clears blad.
    if (!blad) {
        blad = teksty::Wypelnij(wzor, wartosci);
    }
    return false;
}

bool CzytnikJson::ZlyTyp(const std::string& sciezka, std::string_view typ) {
    return Odmow(teksty::nk_166, {sciezka, std::string(typ)});
}

bool CzytnikJson::Obiekt(const json& j, const std::string& sciezka, std::initializer_list<std::string_view> klucze,
                         std::initializer_list<std::string_view> opcjonalne) {
    if (!j.is_object()) {
        return ZlyTyp(sciezka, teksty::nk_171);
    }
    // Required keys are checked before unknown ones, so an object with both faults is reported for
    // the missing key.
    for (const std::string_view klucz : klucze) {
        if (!j.contains(klucz)) {
            return Odmow(teksty::nk_165, {Pod(sciezka, klucz)});
        }
    }
    for (const auto& [klucz, wartosc] : j.items()) {
        if (std::find(klucze.begin(), klucze.end(), klucz) == klucze.end() &&
            std::find(opcjonalne.begin(), opcjonalne.end(), klucz) == opcjonalne.end()) {
            return Odmow(teksty::nk_173, {Przytocz(Pod(sciezka, klucz))});
        }
    }
    return true;
}

bool CzytnikJson::Calkowita(const json& j, const std::string& sciezka, long long od, long long do_, int& wynik) {
    // The JSON type decides, not the value: 3.0 is stored as a float and is refused.
    if (!j.is_number_integer()) {
        return ZlyTyp(sciezka, teksty::nk_167);
    }
    // An unsigned above int64 is out of any range; so is one that fits, but exceeds the bound.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(do_)) {
        // dump() prints the number as it is, since it may not fit the long long that Liczba takes.
        return Odmow(teksty::nk_172, {sciezka, j.dump(), Liczba(od), Liczba(do_)});
    }
    const long long wartosc = j.get<std::int64_t>();
    if (wartosc < od || wartosc > do_) {
        return Odmow(teksty::nk_172, {sciezka, Liczba(wartosc), Liczba(od), Liczba(do_)});
    }
    // The range check protects this narrowing only if the caller keeps od and do_ within int.
    wynik = static_cast<int>(wartosc);
    return true;
}

bool CzytnikJson::Tekst(const json& j, const std::string& sciezka, int najwiecej_znakow, std::string& wynik) {
    if (!j.is_string()) {
        return ZlyTyp(sciezka, teksty::nk_168);
    }
    // The parser has checked the UTF-8 already.
    const std::string& tekst = j.get_ref<const std::string&>();
    const int znakow = DlugoscZnakow(tekst);
    if (znakow > najwiecej_znakow) {
        return Odmow(teksty::nk_175, {sciezka, Znakow(znakow), Liczba(najwiecej_znakow)});
    }
    wynik = tekst;
    return true;
}

bool CzytnikJson::Logiczna(const json& j, const std::string& sciezka, bool& wynik) {
    if (!j.is_boolean()) {
        return ZlyTyp(sciezka, teksty::nk_169);
    }
    wynik = j.get<bool>();
    return true;
}

bool CzytnikJson::Lista(const json& j, const std::string& sciezka, std::size_t od, std::size_t do_) {
    if (!j.is_array()) {
        return ZlyTyp(sciezka, teksty::nk_170);
    }
    // Both bounds are inclusive, so od = 0 admits an empty list.
    if (j.size() < od || j.size() > do_) {
        return Odmow(teksty::nk_174, {sciezka, Elementow(j.size()), Liczba(static_cast<long long>(od)),
                                      Liczba(static_cast<long long>(do_))});
    }
    return true;
}

bool CzytnikJson::Data(const json& j, const std::string& sciezka, std::chrono::sys_days& wynik) {
    std::string tekst;
    if (!Tekst(j, sciezka, granice::maks_znakow_tekstu_sezonu, tekst)) {
        return false;
    }
    // ISO exactly as written: CzytajDate also takes Polish dates and blanks around.
    const std::optional<std::chrono::sys_days> dzien = CzytajDate(tekst);
    // Formatting the date back and comparing it with the input rejects every other spelling that
    // the parser tolerates. The empty result is tested first, so it is never dereferenced.
    if (!dzien || DataIso(*dzien) != tekst) {
        return Odmow(teksty::nk_193, {sciezka, Przytocz(tekst)});
    }
    wynik = *dzien;
    return true;
}

// Read wynik only after true: a time refused for its spelling is still left in it, while a value
// refused by Tekst leaves the old content.
bool CzytnikJson::GodzinaPola(const json& j, const std::string& sciezka, bool pusta, std::optional<Godzina>& wynik) {
    std::string tekst;
    if (!Tekst(j, sciezka, granice::maks_znakow_tekstu_sezonu, tekst)) {
        return false;
    }
    wynik.reset();
    // With pusta set, an empty string is a valid "no time": the result is true with wynik empty.
    if (pusta && tekst.empty()) {
        return true;
    }
    // CzytajGodzine also takes "9:30", "15.00" and blanks around.
    wynik = CzytajGodzine(tekst);
    if (!wynik || TekstGodziny(*wynik) != tekst) {
        return Odmow(pusta ? teksty::nk_312 : teksty::nk_475, {sciezka});
    }
    return true;
}

std::string CzytnikJson::Pod(const std::string& sciezka, std::string_view klucz) {
    // An empty path means the root, so key "a" gives "a" and not ".a"; under "a[2]", key "b" gives
    // "a[2].b".
    return sciezka.empty() ? std::string(klucz) : sciezka + "." + std::string(klucz);
}

std::string CzytnikJson::Na(const std::string& sciezka, std::size_t i) {
    // The index is written as passed, without adding one, so callers counting from zero get "a[0]"
    // for the first element.
    return sciezka + "[" + std::to_string(i) + "]";
}

std::string CzytnikJson::Liczba(long long wartosc) {
    return std::to_string(wartosc);
}

std::string CzytnikJson::Elementow(std::size_t liczba) {
    return teksty::Liczebnik(static_cast<long long>(liczba), teksty::nk_325, teksty::nk_326, teksty::nk_327);
}

}  // namespace ligomat
