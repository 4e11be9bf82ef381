// Ligomat: draws the fixture schedule of a round-robin league. No command line, no saved state.
#include "ui/okno/start.hpp"

int main(int /*argc*/, char** argv) {
    return ligomat::UruchomLigomat(argv[0]);
}
