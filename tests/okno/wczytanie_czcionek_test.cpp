// The fonts' configuration read on a thread of its own before the window takes its first font, in a
// process of its own, where the toolkit has taken no font yet.
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <atomic>
#include <thread>

#include "ui/okno/wczytanie_czcionek.hpp"

using namespace ligomat;

namespace {

std::atomic<int> wczytan{0};
std::atomic<bool> w_watku_programu{false};
std::thread::id watek_programu;

int WczytajNaProbe() {
    w_watku_programu = std::this_thread::get_id() == watek_programu;
    ++wczytan;
    return 1;
}

}  // namespace

class WczytanieCzcionekTest : public QObject {
    Q_OBJECT

private slots:
    // Where the toolkit takes its fonts from fontconfig, the program finds FcInit in its own process,
    // and the toolkit's first font comes from the configuration read on the other thread: the
    // families the system has, the panes' fixed-pitch one among them.
    void fontconfigZProcesuDlaCzcionekToolkitu() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        QVERIFY(WczytanieCzcionek::WczytanieFontconfigu() != nullptr);
#endif
        WczytanieCzcionek czcionki;
        czcionki.Zaczekaj();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Mono")));
        QVERIFY(QFontInfo(QFont(QStringLiteral("Liberation Mono"), 10)).fixedPitch());
    }

    // The reading runs once, on a thread other than the program's, and has ended when Zaczekaj
    // returns; waiting again, or with nothing started, returns at once.
    void wczytanieWWatkuWlasnym() {
        struct Przypadek {
            const char* nazwa;
            WczytanieCzcionek::Wczytaj wczytaj;
            int wczytan;
        };
        const Przypadek przypadki[] = {
            {"z funkcja", WczytajNaProbe, 1},
            {"bez funkcji", nullptr, 0},
        };
        watek_programu = std::this_thread::get_id();
        for (const Przypadek& p : przypadki) {
            wczytan = 0;
            w_watku_programu = false;
            WczytanieCzcionek czcionki(p.wczytaj);
            czcionki.Zaczekaj();
            QVERIFY2(wczytan == p.wczytan, p.nazwa);
            QVERIFY2(!w_watku_programu, p.nazwa);
            czcionki.Zaczekaj();
            QVERIFY2(wczytan == p.wczytan, p.nazwa);
        }
    }
};

QTEST_MAIN(WczytanieCzcionekTest)
#include "wczytanie_czcionek_test.moc"
