#include "platforma/zestaw_plikow.hpp"

#include <cerrno>
#include <string_view>
#include <thread>

#include "platforma/folder_systemowy.hpp"
#include "platforma/odzysk_zestawu.hpp"
#include "platforma/zamiar_zestawu.hpp"

namespace ligomat {
namespace {

// zajeta when another writer kept the lock for the whole patience.
Blokada Zablokuj(FolderSystemowy& folder, std::chrono::milliseconds cierpliwosc) {
    const auto koniec = std::chrono::steady_clock::now() + cierpliwosc;
    for (;;) {
        const Blokada blokada = folder.ProbujZablokowac();
        if (blokada != Blokada::zajeta || std::chrono::steady_clock::now() >= koniec) {
            return blokada;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int ZapiszWszystko(const Deskryptor& plik, std::string_view bajty, OperacjeZapisu& operacje) {
    while (!bajty.empty()) {
        const long zapisane = operacje.Zapisz(plik.uchwyt(), bajty.data(), bajty.size());
        if (zapisane < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (zapisane == 0) {
            // A write that takes nothing and reports nothing: treat as a full device, never spin.
            return ENOSPC;
        }
        bajty.remove_prefix(static_cast<std::size_t>(zapisane));
    }
    return 0;
}

class Zestaw {
public:
    Zestaw(FolderSystemowy& folder, OperacjeZapisu& operacje) : folder_(folder), operacje_(operacje) {}
    // A failure before the record leaves nothing of this set behind; once the record is there, what
    // is left of the set stays with it, for the next writer to finish.
    ~Zestaw() {
        if (zamiar_zapisany_) {
            return;
        }
        for (const std::string& nazwa : tymczasowe_) {
            folder_.Usun(nazwa);
        }
    }
    Zestaw(const Zestaw&) = delete;
    Zestaw& operator=(const Zestaw&) = delete;

    int Przygotuj(const PlikZestawu& plik) {
        const std::string nazwa = TekstNazwy(plik.sciezka);
        // What would make a rename of the set fail is found now, before any file is replaced.
        StaryPlik stary;
        if (const int blad = folder_.SprawdzCel(nazwa, stary); blad != 0) {
            return blad;
        }
        Deskryptor tymczasowy;
        if (const int blad = OtworzTymczasowy(tymczasowy); blad != 0) {
            return blad;
        }
        docelowe_.push_back(nazwa);
        int blad = ZapiszWszystko(tymczasowy, plik.bajty, operacje_);
        blad = blad != 0 ? blad : folder_.PrzeniesPrawa(tymczasowy, stary);
        blad = blad != 0 ? blad : UtrwalIZamknij(tymczasowy);
        if (blad == 0) {
            operacje_.PoKroku();
        }
        return blad;
    }

    // Writes the record of the renames under a temporary name, syncs it, gives it its own name and
    // makes the name last: from then on the new set is the one a kill leaves. Gives 0 or errno.
    int ZapiszZamiar() {
        std::vector<ZamianaPliku> zamiany;
        for (std::size_t i = 0; i < tymczasowe_.size(); ++i) {
            zamiany.push_back({tymczasowe_[i], docelowe_[i]});
        }
        Deskryptor plik;
        if (const int blad = OtworzTymczasowy(plik); blad != 0) {
            return blad;
        }
        // Until its rename the record is one more temporary file of the set, removed with them.
        const std::string tymczasowa_nazwa = tymczasowe_.back();
        tymczasowe_.pop_back();
        const std::string nazwa_zamiaru = NazwaZamiaru(NumerProcesu());
        int blad = ZapiszWszystko(plik, ZakodujZamiar(zamiany), operacje_);
        blad = blad != 0 ? blad : UtrwalIZamknij(plik);
        blad = blad != 0 ? blad : folder_.Przemianuj(tymczasowa_nazwa, nazwa_zamiaru);
        if (blad != 0) {
            // Windows removes no file that is still open.
            plik.Zamknij();
            folder_.Usun(tymczasowa_nazwa);
            return blad;
        }
        if (const int utrwalenie = folder_.Utrwal(); utrwalenie != 0) {
            // The record's name may not last: the set must not be replaced on its word.
            folder_.Usun(nazwa_zamiaru);
            return utrwalenie;
        }
        zamiar_zapisany_ = true;
        operacje_.PoKroku();
        return 0;
    }

    // Renames every temporary file over its result, makes the names last, then removes the record.
    // Gives the index of a file whose rename failed (with errno set), or -1. Przygotuj has ruled
    // out what makes a rename in one folder fail, so a set is cut short here only by a failing
    // device or a file opened in between; its record and the files not yet renamed stay for the
    // next writer.
    int Zamien() {
        for (std::size_t i = 0; i < tymczasowe_.size(); ++i) {
            if (const int blad = folder_.Przemianuj(tymczasowe_[i], docelowe_[i]); blad != 0) {
                errno = blad;
                return static_cast<int>(i);
            }
            operacje_.PoKroku();
        }
        tymczasowe_.clear();
        folder_.Utrwal();
        folder_.Usun(NazwaZamiaru(NumerProcesu()));
        folder_.Utrwal();
        operacje_.PoKroku();
        return -1;
    }

private:
    // The result file's own name, as UTF-8 whatever the system's narrow encoding is.
    static std::string TekstNazwy(const std::filesystem::path& sciezka) {
        const std::u8string nazwa = sciezka.filename().u8string();
        return std::string(nazwa.begin(), nazwa.end());
    }

    // Some file systems report a full disk or a device error only on sync or close; the old file
    // must not be replaced by bytes that never arrived.
    int UtrwalIZamknij(Deskryptor& plik) {
        int blad = operacje_.Utrwal(plik.uchwyt()) != 0 ? errno : 0;
        if (const int zamkniecie = plik.Zamknij(); blad == 0) {
            blad = zamkniecie;
        }
        return blad;
    }

    int OtworzTymczasowy(Deskryptor& plik) {
        for (int proba = 0; proba < 1000; ++proba) {
            std::string nazwa = NazwaTymczasowego(NumerProcesu(), proba);
            const int blad = folder_.UtworzNowy(nazwa, plik);
            if (blad == 0) {
                tymczasowe_.push_back(std::move(nazwa));
                return 0;
            }
            if (blad != EEXIST) {
                return blad;
            }
        }
        return EEXIST;
    }

    FolderSystemowy& folder_;
    OperacjeZapisu& operacje_;
    std::vector<std::string> tymczasowe_;  // same order as docelowe_
    std::vector<std::string> docelowe_;
    bool zamiar_zapisany_ = false;
};

}  // namespace

WynikZestawu ZapiszZestaw(const std::filesystem::path& folder, const std::vector<PlikZestawu>& pliki,
                          OperacjeZapisu& operacje, std::chrono::milliseconds cierpliwosc) {
    WynikZestawu wynik;
    FolderSystemowy otwarty;
    wynik.blad = otwarty.Otworz(folder);
    if (wynik.blad != 0) {
        // The user asked for files, not for the folder: name the first one that could not be saved.
        wynik.plik = pliki.empty() ? folder : pliki.front().sciezka;
        return wynik;
    }
    // The lock goes with the open folder, on every path out.
    const Blokada blokada = Zablokuj(otwarty, cierpliwosc);
    if (blokada == Blokada::zajeta) {
        wynik.folder_zajety = true;
        wynik.plik = folder;
        return wynik;
    }
    DokonczPrzerwaneZestawy(otwarty, blokada == Blokada::nasza);
    if (pliki.empty()) {
        return wynik;
    }
    Zestaw zestaw(otwarty, operacje);
    for (const PlikZestawu& plik : pliki) {
        wynik.blad = zestaw.Przygotuj(plik);
        if (wynik.blad != 0) {
            wynik.plik = plik.sciezka;
            return wynik;
        }
    }
    // The record is not one of the user's files: its failure is named by the set's first file.
    wynik.blad = zestaw.ZapiszZamiar();
    if (wynik.blad != 0) {
        wynik.plik = pliki.front().sciezka;
        return wynik;
    }
    if (const int nieudany = zestaw.Zamien(); nieudany >= 0) {
        wynik.blad = errno;
        wynik.plik = pliki[static_cast<std::size_t>(nieudany)].sciezka;
    }
    return wynik;
}

}  // namespace ligomat
