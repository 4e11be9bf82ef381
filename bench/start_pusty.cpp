// The yardstick of bench/start_okna: a bare Qt window holding one tab widget with one tab, ended at
// its first paint.
#include <QApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QWidget>

#include "pomiar_startu.hpp"

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QWidget okno;
    auto* zakladki = new QTabWidget;
    zakladki->addTab(new QWidget, QStringLiteral("1"));
    (new QHBoxLayout(&okno))->addWidget(zakladki);
    okno.show();
    okno.installEventFilter(new ligomat::KoniecPoPierwszymMalowaniu(&okno));
    return QApplication::exec();
}
