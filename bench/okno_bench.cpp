// A press of "Losuj terminarz" until all three reports are in the results pane and on screen, for
// the largest league (32 teams) with 2 and 100 rounds: the draw, the reports with their six result
// files, the insertion into the pane and the repaint. Offscreen, in a scratch working directory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "generator.hpp"
#include "klucze.hpp"
#include "program.hpp"
#include "raporty.hpp"

namespace ligomat {
namespace {

class BezDialogu final : public WyborPliku {
public:
    void Pokaz(QWidget& /*rodzic*/, std::function<void(const QString&)> /*po_wyborze*/) override {}
};

class BezPrzegladarki final : public Przegladarka {
public:
    WynikOtwarcia Otworz(std::string_view adres) override { return {true, std::string(adres)}; }
};

void NacisniecieLosuj32(benchmark::State& stan) {
    QTemporaryDir folder;
    const QString poprzedni = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
        QFile plik(QStringLiteral("Liga 32.txt"));
        plik.open(QIODevice::WriteOnly);
        for (int i = 1; i <= 32; ++i) {
            plik.write(QStringLiteral("Drużyna nr %1\n").arg(i).toUtf8());
        }
    }
    Program program(FolderDlaZapisuWyniku(), std::make_unique<BezDialogu>(), std::make_unique<BezPrzegladarki>(),
                    std::make_unique<GeneratorSystemowy>());
    const ElementyOkna& e = program.Okno().Elementy();
    e.Wejscie(klucz::wybor_pliku_z_nazwami)->setText(QStringLiteral("Liga 32.txt"));
    e.Wejscie(klucz::liczba_rund)->setText(QString::number(stan.range(0)));
    e.zakladki->setCurrentIndex(1);
    program.Okno().show();
    QCoreApplication::processEvents();

    std::int64_t linie = 0;
    for (auto _ : stan) {
        const int przed = e.okienko_wynikow->blockCount();
        e.losuj_terminarz->click();
        QCoreApplication::processEvents();  // the repaint of the pane's new end
        linie += e.okienko_wynikow->blockCount() - przed;
    }
    stan.counters["linie_na_losowanie"] =
        benchmark::Counter(static_cast<double>(linie) / static_cast<double>(stan.iterations()));
    QDir::setCurrent(poprzedni);
}

BENCHMARK(NacisniecieLosuj32)->Arg(2)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace ligomat

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
