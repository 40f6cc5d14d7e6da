// The value keypad as the main window uses it: every key writes the field at once, and each
// write re-runs the rule that enables "Calculate".
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "tests/app/MainDialogSupport.h"
#include "tests/app/ModalRun.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// One step of a data row. The steps run in order on one open keypad, so `field` holds everything
// typed so far, not only what this key adds.
struct KeyPress {
    QString key;  // caption of the keypad key
    QString field;  // field 1000 afterwards
    bool calculate;  // "Calculate" enabled afterwards
};

// The keypad button showing `caption`.
QAbstractButton* KeyOf(QWidget* keypad, const QString& caption)
{
    // The whole caption has to match, which keeps "0", "00" and "000" apart.
    for (auto* button : keypad->findChildren<QAbstractButton*>())
        if (button->text() == caption) return button;
    // Data rows must spell a caption exactly as the keypad shows it; there is no fallback to a
    // similar key.
    return nullptr;
}
}  // namespace

// Lets a list of presses travel through QVariant, which addColumn and QFETCH need. The macro has
// to stand outside any namespace and after the full definition of KeyPress.
Q_DECLARE_METATYPE(QList<KeyPress>)

class MainKeypadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CZorvikApp::SetUpWindowServices(); }
    // Runs after each data row as well, so a separator set for one row, such as the comma, does
    // not carry over into the next test.
    void cleanup() { OverrideSystemDecimalSeparator(std::nullopt); }

    void everyKeyWritesTheFieldAndRevalidates_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QList<KeyPress>>("presses");
        QTest::newRow("digits") << "" << '.' << QList<KeyPress>{{"1", "1", true},         {"2", "12", true},
                                                                {"3", "123", true},       {"4", "1234", true},
                                                                {"5", "12345", true},     {"6", "123456", true},
                                                                {"7", "1234567", true},   {"8", "12345678", true},
                                                                {"9", "123456789", true}, {"0", "1234567890", true}};
        // "00" and "000" append all their zeros in one press: 5 becomes 500, then 500000.
        QTest::newRow("00 and 000") << "" << '.'
                                    << QList<KeyPress>{{"5", "5", true}, {"00", "500", true}, {"000", "500000", true}};
        // A second multiplier makes the text invalid: 4K7M disables "Calculate", and CL brings
        // back 4K7 and the button with it. CLR empties the field, and an empty field leaves the
        // button enabled.
        QTest::newRow("multipliers") << "" << '.'
                                     << QList<KeyPress>{{"4", "4", true},     {"K", "4K", true},   {"7", "4K7", true},
                                                        {"M", "4K7M", false}, {"CL", "4K7", true}, {"CLR", "", true},
                                                        {"1", "1", true},     {"G", "1G", true}};
        QTest::newRow("full stop") << "" << '.'
                                   << QList<KeyPress>{{"4", "4", true},
                                                      {".", "4.", true},
                                                      {"7", "4.7", true},
                                                      {".", "4.7.", false}};
        // The key's caption stays "." whatever the locale; only the character it writes changes,
        // so 2 becomes "2,".
        QTest::newRow("comma where the locale has one")
            << "" << ',' << QList<KeyPress>{{"2", "2", true}, {".", "2,", true}, {"2", "2,2", true}};
        // CL stops at one character: the third press finds "4" and leaves it there.
        QTest::newRow("CL keeps the last character")
            << "4K7" << '.' << QList<KeyPress>{{"CL", "4K", true}, {"CL", "4", true}, {"CL", "4", true}};
        QTest::newRow("starts from a rejected text")
            << "4x" << '.' << QList<KeyPress>{{"CL", "4", true}, {"M", "4M", true}};
    }

    void everyKeyWritesTheFieldAndRevalidates()
    {
        QFETCH(QString, start);
        QFETCH(char, separator);
        QFETCH(QList<KeyPress>, presses);
        OverrideSystemDecimalSeparator(separator);
        const auto dialog = ShowMainDialog();
        auto* field = dialog->Controls().requiredValue;
        field->setText(start);
        // Ticks R1 + R2. Without a net type "Calculate" is disabled whatever the field holds, so
        // this leaves the text alone to decide.
        QTest::mouseClick(ControlOf(*dialog, 1026), Qt::LeftButton);

        // Mismatches are collected and compared after the keypad has closed. A QCOMPARE inside the
        // handler would return from the lambda only, before the Escape that ends the keypad.
        QStringList failures;
        QPoint keypadCorner;
        // Has to be set up before the click that opens the keypad, because that click does not
        // return until the keypad is closed.
        WhenModalWindowOpens([&](QWidget* keypad) {
            keypadCorner = keypad->pos();
            for (const KeyPress& press : presses) {
                QTest::mouseClick(KeyOf(keypad, press.key), Qt::LeftButton);
                const bool enabled = dialog->Controls().calculate->isEnabled();
                if (field->text() != press.field || enabled != press.calculate)
                    failures << QStringLiteral("%1 gave \"%2\" %3")
                                    .arg(press.key, field->text(), enabled ? "enabled" : "disabled");
            }
            QTest::keyClick(keypad, Qt::Key_Escape);
        });
        QTest::mouseClick(dialog->Controls().keypad, Qt::LeftButton);
        QCOMPARE(failures, QStringList());
        // Escape keeps what the keys wrote.
        QCOMPARE(field->text(), presses.last().field);
        // The keypad opens with its top left corner on the field's bottom left corner, in screen
        // coordinates.
        QCOMPARE(keypadCorner, field->mapToGlobal(QPoint(0, field->height())));
    }

    void okEndsTheKeypadWithItsText()
    {
        const auto dialog = ShowMainDialog();
        bool closed = false;
        WhenModalWindowOpens([&](QWidget* keypad) {
            QTest::mouseClick(KeyOf(keypad, "1"), Qt::LeftButton);
            QTest::mouseClick(KeyOf(keypad, "K"), Qt::LeftButton);
            QTest::mouseClick(KeyOf(keypad, "OK"), Qt::LeftButton);
            // Read inside the handler, right after OK. `closed` starts as false, so a handler that
            // never ran fails the test too.
            closed = !keypad->isVisible();
        });
        QTest::mouseClick(dialog->Controls().keypad, Qt::LeftButton);
        QVERIFY(closed);
        QCOMPARE(dialog->Controls().requiredValue->text(), QStringLiteral("1K"));
        QVERIFY(dialog->isVisible());
    }
};

ZORVIK_TEST_CLASS(MainKeypadTest)
#include "MainKeypadTest.moc"
