// Starting the program where it cannot show its window.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Starts the real program as a child process in an environment where it can't open a window, and
// reads its exit code and its two output streams. Each data row names at most one variable to set
// and the words expected in the error text. The test itself runs without a graphical application,
// so it works on a machine with no display.
class MainStartupTest : public QObject {
    Q_OBJECT
private slots:
    void failedStartSaysWhatFailedAndPointsAtTheCalculator_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        // Empty means that the program alone speaks, in a single line.
        QTest::addColumn<QByteArray>("toolkitSays");
        QTest::addColumn<QByteArray>("lastLineSays");
        // Nothing named: the program says so itself, in one line, before the toolkit starts.
        QTest::newRow("no display at all")
            << QString() << QString() << QByteArray() << QByteArray("no graphical session");
        // Named but not usable: the toolkit would abort; its own words come first.
        QTest::newRow("display that cannot be reached")
            << QStringLiteral("DISPLAY") << QStringLiteral(":97") << QByteArray(":97") << QByteArray("cannot be shown");
        QTest::newRow("platform plug-in that is missing")
            << QStringLiteral("QT_QPA_PLATFORM") << QStringLiteral("nosuchplugin") << QByteArray("nosuchplugin")
            << QByteArray("cannot be shown");
    }

    void failedStartSaysWhatFailedAndPointsAtTheCalculator()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QByteArray, toolkitSays);
        QFETCH(QByteArray, lastLineSays);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The display settings of the machine running the tests must not reach the child, or the
        // program might start normally.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
        if (!variable.isEmpty()) environment.insert(variable, value);
        QProcess zorvik;
        zorvik.setProcessEnvironment(environment);
        zorvik.start(QStringLiteral(ZORVIK_BINARY), {});
        QVERIFY(zorvik.waitForFinished(20000));
        // An abort would count as a crash, so a normal exit with code 1 is asked for.
        QCOMPARE(zorvik.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zorvik.exitCode(), 1);
        QCOMPARE(zorvik.readAllStandardOutput(), QByteArray());
        const QByteArray errors = zorvik.readAllStandardError().trimmed();
        const QList<QByteArray> lines = errors.split('\n');
        QVERIFY2(lines.last().contains(lastLineSays), errors.constData());
        QVERIFY2(lines.last().contains("zorvik-calc"), errors.constData());
        // With toolkit words expected, they must stand somewhere above the last line, and the
        // message for a missing display must not appear.
        if (toolkitSays.isEmpty()) {
            QCOMPARE(lines.size(), 1);
        } else {
            QVERIFY2(lines.size() > 1 && errors.left(errors.lastIndexOf('\n')).contains(toolkitSays),
                     errors.constData());
            QVERIFY2(!errors.contains("no graphical session"), errors.constData());
        }
    }
};

QTEST_GUILESS_MAIN(MainStartupTest)
#include "MainStartupTest.moc"
