#pragma once

// What the Board window's tests share: fixture parts lists, a folder for a test's files, and the
// user's ways with the window (open, consolidate, type into the rows).

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <random>
#include <vector>

#include "app/board/BoardCandidates.h"
#include "app/board/BoardDialog.h"
#include "app/board/BoardRowTable.h"
#include "app/board/SweepPlot.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/ValueText.h"

namespace zorvik {

// One line of a fixture parts list; the rows the window skips come last, so that the window's
// rows and the fixture's first lines are the same rows.
struct FixtureRow {
    QString references;
    QString value;
    QString allow;  // empty: the default allowance
    bool keep = false;
    bool unpopulated = false;
};

// A small board as a schematic tool exports it: grouped and ranged references, values written
// several ways, rows with and without an allowance, a do-not-populate row and a capacitor.
inline const std::vector<FixtureRow> kBoard{
    {"R1,R2", "4k7", "20"}, {"R3", "10k", "5"},   {"R4-R6", "10k", ""},
    {"R7", "4k99 1%", "1"}, {"R8", "2.2k", ""},   {"R9", "22R", "10"},
    {"R11", "12k1", "0.5"}, {"R12", "1K5", "30"}, {"R10", "0R", "", false, true},
    {"C1", "100n", ""},
};

inline QByteArray BoardFile(const std::vector<FixtureRow>& rows)
{
    QByteArray text = "\"Source:\",\"/home/ann/probe/probe.kicad_sch\"\n\n\"Reference\",\"Value\",\"Allow\",\"Keep\","
                      "\"DNP\"\n";
    for (const FixtureRow& row : rows) {
        text += QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",\"%5\"\n")
                    .arg(row.references, row.value, row.allow, row.keep ? QStringLiteral("yes") : QString(),
                         row.unpopulated ? QStringLiteral("DNP") : QString())
                    .toUtf8();
    }
    return text;
}

// A folder for a test's files, each written whole.
class Files {
public:
    bool IsValid() const { return folder_.isValid(); }
    QString Write(const QString& name, const QByteArray& text) const
    {
        const QString path = Path(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(text);
        return path;
    }
    QString Path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

inline QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool ShowAndWait(BoardDialog& dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

// Opens the sample board, written as probe.csv into `files`; false when the window refused it.
inline bool OpenProbeBoard(BoardDialog& dialog, const Files& files)
{
    return dialog.OpenBoard(files.Write(QStringLiteral("probe.csv"), BoardFile(kBoard)));
}

// Presses Consolidate and waits for the outcome; false when none came.
inline bool ConsolidateAndWait(BoardDialog& dialog)
{
    QSignalSpy finished(&dialog, &BoardDialog::consolidationFinished);
    QTest::mouseClick(&dialog.ConsolidateButton(), Qt::LeftButton);
    return finished.count() > 0 || finished.wait(60000);
}

// While it lives, takes the text of each message box that opens and closes the box.
class MessageCatch {
public:
    MessageCatch()
    {
        QObject::connect(&look_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == caught_) return;
            caught_ = box;
            text = box->text();
            QTimer::singleShot(0, box, [box] { box->close(); });
        });
        look_.start(5);
    }
    QString text;

private:
    QTimer look_;
    QMessageBox* caught_ = nullptr;
};

// Types `text` into the allowance cell of `row` as a person would after a double click on it:
// over the cell's text, then Enter.
inline void TypeAllowance(BoardRowTable& rows, int row, const QString& text)
{
    QTableWidgetItem* cell = rows.item(row, BoardRowTable::kAllowance);
    rows.setCurrentItem(cell);
    rows.editItem(cell);
    QLineEdit* editor = nullptr;
    QTRY_VERIFY((editor = rows.viewport()->findChild<QLineEdit*>()) != nullptr && editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The table takes the text once the editor has closed, after Enter.
    QTRY_COMPARE(cell->text(), text);
}

inline void ClickKeep(BoardRowTable& rows, int row)
{
    QTableWidgetItem* keep = rows.item(row, BoardRowTable::kKeep);
    keep->setCheckState(keep->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Types `text` over a field's text as a person would, then leaves the field with Tab.
inline void TypeInto(QLineEdit& field, const QString& text)
{
    // Focus comes back to the window only when it is the active one again, after a message box.
    field.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(field.window()));
    field.setFocus();
    field.selectAll();
    QTest::keyClicks(&field, text);
    QTest::keyClick(&field, Qt::Key_Tab);
}

// Gives one input of the window another value than the probe board and the window's defaults
// give it, as the user would, or with `back` the value it had.
inline void ChangeInput(BoardDialog& dialog, const QString& input, bool back)
{
    if (input == QLatin1String("a row's allowance")) TypeAllowance(dialog.Rows(), 0, back ? kBoard[0].allow : "2");
    if (input == QLatin1String("the allowance of selected rows")) {
        if (back) {
            TypeAllowance(dialog.Rows(), 1, kBoard[1].allow);
            TypeAllowance(dialog.Rows(), 2, QStringLiteral("1"));  // the default it showed
        } else {
            // R3 and R4-R6 selected, 8 typed into R3's allowance
            BoardRowTable& rows = dialog.Rows();
            rows.setCurrentCell(1, BoardRowTable::kAllowance);
            rows.selectionModel()->select(rows.model()->index(2, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
            rows.editItem(rows.item(1, BoardRowTable::kAllowance));
            QLineEdit* editor = nullptr;
            QTRY_VERIFY((editor = rows.viewport()->findChild<QLineEdit*>()) != nullptr && editor->isVisible());
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("8"));
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(rows.item(2, BoardRowTable::kAllowance)->text(), QStringLiteral("8"));
        }
    }
    if (input == QLatin1String("a point of the plot")) {
        // 5 %, back to 1 %, the default allowance the probe board is read with
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsSweeping(), 60000);
        QTest::mouseClick(&dialog.Plot(), Qt::LeftButton, {}, dialog.Plot().PointCenter(back ? 1 : 3).toPoint());
        QCOMPARE(dialog.DefaultAllowance().text(), back ? QStringLiteral("1") : QStringLiteral("5"));
    }
    if (input == QLatin1String("a row's Keep")) ClickKeep(dialog.Rows(), 0);
    if (input == QLatin1String("the default allowance")) TypeInto(dialog.DefaultAllowance(), back ? "1" : "3");
    if (input == QLatin1String("the candidates"))
        dialog.Candidates().setCurrentIndex(dialog.Candidates().findText(back ? kBoardValuesAndE96 : "E192"));
    if (input == QLatin1String("networks")) dialog.Networks().click();
    if (input == QLatin1String("the time limit")) TypeInto(dialog.TimeLimit(), back ? "10" : "4.5");
}

// Each row's new part(s) as shown.
inline QStringList ShownParts(const BoardRowTable& rows)
{
    QStringList parts;
    for (int r = 0; r < rows.rowCount(); ++r) parts << rows.item(r, BoardRowTable::kParts)->text();
    return parts;
}

// How many of the cells with the rows' new parts, results and errors show the colour of
// disabled text.
inline int GreyedServingCells(const BoardRowTable& rows)
{
    const QColor grey = rows.palette().color(QPalette::Disabled, QPalette::Text);
    int greyed = 0;
    for (int r = 0; r < rows.rowCount(); ++r) {
        for (int column = BoardRowTable::kParts; column < BoardRowTable::kColumnCount; ++column) {
            const QBrush text = rows.item(r, column)->foreground();
            if (text.style() != Qt::NoBrush && text.color() == grey) ++greyed;
        }
    }
    return greyed;
}

inline int ServingCells(const BoardRowTable& rows)
{
    return rows.rowCount() * (BoardRowTable::kColumnCount - BoardRowTable::kParts);
}

// The status line of an outcome from earlier inputs whose status was `current`.
inline QString FromEarlierInputs(const QString& current)
{
    QStringList lines = current.split('\n');
    lines.first() += QStringLiteral("; from earlier inputs");
    return lines.join('\n');
}

// A board of `count` rows of E96 values from 10 ohm to 1 megohm with allowances of 1 to 5 %,
// the same every run: with networks its solve takes seconds.
inline QByteArray LargeBoard(int count)
{
    const std::shared_ptr<const ValueTable> e96 = SeriesTable(SeriesKind::E96);
    std::vector<int> indices;
    for (int index : SeriesIndices(SeriesKind::E96))
        if ((*e96)[index].value >= 10 && (*e96)[index].value <= 1e6) indices.push_back(index);
    std::mt19937 random(2027);
    std::vector<FixtureRow> rows;
    for (int r = 1; r <= count; ++r) {
        const double ohms = (*e96)[indices[random() % indices.size()]].value;
        rows.push_back({QStringLiteral("R%1").arg(r), QString::fromStdString(ResistanceLabel(ohms)),
                        QString::number(1 + random() % 5)});
    }
    return BoardFile(rows);
}

}  // namespace zorvik
