// The yardstick of bench/start_okna: a bare Qt window holding one tab widget with one tab, ended at
// its first paint. Given a width and a height, the window takes that size (Ligomat's, for the
// yardstick that paints as many pixels).
#include <QApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QWidget>
#include <cstdlib>

#include "bench/pomiar_startu.hpp"

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QWidget okno;
    auto* zakladki = new QTabWidget;
    zakladki->addTab(new QWidget, QStringLiteral("1"));
    (new QHBoxLayout(&okno))->addWidget(zakladki);
    if (argc == 3) {
        okno.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    }
    okno.show();
    okno.installEventFilter(new ligomat::KoniecPoPierwszymMalowaniu(&okno));
    return QApplication::exec();
}
