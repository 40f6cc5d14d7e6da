// Starting the program where it cannot show its window.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// The program runs as a child process, so its exit code and both output streams are checked from
// outside, and a crash in it does not end the test.
class TestMainStartup : public QObject {
    Q_OBJECT
private slots:
    void withoutADisplayItSaysSoAndPointsAtTheCalculator_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("no display at all") << QString();
        // Named but not there: the toolkit would abort; the program must still end cleanly.
        QTest::newRow("display that cannot be reached") << QStringLiteral(":97");
    }

    void withoutADisplayItSaysSoAndPointsAtTheCalculator()
    {
        QFETCH(QString, display);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child starts from the system environment, so on a desktop these variables could
        // still lead it to a working screen.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(variable);
        if (!display.isEmpty()) environment.insert("DISPLAY", display);
        QProcess zorvik;
        zorvik.setProcessEnvironment(environment);
        zorvik.start(QStringLiteral(ZORVIK_BINARY), {});
        QVERIFY(zorvik.waitForFinished(20000));
        QCOMPARE(zorvik.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zorvik.exitCode(), 1);
        QCOMPARE(zorvik.readAllStandardOutput(), QByteArray());
        // Without trimmed() the final line break would make split() return an extra empty element,
        // and one line would count as two.
        const QList<QByteArray> lines = zorvik.readAllStandardError().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].contains("graphical session"));
        QVERIFY(lines[0].contains("zorvik-calc"));
    }
};

// No QGuiApplication is created here, so the test itself runs without a display.
QTEST_GUILESS_MAIN(TestMainStartup)
#include "test_main_startup.moc"
