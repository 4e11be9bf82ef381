// Ligomat's own start (the output folder, the toolkit, the window), ended at the window's first
// paint: one side of bench/start_okna.
#include <QWidget>

#include "bench/pomiar_startu.hpp"
#include "ui/okno/start.hpp"

int main(int /*argc*/, char** argv) {
    return ligomat::UruchomLigomat(
        argv[0], [](QWidget& okno) { okno.installEventFilter(new ligomat::KoniecPoPierwszymMalowaniu(&okno)); });
}
