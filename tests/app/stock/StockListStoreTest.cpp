// The store of the user's stock lists: what is saved reads back the same, names that would be
// confusing or reach outside the directory are refused, and a refused change leaves every file
// as it was.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/stock/StockListStore.h"
#include "engine/values/StockList.h"

using namespace zorvik;

namespace {
const std::vector<TableValue> kDrawer{{4990.0, 1.0}, {10200.0, 0.5}, {0.47, 5.0}, {1e9, 1.0}, {4700.0, 1.0}};

// Every file under `root`, with its folder, so that a stray file anywhere shows.
QStringList FilesUnder(const QString& root)
{
    QStringList files;
    QDir dir(root);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isDir())
            files << FilesUnder(entry.filePath());
        else
            files << entry.filePath();
    }
    return files;
}

void CompareValues(const std::vector<TableValue>& actual, const std::vector<TableValue>& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (size_t n = 0; n < actual.size(); ++n) {
        QCOMPARE(actual[n].ohms, expected[n].ohms);
        QCOMPARE(actual[n].tolerance, expected[n].tolerance);
    }
}
}  // namespace

class TestStockListStore : public QObject {
    Q_OBJECT
private slots:
    void defaultDirectoryFollowsXdgConfigHome()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QCOMPARE(StockListStore::DefaultDirectory(), config.path() + "/zorvik/stock-lists");
    }

    // Read back through the stock list reader: values in their order, repeats and tolerances kept.
    void savedListsReadBackAsTheyWere()
    {
        QTemporaryDir config;
        StockListStore store(config.path() + "/zorvik/stock-lists");
        QCOMPARE(store.Names(), QStringList());
        QString reason;
        QVERIFY2(store.Save("drawer", kDrawer, reason), qPrintable(reason));
        QVERIFY2(store.Save("Bin 10", {{100.0, 2.0}}, reason), qPrintable(reason));
        QVERIFY2(store.Save("bin 9", {{100.0, 2.0}, {100.0, 2.0}}, reason), qPrintable(reason));
        QCOMPARE(store.Names(), (QStringList{"Bin 10", "bin 9", "drawer"}));
        CompareValues(store.Values("drawer"), kDrawer);
        CompareValues(store.Values("bin 9"), {{100.0, 2.0}, {100.0, 2.0}});
        // A second store on the same folder is the next start of the program.
        CompareValues(StockListStore(store.Directory()).Values("drawer"), kDrawer);
    }

    void badNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "   ";
        QTest::newRow("leading space") << " drawer2";
        QTest::newRow("trailing space") << "drawer2 ";
        QTest::newRow("hidden file") << ".drawer2";
        QTest::newRow("parent folder") << "..";
        QTest::newRow("path outside") << "../../escaped";
        QTest::newRow("subfolder") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("control character") << "a\tb";
        QTest::newRow("line break") << "a\nb";
        QTest::newRow("a series' number") << "96";
        QTest::newRow("a series' name, as the Dividers window shows it") << "E96";
        QTest::newRow("a series' name in lowercase") << "e24";
        QTest::newRow("taken") << "drawer";
        QTest::newRow("taken in other letter case") << "DRAWER";
        QTest::newRow("too long") << QString(StockListStore::kLongestName + 1, 'x');
    }

    void badNamesAreRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir config;
        StockListStore store(config.path() + "/lists");
        QString reason;
        QVERIFY(store.Save("drawer", kDrawer, reason));
        QVERIFY(store.Save("spare", {{1.0, 1.0}}, reason));
        const QStringList before = FilesUnder(config.path());

        QVERIFY(!store.NameProblem(name).isEmpty());
        QVERIFY(!store.Save(name, {{1.0, 1.0}}, reason));
        QVERIFY(!reason.isEmpty());
        reason.clear();
        QVERIFY(!store.Rename("spare", name, reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(FilesUnder(config.path()), before);
        QCOMPARE(store.Names(), (QStringList{"drawer", "spare"}));
    }

    void renameKeepsTheValues_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::newRow("another name") << "shelf";
        QTest::newRow("letter case only") << "Drawer";
        QTest::newRow("same name") << "drawer";
    }

    void renameKeepsTheValues()
    {
        QFETCH(QString, newName);
        QTemporaryDir config;
        StockListStore store(config.path());
        QString reason;
        QVERIFY(store.Save("drawer", kDrawer, reason));
        QVERIFY2(newName == "drawer" || store.Rename("drawer", newName, reason), qPrintable(reason));
        QCOMPARE(store.Names(), QStringList{newName});
        CompareValues(store.Values(newName), kDrawer);
    }

    void removeDeletesOnlyItsList()
    {
        QTemporaryDir config;
        StockListStore store(config.path());
        QString reason;
        QVERIFY(store.Save("drawer", kDrawer, reason));
        QVERIFY(store.Save("spare", {{1.0, 1.0}}, reason));
        QVERIFY2(store.Remove("drawer", reason), qPrintable(reason));
        QCOMPARE(store.Names(), QStringList{"spare"});
        QVERIFY(!store.Remove("drawer", reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(store.Names(), QStringList{"spare"});
    }

    // Files put in the folder by hand: one named like a series is not offered as a list, one
    // whose name or suffix differs in letter case is found under the name the store lists.
    void filesPutThereByHandAreFoundOrLeftAlone()
    {
        QTemporaryDir config;
        const QString folder = config.path();
        for (const char* file : {"E96.txt", "e24.txt", "12.txt", "Drawer.TXT", "shelf.Txt"}) {
            QFile list(folder + '/' + file);
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write("4k7 1%\n");
        }
        StockListStore store(folder);
        QCOMPARE(store.Names(), (QStringList{"Drawer", "shelf"}));
        CompareValues(store.Values("Drawer"), {{4700.0, 1.0}});
        CompareValues(store.Values("shelf"), {{4700.0, 1.0}});
        CompareValues(store.Values("drawer"), {{4700.0, 1.0}});
        QString reason;
        QVERIFY(!store.Save("DRAWER", kDrawer, reason));
        QVERIFY(reason.contains("Drawer"));
        QVERIFY2(store.Rename("Drawer", "bench", reason), qPrintable(reason));
        QCOMPARE(store.Names(), (QStringList{"bench", "shelf"}));
        CompareValues(store.Values("bench"), {{4700.0, 1.0}});
        QVERIFY2(store.Remove("shelf", reason), qPrintable(reason));
        QCOMPARE(store.Names(), QStringList{"bench"});
    }

    // A list changed by hand after it was saved is reported with its line, not shown half read.
    void aListSpoiltByHandNamesItsLine()
    {
        QTemporaryDir config;
        StockListStore store(config.path());
        QString reason;
        QVERIFY(store.Save("drawer", kDrawer, reason));
        QFile file(store.PathOf("drawer"));
        QVERIFY(file.open(QIODevice::Append));
        file.write("4k7x\n");
        file.close();
        try {
            (void)store.Values("drawer");
            QFAIL("a bad line was read");
        } catch (const StockListError& error) {
            // The comment line, the five values, then the bad line.
            QCOMPARE(error.Line(), 7);
        }
    }
};

QTEST_GUILESS_MAIN(TestStockListStore)
#include "StockListStoreTest.moc"
