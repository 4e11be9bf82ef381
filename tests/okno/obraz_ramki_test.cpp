// Fusion's frame picture read ahead, in a process of its own, where nothing has read an image yet.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QStringList>
#include <QTest>

#include "ui/okno/obraz_ramki.hpp"

using namespace ligomat;

namespace {

// The image plugins mapped into the process, each once.
QStringList WtyczkiObrazow() {
    QFile mapy(QStringLiteral("/proc/self/maps"));
    QStringList wtyczki;
    if (!mapy.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return wtyczki;
    }
    for (const QString& mapa : QString::fromLocal8Bit(mapy.readAll()).split(QChar(u'\n'))) {
        if (mapa.contains(QStringLiteral("/imageformats/")) && !wtyczki.contains(mapa.section(QChar(u' '), -1))) {
            wtyczki << mapa.section(QChar(u' '), -1);
        }
    }
    return wtyczki;
}

}  // namespace

class ObrazRamki : public QObject {
    Q_OBJECT

private slots:
    // Read ahead, the picture frames a group box under Fusion with no image plugin in the process,
    // and the toolkit's library paths are as they were, so that a format only a plugin reads is
    // still offered.
    void ramkaBezWtyczekObrazow() {
        if (!QFile::exists(QStringLiteral("/proc/self/maps"))) {
            QSKIP("no /proc/self/maps: the system does not list a process's mapped files");
        }
        QApplication::setStyle(QStringLiteral("fusion"));
        const QStringList sciezki = QCoreApplication::libraryPaths();
        WczytajObrazRamki();
        QCOMPARE(QCoreApplication::libraryPaths(), sciezki);

        QGroupBox ramka(QStringLiteral("Ramka"));
        ramka.resize(200, 100);
        const QImage obraz = ramka.grab().toImage();
        const QStringList wtyczki = WtyczkiObrazow();
        QVERIFY2(wtyczki.isEmpty(), qPrintable(wtyczki.join(QStringLiteral(", "))));
        // The frame's left edge against the box's inside, halfway down: equal when no picture framed it.
        QVERIFY(obraz.pixel(0, obraz.height() / 2) != obraz.pixel(obraz.width() / 2, obraz.height() / 2));

        const QString jpeg =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/libqjpeg.so");
        if (QFileInfo::exists(jpeg)) {
            QVERIFY(QImageReader::supportedImageFormats().contains("jpeg"));
        }
    }

    // Under another style the picture is not read, and the paths stay as they are.
    void bezFusionNicNieCzyta() {
        QApplication::setStyle(QStringLiteral("windows"));
        const QStringList sciezki = QCoreApplication::libraryPaths();
        WczytajObrazRamki();
        QCOMPARE(QCoreApplication::libraryPaths(), sciezki);
    }
};

QTEST_MAIN(ObrazRamki)
#include "obraz_ramki_test.moc"
