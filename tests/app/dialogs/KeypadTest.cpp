/*
 * Clicks the keys of the on-screen keypad and checks the text that reaches a line edit, how a run
 * ends, where the pad opens and its tab order. It also checks the lookup of the decimal separator.
 * Qt Test calls init before every test row, which builds a new host window and field and fixes the
 * separator to a full stop, so typed results don't depend on the machine's locale. A test then
 * puts a keypad on that field and either shows it and clicks directly, or runs exec and works from
 * a callback.
 */
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

#include "app/dialogs/KbdDilaog.h"
#include "app/dialogs/SystemDecimalSeparator.h"
#include "tests/app/ControlById.h"
#include "tests/app/ModalRun.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

using KeyList = QList<int>;

namespace KeyId {
// Control ids as ControlOf takes them. A digit n has id n + 3, so 0 is 3 and 9 is 12; the other
// keys follow no such rule, with 000 at 17 but 00 at 25.
constexpr int kOk = 1, kZero = 3, kOne = 4, kTwo = 5, kThree = 6, kFour = 7, kFive = 8, kSix = 9, kSeven = 10,
              kEight = 11, kNine = 12, kTripleZero = 17, kDecimal = 18, kKilo = 19, kMega = 20, kGiga = 21,
              kClearLast = 23, kClearAll = 24, kDoubleZero = 25;
}  // namespace KeyId

// A main window with the required-value field: the keypad's target, logging every text it is
// given as the main window's change handling would see it.
class KeypadTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        OverrideSystemDecimalSeparator('.');
        host_ = std::make_unique<QWidget>();
        host_->resize(400, 200);
        // The host owns the field and deletes it, so field_ is valid only between init and
        // cleanup.
        field_ = new QLineEdit(host_.get());
        field_->setGeometry(30, 40, 120, 24);
        host_->show();
        // One test object serves all the rows, so texts logged by an earlier row would otherwise
        // still be here.
        seen_.clear();
    }
    void cleanup()
    {
        // The override outlives the host and field, so it is lifted explicitly; nullopt brings the
        // system's separator back.
        OverrideSystemDecimalSeparator(std::nullopt);
        host_.reset();
    }

    void everyKey_data()
    {
        using namespace KeyId;
        QTest::addColumn<QString>("start");
        QTest::addColumn<KeyList>("keys");
        // Holds one entry per change of the field, not per key. A key that changes nothing adds no
        // entry, so the list can be shorter than the key list.
        QTest::addColumn<QStringList>("fieldAfterEachKey");
        const QString start = "4K7";
        QTest::newRow("0") << start << KeyList{kZero} << QStringList{"4K70"};
        QTest::newRow("1") << start << KeyList{kOne} << QStringList{"4K71"};
        QTest::newRow("2") << start << KeyList{kTwo} << QStringList{"4K72"};
        QTest::newRow("3") << start << KeyList{kThree} << QStringList{"4K73"};
        QTest::newRow("4") << start << KeyList{kFour} << QStringList{"4K74"};
        QTest::newRow("5") << start << KeyList{kFive} << QStringList{"4K75"};
        QTest::newRow("6") << start << KeyList{kSix} << QStringList{"4K76"};
        QTest::newRow("7") << start << KeyList{kSeven} << QStringList{"4K77"};
        QTest::newRow("8") << start << KeyList{kEight} << QStringList{"4K78"};
        QTest::newRow("9") << start << KeyList{kNine} << QStringList{"4K79"};
        QTest::newRow("00") << start << KeyList{kDoubleZero} << QStringList{"4K700"};
        QTest::newRow("000") << start << KeyList{kTripleZero} << QStringList{"4K7000"};
        QTest::newRow(".") << start << KeyList{kDecimal} << QStringList{"4K7."};
        QTest::newRow("K") << start << KeyList{kKilo} << QStringList{"4K7K"};
        QTest::newRow("M") << start << KeyList{kMega} << QStringList{"4K7M"};
        QTest::newRow("G") << start << KeyList{kGiga} << QStringList{"4K7G"};
        QTest::newRow("CL") << start << KeyList{kClearLast} << QStringList{"4K"};
        QTest::newRow("CLR") << start << KeyList{kClearAll} << QStringList{""};
        QTest::newRow("CL keeps one character") << "5" << KeyList{kClearLast, kClearLast} << QStringList{};
        QTest::newRow("CL on nothing") << "" << KeyList{kClearLast} << QStringList{};
        // Three clicks but two entries: 470 becomes 47, then 4, and the third click leaves the 4
        // alone. Only CLR empties the field.
        QTest::newRow("CL down to one character")
            << "470" << KeyList{kClearLast, kClearLast, kClearLast} << QStringList{"47", "4"};
        QTest::newRow("CLR then compose")
            << "1M" << KeyList{kClearAll, kTwo, kKilo, kTwo} << QStringList{"", "2", "2K", "2K2"};
        // A second decimal point and a second K go in like any other character.
        QTest::newRow("nothing is validated") << "" << KeyList{kOne, kDecimal, kTwo, kDecimal, kThree, kKilo, kKilo}
                                              << QStringList{"1", "1.", "1.2", "1.2.", "1.2.3", "1.2.3K", "1.2.3KK"};
    }
    // Each key rewrites the whole field at once, so the main window sees every step; characters
    // go at the end whatever the caret position.
    void everyKey()
    {
        QFETCH(QString, start);
        QFETCH(KeyList, keys);
        QFETCH(QStringList, fieldAfterEachKey);
        field_->setText(start);
        // With the caret at the front, a key that inserted at the caret would turn 4K7 into 04K7
        // instead of 4K70.
        field_->setCursorPosition(0);
        CKbdDilaog keypad(field_, host_.get());
        keypad.show();
        // Connected after the start text is set and the keypad is shown, so the log holds only
        // what the keys cause. textChanged is emitted only when the text really differs.
        connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) { seen_ << text; });
        for (int key : keys) QTest::mouseClick(ControlOf(keypad, key), Qt::LeftButton);
        // Comparing the whole log, not just the final text, catches extra steps: 000 has to arrive
        // as a single change to 4K7000, not as three.
        QCOMPARE(seen_, fieldAfterEachKey);
        // An empty list means that no key may change the field, so the start text is still
        // expected.
        const QString last = fieldAfterEachKey.isEmpty() ? start : fieldAfterEachKey.last();
        QCOMPARE(field_->text(), last);
        // The keypad's working text and the field must agree after the last key.
        QCOMPARE(keypad.WorkingText(), last);
        QVERIFY(keypad.isVisible());
    }

    // OK, Enter and Escape all end the run; none of them restores the text the field had.
    void endingTheRun_data()
    {
        using namespace KeyId;
        QTest::addColumn<KeyList>("keys");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("field");
        QTest::newRow("OK") << KeyList{kClearLast} << "ok" << 1 << "4K";
        QTest::newRow("Enter on the first focus") << KeyList{} << "enter" << 1 << "4K7";
        // From 4K7 the keys give 4K, 4K7 and 4K7K. That last text stays in the field although the
        // result is 2.
        QTest::newRow("Escape keeps the keys") << KeyList{kClearLast, kSeven, kKilo} << "escape" << 2 << "4K7K";
    }
    void endingTheRun()
    {
        QFETCH(KeyList, keys);
        QFETCH(QString, ending);
        QFETCH(int, result);
        QFETCH(QString, field);
        field_->setText("4K7");
        CKbdDilaog keypad(field_, host_.get());
        // Set up before exec, which blocks until the callback ends the run. The row's keys are
        // clicked first, then the chosen ending.
        WhenModalWindowOpens([&](QWidget*) {
            // OK must have the focus as soon as the pad opens, before a key is clicked.
            QCOMPARE(keypad.focusWidget(), ControlOf(keypad, KeyId::kOk));
            for (int key : keys) QTest::mouseClick(ControlOf(keypad, key), Qt::LeftButton);
            if (ending == "ok") QTest::mouseClick(ControlOf(keypad, KeyId::kOk), Qt::LeftButton);
            if (ending == "enter") QTest::keyClick(&keypad, Qt::Key_Return);
            if (ending == "escape") QTest::keyClick(&keypad, Qt::Key_Escape);
        });
        QCOMPARE(keypad.exec(), result);
        QCOMPARE(field_->text(), field);
    }

    void decimalKeyUsesTheUsersSeparator_data()
    {
        QTest::addColumn<char>("separator");
        QTest::newRow("comma") << ',';
        QTest::newRow("full stop") << '.';
    }
    void decimalKeyUsesTheUsersSeparator()
    {
        QFETCH(char, separator);
        // Replaces the full stop set by init. It comes before the keypad is built, so the test
        // holds whether the separator is read at construction or at the click.
        OverrideSystemDecimalSeparator(separator);
        field_->setText("4");
        CKbdDilaog keypad(field_, host_.get());
        keypad.show();
        QTest::mouseClick(ControlOf(keypad, KeyId::kDecimal), Qt::LeftButton);
        QTest::mouseClick(ControlOf(keypad, KeyId::kSeven), Qt::LeftButton);
        QCOMPARE(field_->text(), QString("4") + QLatin1Char(separator) + "7");
    }

    // The pad's top-left corner is the field's bottom-left, even where the pad leaves the screen.
    void opensBelowTheField_data()
    {
        QTest::addColumn<bool>("nearScreenBottom");
        QTest::newRow("mid screen") << false;
        QTest::newRow("near the bottom") << true;
    }
    void opensBelowTheField()
    {
        QFETCH(bool, nearScreenBottom);
        const QRect screen = host_->screen()->geometry();
        // The field ends 40 + 24 = 64 pixels below the top of the host's client area. A host
        // placed 70 above the screen's bottom therefore leaves the pad at most 6 pixels before the
        // edge.
        host_->move(120, nearScreenBottom ? screen.bottom() - 70 : 150);
        CKbdDilaog keypad(field_, host_.get());
        keypad.show();
        // The y value equals the field's height, which is the first pixel row under the field.
        const QPoint fieldBottomLeft = field_->mapToGlobal(QPoint(0, field_->height()));
        QCOMPARE(keypad.frameGeometry().topLeft(), fieldBottomLeft);
        // Masking compares this one flag and ignores the rest. Without a frame, the corner checked
        // above is also the corner of the pad's contents.
        QCOMPARE(keypad.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        // Makes sure that this row really runs off the screen; a pad short enough to fit would
        // prove nothing.
        if (nearScreenBottom) QVERIFY(keypad.frameGeometry().bottom() > screen.bottom());
    }

    void tabOrderFollowsTheKeyTable()
    {
        // OK comes first, then 1 to 9, 0, 000, the decimal key, K, M, G, CL, CLR and 00.
        const QList<int> tabOrder{1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3, 17, 18, 19, 20, 21, 23, 24, 25};
        CKbdDilaog keypad(field_, host_.get());
        keypad.show();
        QWidget* focused = ControlOf(keypad, tabOrder.first());
        for (int id : tabOrder.mid(1)) {
            // Follows the chain itself instead of sending Tab. The chain also contains widgets
            // that take no focus, so the keys must be direct neighbours: a label placed between
            // two of them fails the test.
            focused = focused->nextInFocusChain();
            QCOMPARE(focused, ControlOf(keypad, id));
        }
    }

    // The separator the keypad's decimal key types.
    void decimalSeparatorOfLocales_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("separator");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << ',';
        QTest::newRow("C") << QLocale::c() << '.';
        // The Arabic decimal sign is not an 8-bit character; the parser gets a full stop instead.
        QTest::newRow("Arabic, Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
    }

    void decimalSeparatorOfLocales()
    {
        QFETCH(QLocale, locale);
        QFETCH(char, separator);
        // The locale is passed in, so neither the machine's settings nor the override from init
        // plays a part.
        QCOMPARE(DecimalSeparatorOf(locale), separator);
    }

    void decimalSeparatorOverride()
    {
        // Without the override init sets.
        OverrideSystemDecimalSeparator(std::nullopt);
        // The machine's separator isn't known in advance, so the expected value is computed from
        // the system locale.
        const char system = DecimalSeparatorOf(QLocale::system());
        QCOMPARE(SystemDecimalSeparator(), system);
        // Chosen to differ from the system's separator, since an override equal to it would go
        // unnoticed.
        const char other = system == ',' ? '.' : ',';
        OverrideSystemDecimalSeparator(other);
        QCOMPARE(SystemDecimalSeparator(), other);
        // Clearing has to lead back to the system's value and not to the full stop that init had
        // set.
        OverrideSystemDecimalSeparator(std::nullopt);
        QCOMPARE(SystemDecimalSeparator(), system);
    }

private:
    std::unique_ptr<QWidget> host_;
    QLineEdit* field_ = nullptr;
    // Texts the field has taken on through the clicked keys, in order. Only everyKey connects the
    // logging.
    QStringList seen_;
};

ZORVIK_TEST_CLASS(KeypadTest)
#include "KeypadTest.moc"
