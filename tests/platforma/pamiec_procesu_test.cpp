#include "platforma/pamiec_procesu.hpp"

#include <gtest/gtest.h>

#include <cstdlib>  // brings __GLIBC__ with the C library's own headers

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <vector>

namespace ligomat {
namespace {

// A report buffer of megabytes comes from the heap rather than a mapping of its own, and what it
// held stays with the process when it is freed, ready for the next draw.
TEST(PamiecProcesu, DuzyBuforZostajeWProcesie) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "glibc's allocator is not the one in use";
#else
    ZachowajPamiecMiedzyLosowaniami();
    constexpr std::size_t rozmiar = 8 * 1024 * 1024;
    const std::size_t zmapowane_przed = mallinfo2().hblkhd;
    {
        std::vector<char> bufor(rozmiar, 'x');
        EXPECT_EQ(mallinfo2().hblkhd, zmapowane_przed);
    }
    EXPECT_GE(mallinfo2().fordblks, rozmiar);
#endif
}

}  // namespace
}  // namespace ligomat
