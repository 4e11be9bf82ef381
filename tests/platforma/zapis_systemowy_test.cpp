// The output folder on the disk: made with its parents, left as it is when there, and one line
// that says why when it cannot be made.
#include "platforma/zapis_systemowy.hpp"

#include <gtest/gtest.h>

#include "raporty/wyjscie.hpp"
#include "tests/raporty/pomoc_testow.hpp"

namespace ligomat {
namespace {

TEST(FolderWynikow, FolderWynikowPowstajeRazemZRodzicami) {
    const testy::FolderTymczasowy tmp;
    ZapisWynikowSystemowy zapis;
    // The closing "" adds a separator at the end, so the call must cope with a path that has no
    // last name. Three levels are missing below tmp.
    const auto folder = tmp.Sciezka() / "a" / "b" / "Terminarze" / "";
    // nullopt means the folder is ready; a failure gives the finished line for the user instead.
    EXPECT_EQ(ZapewnijFolderWynikow(zapis, folder), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(FolderWynikow, IstniejacyFolderWynikowZostajeJakByl) {
    const testy::FolderTymczasowy tmp;
    ZapisWynikowSystemowy zapis;
    const auto folder = tmp.Wyniki();
    std::filesystem::create_directory(folder);
    // A file already inside shows that the folder is neither emptied nor made again.
    testy::ZapiszPlik(folder / "stary.txt", "bez zmian");
    EXPECT_EQ(ZapewnijFolderWynikow(zapis, folder), std::nullopt);
    EXPECT_EQ(testy::ZawartoscFolderu(folder), std::vector<std::string>{"stary.txt"});
    EXPECT_EQ(testy::CzytajPlik(folder / "stary.txt"), "bez zmian");
}

TEST(FolderWynikow, PlikWMiejscuFolderuDajeJednaLinie) {
    const testy::FolderTymczasowy tmp;
    ZapisWynikowSystemowy zapis;
    const auto folder = tmp.Wyniki();
    testy::ZapiszPlik(tmp.Sciezka() / "Terminarze", "to nie folder");
    // The line repeats the path just as it was passed, so the expected text is built from the same
    // value.
    EXPECT_EQ(ZapewnijFolderWynikow(zapis, folder),
              "Nie można utworzyć folderu " + folder.string() + ": w miejscu folderu jest plik.");
    EXPECT_EQ(testy::CzytajPlik(tmp.Sciezka() / "Terminarze"), "to nie folder");
    // A file further up the path is the same story.
    EXPECT_EQ(ZapewnijFolderWynikow(zapis, tmp.Sciezka() / "Terminarze" / "x" / ""),
              "Nie można utworzyć folderu " + (tmp.Sciezka() / "Terminarze" / "x" / "").string() +
                  ": w miejscu folderu jest plik.");
}

TEST(FolderWynikow, FolderBezPrawDoZapisuDajeJednaLinie) {
    const testy::FolderTymczasowy tmp;
    ZapisWynikowSystemowy zapis;
    // The closed folder is the parent, not the output folder: making a directory needs the right
    // to write where it will stand.
    const auto rodzic = tmp.Sciezka() / "zamkniety";
    std::filesystem::create_directory(rodzic);
    // Made after rodzic exists, and declared after tmp so that its destructor runs while the
    // temporary folder is still there.
    const testy::FolderBezZapisu zamkniety(rodzic);
    if (!zamkniety.Dziala()) {
        GTEST_SKIP() << "nothing here stops root from writing into a folder";
    }
    // Still missing on the disk, so the call has to try to make it; one that was already there
    // would not test the parent's rights.
    const auto folder = rodzic / "Terminarze" / "";
    EXPECT_EQ(ZapewnijFolderWynikow(zapis, folder),
              "Nie można utworzyć folderu " + folder.string() + ": brak uprawnień do zapisu.");
}

}  // namespace
}  // namespace ligomat
