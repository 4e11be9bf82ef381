// The window built in a process of its own, where nothing has read an image yet: what building it
// brings into the process besides the toolkit.
#include <QFile>
#include <QIcon>
#include <QStringList>
#include <QTest>

#include "tests/okno/pomoc_okna.hpp"
#include "ui/okno/okno.hpp"

using namespace ligomat;
using namespace ligomat::testy;

class StartOkna : public QObject {
    Q_OBJECT

private slots:
    // The icon is read as PNG by name. A reader left to guess the format asks every image plugin
    // installed whether it reads PNG, and loads each one to ask. The window is not shown: under
    // Fusion a frame's first paint reads the style's own image that way, which is the toolkit's doing.
    void bezWtyczekObrazow() {
        QFile mapy(QStringLiteral("/proc/self/maps"));
        if (!mapy.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QSKIP("no /proc/self/maps: the system does not list a process's mapped files");
        }
        WyborPlikuNaNiby wybor;
        const OknoLigomatu okno(Ustawienia{}, wybor);
        QVERIFY(!okno.windowIcon().isNull());
        QStringList wtyczki;
        for (const QString& mapa : QString::fromLocal8Bit(mapy.readAll()).split(QChar(u'\n'))) {
            if (mapa.contains(QStringLiteral("/imageformats/")) && !wtyczki.contains(mapa.section(QChar(u' '), -1))) {
                wtyczki << mapa.section(QChar(u' '), -1);
            }
        }
        QVERIFY2(wtyczki.isEmpty(), qPrintable(wtyczki.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(StartOkna)
#include "start_test.moc"
