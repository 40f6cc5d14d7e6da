// A long random session with the real main window: thousands of a person's actions in an order
// drawn from a seed, and after each one the window is checked against what the person may
// expect: "Calculate" enabled exactly by the rule, the inputs as they were set, and the results
// list and details showing the engine's own answer for the request the inputs make.
//
// Run longer or differently:  app_main_window_tests RandomSessionTest -seed 7 -actions 20000
// An odd seed makes the comma the decimal separator, an even one the full stop.
#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTest>

#include <array>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "controls/CColorListCtrl.h"
#include "engine/values/ValueReading.h"
#include "engine/values/ValueText.h"
#include "tests/app/CalculationSupport.h"
#include "tests/app/ModalRun.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {

// The defaults give the same session on each run until the arguments say otherwise.
struct SessionSettings {
    quint32 seed = 20240611;
    int actions = 2000;
};

// Takes "-seed N" and "-actions M" out of the arguments; the rest are Qt Test's.
QStringList TakeSessionArguments(QStringList arguments, SessionSettings& settings)
{
    // The index starts behind the program's name and stays put after a removal, because the next
    // argument has moved into its place. From "app -seed 7 -v2" the pair at 1 goes and "app -v2"
    // is returned. An option at the very end, without a value, is left for Qt Test.
    for (int i = 1; i + 1 < arguments.size();) {
        if (arguments[i] == "-seed") {
            settings.seed = arguments[i + 1].toUInt();
        } else if (arguments[i] == "-actions") {
            settings.actions = arguments[i + 1].toInt();
        } else {
            ++i;
            continue;
        }
        arguments.remove(i, 2);
    }
    return arguments;
}

// The same sequence from the same seed on every machine (the standard distributions may differ).
class Dice {
public:
    explicit Dice(quint32 seed)
        : engine_(seed)
    {
    }
    // Gives 0 to n - 1, so n must be above zero: an engine output of 23 with n = 5 gives 3.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<unsigned>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }
    // The list must not be empty. A choice that stands in it twice is drawn twice as often.
    template <typename T> T Pick(const std::vector<T>& choices)
    {
        return choices[static_cast<size_t>(Below(static_cast<int>(choices.size())))];
    }

private:
    std::mt19937 engine_;
};

// The position in this array also indexes expected_.netButtons and kNetTypeButtons, so the order
// of the three must agree.
constexpr std::array kNetButtonIds{1026, 1028, 1029, 1027, 1030, 1031};
// Entry 0 is the box of R2 and entry 1 that of R3, so a position's box is found at position - 1.
constexpr std::array kSameAsR1Boxes{1036, 1037};
// In the order of the selector's first three entries, so one index serves both as the entry to
// choose and as the series to expect.
constexpr std::array kSeriesChoices{24, 12, 6};
// In the order of Expectation::details. The first six can be disabled, which ClearDetailTexts
// relies on.
constexpr std::array kDetailIds{1020, 1021, 1022, 1032, 1034, 1035, 1024, 1025, 1038};
// The list shows no more rows than this, so the engine's answer is cut at the same length.
constexpr size_t kListedRows = 1000;

// What the person has set, and what the window should show for it.
struct Expectation {
    // Kept for R2 and R3 also while they are tied to R1, because their own series and ticks are
    // still there when the box is cleared.
    struct Position {
        int series = 24;
        std::set<int> ticked;  // table indices
    };
    QString field;  // the text of the required field, as last read or as the keypad left it
    std::array<bool, 6> netButtons{};
    std::array<bool, 2> sameAsR1{true, true};
    std::array<Position, 3> positions;
    // In the order of the list, and filled together with rowTexts, so that one row number fits
    // both.
    std::vector<NetResult> rows;
    std::vector<QStringList> rowTexts;
    // The details area as texts, "-" in front of a disabled control; the template at first.
    QStringList details{"-R1",   "-R2", "-R3",           "-R1 tolerance %", "-R2 tolerance %", "-R3 tolerance %",
                        "+-xxx", "",    "R3 tolerance %"};
};

// The upper bound is included, so the last call is for kDecades itself. The set puts the indices
// in ascending order, which is the order the engine is later given.
std::set<int> Offered(int series)
{
    std::set<int> indices;
    for (int decade = 0; decade <= BaseValueTable::kDecades; ++decade)
        for (int index : BaseValueTable::OfferedIndices(static_cast<SeriesKind>(series), decade)) indices.insert(index);
    return indices;
}

// A negative index means that the net has no resistor in this place, and its cell stays empty.
QString Label(int32_t index)
{
    return index < 0 ? QString() : QString::fromStdString(BaseValueLabel(index));
}

// One text for each column, from "#" to "Net". asprintf writes a full stop whatever the locale, so
// the list is expected to show one also when the seed makes the comma the input separator.
QStringList RowTexts(size_t row, const NetResult& result)
{
    return {QString::number(row + 1),
            QString::asprintf("%.9f", result.value),
            QString::asprintf("%2.9f", result.delta),
            Label(result.r1),
            Label(result.r2),
            Label(result.r3),
            QString::fromLatin1(NetTypeName(result.type))};
}

// Relies on the numeric order of the net types: the nearest value has one resistor, the others up
// to NetSeries have two, and those above have three.
int ResistorsOf(int32_t type)
{
    return type == NetNearest ? 1 : type <= NetSeries ? 2 : 3;
}

// The details a selected result shows; every resistor carries 5 %, so every net does too.
QStringList DetailsOf(const NetResult& result)
{
    // The order is that of kDetailIds. For a net of two resistors the third one reads "-0.00", a
    // disabled control showing 0.00, and its tolerance reads "-", disabled and empty.
    const int resistors = ResistorsOf(result.type);
    return {Label(result.r1),
            resistors >= 2 ? Label(result.r2) : "-0.00",
            resistors == 3 ? Label(result.r3) : "-0.00",
            "5.00%",
            "5.00%",
            resistors == 3 ? "5.00%" : "-",
            QString::asprintf("%.9f", result.delta),
            QString::fromLatin1(NetTypeName(result.type)),
            "5.00%"};
}

}  // namespace

// Plays the person and keeps a second account of the window. Each action draws its choices from
// dice_, works the real controls and changes expected_ as the person would expect; CheckWindow
// then compares the two. For a calculation the expected rows come from engine_, which is run on
// the inputs in expected_ and not on those read from the window. Differences are gathered in
// problems_, and the main loop stops at the first action that leaves one.
class RandomSessionTest : public QObject {
    Q_OBJECT
public:
    explicit RandomSessionTest(SessionSettings settings)
        : settings_(settings)
        , dice_(settings.seed)
        , separator_(settings.seed % 2 ? ',' : '.')
    {
        // Matches the window at its start: series 24 with all its values ticked, also for the two
        // tied positions.
        for (Expectation::Position& position : expected_.positions) position.ticked = Offered(24);
    }

private slots:
    void initTestCase()
    {
        CZorvikApp::SetUpWindowServices();
        OverrideSystemDecimalSeparator(separator_);
    }

    void windowFollowsEveryActionOfALongSession()
    {
        dialog_ = ShowMainDialog();
        // Answers message boxes while the actions run. It is local to this function, and watcher_
        // points to it for PressCalculate.
        WindowWatcher watcher([this](QMessageBox& box) { CloseNotice(box); });
        watcher_ = &watcher;
        // The number is a weight, and the sum is 88. Calculate has 6 of 88, so about 136 of 2000
        // actions press it. Reordering or reweighting the entries changes the session that a seed
        // gives.
        const std::vector<std::pair<int, void (RandomSessionTest::*)()>> actions{
            {14, &RandomSessionTest::TypeInField},      {8, &RandomSessionTest::DeleteInField},
            {4, &RandomSessionTest::UseKeypad},         {12, &RandomSessionTest::ClickNetButton},
            {6, &RandomSessionTest::ChooseSeries},      {10, &RandomSessionTest::TickTreeItem},
            {5, &RandomSessionTest::ClickSameAsR1},     {6, &RandomSessionTest::PressCalculate},
            {10, &RandomSessionTest::ClickRow},         {8, &RandomSessionTest::MoveSelectionByKey},
            {5, &RandomSessionTest::ClickColumnHeader},
        };
        int totalWeight = 0;
        for (const auto& action : actions) totalWeight += action.first;

        // Checks the untouched window first, so that a wrong start is not put down to the first
        // action.
        CheckWindow(true);
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join('\n')));
        for (action_ = 1; action_ <= settings_.actions; ++action_) {
            // Each weight is taken off until the rest fits. A roll of 20 loses 14 for typing, and
            // the remaining 6 is below 8, so DeleteInField is chosen. The roll is below the total,
            // so the walk ends within the list.
            int roll = dice_.Below(totalWeight);
            auto chosen = actions.begin();
            while (roll >= chosen->first) roll -= (chosen++)->first;
            (this->*chosen->second)();
            // Lets queued updates reach the controls before they are compared.
            QCoreApplication::processEvents();
            // Comparing up to 1000 rows is kept for actions that filled the list again; the flag
            // is reset for the next action.
            CheckWindow(listRefilled_);
            listRefilled_ = false;
            if (!problems_.isEmpty()) {
                // Fails here and not in the checks, since a failure inside a helper would leave
                // that helper alone and let the session go on. The seed and the number of actions
                // allow the same session to be run again.
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2 of %3\nlast actions:\n  %4\nfound:\n  %5")
                                     .arg(settings_.seed)
                                     .arg(action_)
                                     .arg(settings_.actions)
                                     .arg(history_.join("\n  "), problems_.join("\n  "))));
            }
        }
        qInfo("seed %u: %d actions, %d calculations (%d notices left to close by themselves), separator '%c'",
              settings_.seed, settings_.actions, calculations_, noticesLeftOpen_, separator_);
        // The pointer is cleared and the window destroyed while the local watcher still exists.
        watcher_ = nullptr;
        dialog_.reset();
    }

private:
    // --- actions ---

    void TypeInField()
    {
        QLineEdit* field = Field();
        // Keeps the text short: at most 10 characters are there before typing, and at most three
        // are added.
        if (field->text().size() > 10) return DeleteInField();
        field->setFocus();
        // Moves the cursor first, so that characters also land at the start and in the middle of
        // the text.
        QTest::keyClick(field,
                        dice_.Pick(std::vector<Qt::Key>{Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Right}));
        // The digits stand in it twice, which makes them 20 of 35 characters. The rest includes
        // characters that spoil a number, so that rejected texts come up too.
        static const QString alphabet = QStringLiteral("01234567890123456789..,,kKmMgGRx -e");
        QString typed;
        for (int n = 1 + dice_.Below(3); n > 0; --n) typed += alphabet[dice_.Below(static_cast<int>(alphabet.size()))];
        Note(
            QStringLiteral("type \"%1\" at %2 into \"%3\"").arg(typed).arg(field->cursorPosition()).arg(field->text()));
        QTest::keyClicks(field, typed);
        // Read back from the field and not predicted. What is tested after typing is whether
        // Calculate follows the text that is there.
        expected_.field = field->text();
    }

    void DeleteInField()
    {
        QLineEdit* field = Field();
        field->setFocus();
        Note(QStringLiteral("delete in \"%1\"").arg(field->text()));
        // Up to three characters from the end, the first character, or the whole text. On an empty
        // field the keys do nothing.
        switch (dice_.Below(3)) {
        case 0:
            QTest::keyClick(field, Qt::Key_End);
            for (int n = 1 + dice_.Below(3); n > 0; --n) QTest::keyClick(field, Qt::Key_Backspace);
            break;
        case 1:
            QTest::keyClick(field, Qt::Key_Home);
            QTest::keyClick(field, Qt::Key_Delete);
            break;
        default: field->selectAll(); QTest::keyClick(field, Qt::Key_Backspace);
        }
        expected_.field = field->text();
    }

    // A few keys on the keypad, each checked while the keypad is still open; then OK or Escape.
    void UseKeypad()
    {
        static const std::vector<QString> keys{"0", "1",  "2",   "3", "4", "5", "6", "7",  "8",
                                               "9", "00", "000", ".", "K", "M", "G", "CL", "CLR"};
        std::vector<QString> pressed;
        // The keys are drawn before the keypad opens, so the history already names them if
        // something goes wrong inside it.
        for (int n = 1 + dice_.Below(5); n > 0; --n) pressed.push_back(dice_.Pick(keys));
        const bool withOk = dice_.OneIn(2);
        Note(
            QStringLiteral("keypad on \"%1\": %2, then %3")
                .arg(Field()->text(), QStringList(pressed.begin(), pressed.end()).join(' '), withOk ? "OK" : "Escape"));
        // Has to be arranged before the click below, which does not return until the modal keypad
        // is closed. That is also why the function may refer to local variables.
        WhenModalWindowOpens([&](QWidget* keypad) {
            for (const QString& key : pressed) {
                QTest::mouseClick(KeypadKey(keypad, key), Qt::LeftButton);
                // The field follows the keypad key by key, and the account does the same. Nothing
                // is undone for Escape, so both ways of closing must leave the text as it stands.
                ApplyKeypadKey(key);
                CheckEnablingRule();
            }
            if (withOk)
                QTest::mouseClick(KeypadKey(keypad, "OK"), Qt::LeftButton);
            else
                QTest::keyClick(keypad, Qt::Key_Escape);
        });
        QTest::mouseClick(dialog_->Controls().keypad, Qt::LeftButton);
    }

    void ClickNetButton() { ClickOneOf(kNetButtonIds, expected_.netButtons, "net button"); }

    // With the keyboard, as a person would; a locked selector takes no keys.
    void ChooseSeries()
    {
        const int position = dice_.Below(3);
        const int index = dice_.Below(3);
        Note(QStringLiteral("series %1 for R%2").arg(kSeriesChoices[static_cast<size_t>(index)]).arg(position + 1));
        QComboBox* selector = dialog_->Controls().series[static_cast<size_t>(position)];
        selector->setFocus();
        // The limit on the presses ends the loop for a disabled selector, whose entry does not
        // move.
        for (int presses = 0; presses < selector->count() && selector->currentIndex() != index; ++presses)
            QTest::keyClick(selector, selector->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        Expectation::Position& expected = expected_.positions[static_cast<size_t>(position)];
        const int series = kSeriesChoices[static_cast<size_t>(index)];
        // A new series starts with all its values ticked. Choosing the series that is already set,
        // or working on a locked selector, must leave the ticks as they were.
        if (!Locked(position) && expected.series != series) expected = {series, Offered(series)};
    }

    // Space on a value or a decade header in the opened drop-down; a header passes its new
    // state to all its values.
    void TickTreeItem()
    {
        const int position = dice_.Below(3);
        // A tied tree cannot be opened, so a box is clicked instead, which may untie it for a
        // later action.
        if (Locked(position)) return ClickSameAsR1();
        CheckTreeCombo& tree = *dialog_->Controls().values[static_cast<size_t>(position)];
        QTreeWidget* widget = tree.DropDownTree();
        QTreeWidgetItem* header = widget->topLevelItem(dice_.Below(widget->topLevelItemCount()));
        // One time in five the header itself is taken, otherwise one of its values.
        QTreeWidgetItem* item = dice_.OneIn(5) ? header : header->child(dice_.Below(header->childCount()));
        Note(QStringLiteral("space on \"%1\" in the R%2 tree").arg(tree.GetItemPath(item)).arg(position + 1));
        tree.ShowDropDown();
        // A value can be reached by the keyboard once its decade is open, so the header is
        // expanded before the item becomes the current one.
        widget->expandItem(header);
        widget->setCurrentItem(item);
        QTest::keyClick(widget, Qt::Key_Space);
        QTest::keyClick(widget, Qt::Key_Escape);

        std::set<int>& ticked = expected_.positions[static_cast<size_t>(position)].ticked;
        std::vector<int> indices;
        if (item == header) {
            for (int child = 0; child < header->childCount(); ++child)
                indices.push_back(tree.GetItemData(header->child(child)));
        } else {
            indices.push_back(tree.GetItemData(item));
        }
        // A header with 23 of its 24 values ticked gets the missing one; with all 24 ticked it
        // loses them all. For a single value the same rule is a plain change of state.
        const bool allTicked
            = std::all_of(indices.begin(), indices.end(), [&](int index) { return ticked.count(index); });
        for (int index : indices) {
            if (allTicked)
                ticked.erase(index);
            else
                ticked.insert(index);
        }
    }

    void ClickSameAsR1() { ClickOneOf(kSameAsR1Boxes, expected_.sameAsR1, "\"= R1\" box"); }

    void PressCalculate()
    {
        // Taken from the account and not from the button, so that a button in the wrong state is
        // noticed.
        const bool enabled = CalculateAllowed();
        // Set before the click, because CloseNotice reads it when the box opens. One notice in
        // eight is left to close by itself.
        noticeByHand_ = !dice_.OneIn(8);
        Note(QStringLiteral("Calculate (%1, notice closed %2)")
                 .arg(enabled ? "enabled" : "disabled", noticeByHand_ ? "by hand" : "by itself"));
        // The watcher's list grows over the whole session; the count marks where this action's
        // boxes begin.
        const qsizetype boxesBefore = watcher_->messageBoxes.size();
        QElapsedTimer clock;
        clock.start();
        Click(1019);
        // The click returns after the notice has closed, so the time includes how long the notice
        // stood open.
        const qint64 elapsedMs = clock.elapsed();
        const QStringList boxes = watcher_->messageBoxes.mid(boxesBefore);
        if (!enabled) {
            if (!boxes.isEmpty()) problems_ << "a disabled Calculate showed " + boxes.join(", ");
            return;
        }
        ++calculations_;
        // A box is recorded as "title|text". The calculation time differs from run to run, so the
        // beginning is all that is compared.
        if (boxes.size() != 1 || !boxes[0].startsWith("Calculation finished|Calculation time: "))
            problems_ << "the notice after Calculate was not the one expected: " + boxes.join(", ");
        // The notice should stay for 2000 ms; the 100 ms below that allow for inexact timers.
        if (!noticeByHand_ && elapsedMs < 1900)
            problems_ << QStringLiteral("the notice closed by itself after %1 ms, not 2000").arg(elapsedMs);
        if (!noticeByHand_) ++noticesLeftOpen_;
        // After the click, the account gets the new rows and empty details, and the whole list is
        // marked for checking.
        ExpectEngineAnswer();
        ClearDetailTexts();  // a calculation makes the shown result stale
        listRefilled_ = true;
    }

    // Every detail text empties; the first six controls keep their enabled state ("-"), the
    // last three are always enabled.
    void ClearDetailTexts()
    {
        // For the first six, "-0.00" becomes "-" and "5.00%" becomes an empty text.
        for (size_t i = 0; i < kDetailIds.size(); ++i)
            expected_.details[i] = i < 6 && expected_.details[i].startsWith('-') ? "-" : "";
    }

    void ClickRow()
    {
        CColorListCtrl& list = Results();
        // With no rows there is nothing to click, and Below(0) would divide by zero.
        if (expected_.rows.empty()) return ClickColumnHeader();
        const int row = dice_.Below(static_cast<int>(expected_.rows.size()));
        Note(QStringLiteral("click row %1").arg(row));
        const QModelIndex cell = list.model()->index(row, 1);
        // A row outside the visible part has no place in the viewport to click on, so it is
        // brought into view first.
        list.scrollTo(cell);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(cell).center());
        if (list.GetSelectedItem() != row)
            problems_ << QStringLiteral("clicking row %1 selected row %2").arg(row).arg(list.GetSelectedItem());
        expected_.details = DetailsOf(expected_.rows[static_cast<size_t>(row)]);
    }

    // Where the selection lands is the list's business; the details must follow it.
    void MoveSelectionByKey()
    {
        CColorListCtrl& list = Results();
        // Down is listed twice and is therefore drawn two times in seven.
        const Qt::Key key = dice_.Pick(std::vector<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown,
                                                            Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End});
        Note(QStringLiteral("key %1 in the list").arg(QKeySequence(key).toString()));
        const int before = list.GetSelectedItem();
        list.setFocus();
        QTest::keyClick(&list, key);
        const int after = list.GetSelectedItem();
        // A key that moves nothing, such as Home on the first row, leaves the details alone. That
        // matters after a calculation or a column click, when the details need not belong to a
        // selected row.
        if (after >= 0 && after != before && static_cast<size_t>(after) < expected_.rows.size())
            expected_.details = DetailsOf(expected_.rows[static_cast<size_t>(after)]);
    }

    // Refills the list in the same order, without a selection; the details stay.
    void ClickColumnHeader()
    {
        CColorListCtrl& list = Results();
        const int column = dice_.Below(7);
        Note(QStringLiteral("click column header %1").arg(column));
        QHeaderView* header = list.horizontalHeader();
        // Aims at the middle of the section, away from its edges, where a drag would change the
        // column width.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
        if (list.GetSelectedItem() != -1) problems_ << "a column click left a row selected";
        listRefilled_ = true;
    }

    // --- the person's expectations ---

    void ApplyKeypadKey(const QString& key)
    {
        QString& text = expected_.field;
        if (key == "CL") {
            // CL does not remove the last remaining character: "47" becomes "4", and "4" stays.
            // CLR empties the field.
            if (text.size() >= 2) text.chop(1);
        } else if (key == "CLR") {
            text.clear();
        } else {
            // The key with the point enters the decimal separator in use, a comma for an odd seed.
            text += key == "." ? QString(QChar(separator_)) : key;
        }
    }

    // The rule for the button: the text must be accepted as a required value and at least one net
    // button must be ticked.
    bool CalculateAllowed() const
    {
        double ohms = 0;
        const bool accepted = ReadRequiredField(expected_.field.toStdString(), ohms);
        return accepted
            && std::find(expected_.netButtons.begin(), expected_.netButtons.end(), true) != expected_.netButtons.end();
    }

    // The engine's answer for the request the inputs make: R2 and R3 follow R1 where their box
    // is ticked, every list in ascending value order.
    void ExpectEngineAnswer()
    {
        // The set is walked in ascending order of table index, which is also the order of the
        // values.
        const auto candidates = [&](int position) {
            CandidateList list;
            for (int index : expected_.positions[static_cast<size_t>(position)].ticked)
                list.push_back(engine_.BaseValues()[index]);
            return list;
        };
        engine_.r1Candidates = candidates(0);
        // R1's list must be ready before this line, as a tied position takes a copy of it and
        // ignores its own ticks.
        engine_.r2Candidates = expected_.sameAsR1[0] ? engine_.r1Candidates : candidates(1);
        engine_.r3Candidates = expected_.sameAsR1[1] ? engine_.r1Candidates : candidates(2);
        uint32_t mask = 0;
        // Joins the types of the ticked buttons into one mask, using the same position in both
        // arrays.
        for (size_t i = 0; i < kNetButtonIds.size(); ++i)
            if (expected_.netButtons[i]) mask |= kNetTypeButtons[i].netType;
        double required = 0;
        // Calculate runs only for an accepted field, so the parse cannot fail here.
        (void)ReadRequiredField(expected_.field.toStdString(), required);
        engine_.Run(mask, required);

        expected_.rows.clear();
        expected_.rowTexts.clear();
        const ResultSet& results = engine_.Results();
        // Stops at the listed length or at the end of the results, whichever comes first.
        for (size_t row = 0; row < std::min(results.size(), kListedRows); ++row) {
            expected_.rows.push_back(results[row]);
            expected_.rowTexts.push_back(RowTexts(row, results[row]));
        }
    }

    // --- checks ---

    void CheckEnablingRule()
    {
        if (Field()->text() != expected_.field)
            problems_ << QStringLiteral("field shows \"%1\", expected \"%2\"").arg(Field()->text(), expected_.field);
        // The message names the state that was found, which is the opposite of the one the rule
        // asks for.
        if (dialog_->Controls().calculate->isEnabled() != CalculateAllowed())
            problems_ << QStringLiteral("Calculate is %1 for \"%2\" with net buttons %3")
                             .arg(CalculateAllowed() ? "disabled" : "enabled", expected_.field, NetButtonsText());
    }

    // Adds what it finds to problems_ and goes on, so that one report can show several differences
    // from the same action.
    void CheckWindow(bool wholeList)
    {
        if (!dialog_->isVisible()) problems_ << "the main window has closed";
        CheckEnablingRule();
        for (size_t i = 0; i < kNetButtonIds.size(); ++i)
            if (IsChecked(*dialog_, kNetButtonIds[i]) != expected_.netButtons[i])
                problems_ << QStringLiteral("net button %1 is not as clicked").arg(kNetButtonIds[i]);
        for (int position = 0; position < 3; ++position) CheckPosition(position);
        CheckList(wholeList);
        QStringList details;
        // Builds the texts in the form used in Expectation::details, with "-" in front for a
        // disabled control.
        for (int id : kDetailIds)
            details << (ControlOf(*dialog_, id)->isEnabled() ? "" : "-") + ControlOf<QLabel>(*dialog_, id)->text();
        if (details != expected_.details)
            problems_ << "details show " + details.join(" | ") + ", expected " + expected_.details.join(" | ");
    }

    void CheckPosition(int position)
    {
        const Expectation::Position& expected = expected_.positions[static_cast<size_t>(position)];
        // R1 has no "= R1" box and cannot be locked.
        if (position > 0) {
            const int box = kSameAsR1Boxes[static_cast<size_t>(position - 1)];
            if (IsChecked(*dialog_, box) != Locked(position))
                problems_ << QStringLiteral("\"= R1\" box %1 is not as clicked").arg(box);
            // Both controls must be enabled exactly when the position is free, so an enabled state
            // equal to the locked state is wrong.
            if (dialog_->Controls().series[static_cast<size_t>(position)]->isEnabled() == Locked(position)
                || dialog_->Controls().values[static_cast<size_t>(position)]->isEnabled() == Locked(position))
                problems_ << QStringLiteral("R%1's series and tree do not follow its \"= R1\" box").arg(position + 1);
        }
        // A tied position shows R1's series and tick count in place of its own.
        const int shownSeries = Locked(position) ? expected_.positions[0].series : expected.series;
        const QComboBox* selector = dialog_->Controls().series[static_cast<size_t>(position)];
        if (selector->currentText().toInt() != shownSeries)
            problems_ << QStringLiteral("R%1's series shows %2, expected %3")
                             .arg(position + 1)
                             .arg(selector->currentText())
                             .arg(shownSeries);
        const CheckTreeCombo& tree = *dialog_->Controls().values[static_cast<size_t>(position)];
        if (Locked(position) && tree.DisplayText() != dialog_->Controls().values[0]->DisplayText())
            problems_ << QStringLiteral("R%1's values box shows \"%2\", not R1's \"%3\"")
                             .arg(position + 1)
                             .arg(tree.DisplayText(), dialog_->Controls().values[0]->DisplayText());
        // Compared with the position's own ticks even while it is tied: the box shows R1's text,
        // but the tree underneath keeps its values. Headers carry a negative number and are left
        // out.
        std::set<int> ticked;
        for (CheckTreeCombo::Item item = tree.GetFirstCheckedItem(); item; item = tree.GetNextCheckedItem(item))
            if (tree.GetItemData(item) >= 0) ticked.insert(tree.GetItemData(item));
        if (ticked != expected.ticked)
            problems_ << QStringLiteral("R%1's tree has %2 values ticked, expected %3")
                             .arg(position + 1)
                             .arg(ticked.size())
                             .arg(expected.ticked.size());
    }

    // The row count, the selected row and one row at random every time; every row after the
    // list has been filled again.
    void CheckList(bool wholeList)
    {
        const CColorListCtrl& list = Results();
        const size_t rows = expected_.rowTexts.size();
        // The function ends here on a wrong count, so that no row is looked up beyond the end of
        // either list.
        if (static_cast<size_t>(list.GetItemCount()) != rows) {
            problems_ << QStringLiteral("the list has %1 rows, the engine gives %2").arg(list.GetItemCount()).arg(rows);
            return;
        }
        if (rows == 0) return;
        // The random row is drawn even when the whole list is checked, so a refill makes no
        // difference to the number of draws.
        std::vector<size_t> checked{static_cast<size_t>(dice_.Below(static_cast<int>(rows)))};
        if (list.GetSelectedItem() >= 0) checked.push_back(static_cast<size_t>(list.GetSelectedItem()));
        if (wholeList) {
            checked.clear();
            for (size_t row = 0; row < rows; ++row) checked.push_back(row);
        }
        for (size_t row : checked) {
            QStringList shown;
            for (int column = 0; column < 7; ++column) shown << list.GetItemText(static_cast<int>(row), column);
            // The first wrong row ends the check; one shifted row could otherwise fill the report
            // with hundreds of lines.
            if (shown != expected_.rowTexts[row]) {
                problems_ << QStringLiteral("row %1 shows %2, the engine gives %3")
                                 .arg(row)
                                 .arg(shown.join(" | "), expected_.rowTexts[row].join(" | "));
                return;
            }
        }
    }

    // --- helpers ---

    void CloseNotice(QMessageBox& box)
    {
        // The box is then left alone, and PressCalculate measures how long it stays.
        if (!noticeByHand_) return;
        if (dice_.OneIn(2))
            WindowWatcher::PressOk(box);
        else
            QTest::keyClick(&box, Qt::Key_Escape);
    }

    // Clicks one of the check controls `ids` at random; its state flips.
    template <size_t N> void ClickOneOf(const std::array<int, N>& ids, std::array<bool, N>& checked, const char* what)
    {
        // One index picks the control and its entry in the account, so both arrays must be in the
        // same order.
        const size_t which = static_cast<size_t>(dice_.Below(static_cast<int>(N)));
        Note(QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(ids[which]));
        Click(ids[which]);
        checked[which] = !checked[which];
    }

    void Click(int id)
    {
        // Goes through the mouse and not through the button's click(), so that a disabled control
        // ignores it as it would for a person.
        QWidget* control = ControlOf(*dialog_, id);
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }

    static QAbstractButton* KeypadKey(QWidget* keypad, const QString& caption)
    {
        for (auto* button : keypad->findChildren<QAbstractButton*>())
            if (button->text() == caption) return button;
        return nullptr;
    }

    // Positions count from 0 for R1, which has no box, so the result is false for it.
    bool Locked(int position) const { return position > 0 && expected_.sameAsR1[static_cast<size_t>(position - 1)]; }
    QLineEdit* Field() const { return dialog_->Controls().requiredValue; }
    CColorListCtrl& Results() const { return *dialog_->Controls().results; }

    QString NetButtonsText() const
    {
        QStringList on;
        for (size_t i = 0; i < kNetButtonIds.size(); ++i)
            if (expected_.netButtons[i]) on << QString::number(kNetButtonIds[i]);
        return on.isEmpty() ? "none" : on.join(',');
    }

    void Note(const QString& what)
    {
        // Keeps the last 12 actions for the failure report.
        history_ << QStringLiteral("%1: %2").arg(action_).arg(what);
        if (history_.size() > 12) history_.removeFirst();
    }

    const SessionSettings settings_;
    // The single source of chance for the actions and the checks. One more or one fewer draw
    // anywhere changes the rest of the session for a given seed.
    Dice dice_;
    const char separator_;
    std::unique_ptr<CZorvikDlg> dialog_;
    WindowWatcher* watcher_ = nullptr;
    Expectation expected_;
    // The test's own calculator, separate from the window, which gives the rows to compare with.
    engine_test::QuietCalculator engine_;
    QStringList problems_;
    QStringList history_;
    int action_ = 0;
    int calculations_ = 0;
    int noticesLeftOpen_ = 0;
    bool noticeByHand_ = true;
    bool listRefilled_ = false;
};

namespace {

// Removes the session's own options before Qt Test sees the arguments, because it would reject
// options it does not know. The arguments come from the application object, so the parameters are
// not used.
int RunRandomSession(int, char**)
{
    SessionSettings settings;
    const QStringList testArguments = TakeSessionArguments(QApplication::arguments(), settings);
    RandomSessionTest session(settings);
    return QTest::qExec(&session, testArguments);
}

}  // namespace

ZORVIK_TEST_CLASS_RUN(RandomSessionTest, RunRandomSession)

#include "RandomSessionTest.moc"
