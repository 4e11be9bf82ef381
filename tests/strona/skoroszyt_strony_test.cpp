// The workbook written through the page's work folder in emscripten's memory file system, not
// through Node's real one as the other WebAssembly tests are: the writer needs no more than a folder
// in memory. The page's module has files of its own instead, tested in pliki_modulu_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>

#include "eksport/zapis_skoroszytu.hpp"
#include "tests/eksport/skoroszyt_testowy.hpp"
#include "ui/strona/strona.hpp"

namespace ligomat {
namespace {

// The desktop's very bytes, and the folder left as it was found: empty, which also shows that it is
// the module's own /tmp and not the machine's.
TEST(SkoroszytStrony, WPamieciBajtyJakNaPulpicie) {
    const std::filesystem::path folder = kFolderRoboczyStrony;
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    ASSERT_TRUE(std::filesystem::is_empty(folder));
    for (int raz = 0; raz < 2; ++raz) {
        const auto bajty = ZapiszSkoroszyt(testy::SkoroszytTestowy(), testy::kCzasSkoroszytu, folder);
        ASSERT_TRUE(bajty.has_value());
        EXPECT_EQ(bajty->size(), testy::kRozmiarSkoroszytu);
        EXPECT_EQ(testy::Odcisk(*bajty), testy::kOdciskSkoroszytu);
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
}

}  // namespace
}  // namespace ligomat
