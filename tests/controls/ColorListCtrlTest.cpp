/*
 * Drives a CColorListCtrl through its public calls and through simulated mouse and key input, then
 * checks its texts, its painted pixels and the notifications it sends. Most tests build a
 * ListWindow on the stack, act on its list, and read back either a grabbed image or the log. The
 * log is often cleared just before the step under test, so that only that step's entries are
 * compared. A function ending in _data supplies the table for the test of the same name, which
 * runs once per table row. Text colours are searched for with a tolerance, because the edges of
 * glyphs are blended.
 */
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include "controls/CColorListCtrl.h"
#include "tests/controls/NotificationLog.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {

// A shown window with a list of three centred columns and `rows` rows ("r<row>c<column>"),
// a second focusable widget, and the log of the list's notifications.
struct ListWindow {
    // The layout is installed on this window, so the window becomes the parent of list and other
    // and deletes them; the raw pointers below own nothing.
    QWidget window;
    CColorListCtrl* list;
    QWidget* other;
    // Declared last and therefore destroyed first, while the list it was built on still exists.
    std::unique_ptr<NotificationLog> log;

    explicit ListWindow(int rows = 4, int width = 420)
    {
        auto* layout = new QHBoxLayout(&window);
        list = new CColorListCtrl;
        list->setFixedSize(width, 220);
        other = new QWidget;
        other->setFocusPolicy(Qt::StrongFocus);
        other->setFixedSize(60, 60);
        layout->addWidget(list);
        layout->addWidget(other);
        list->InsertColumn(0, "#", 60, Qt::AlignHCenter);
        list->InsertColumn(1, "Value", 140, Qt::AlignHCenter);
        list->InsertColumn(2, "Net", 140, Qt::AlignHCenter);
        for (int row = 0; row < rows; ++row) {
            // InsertItem itself fills column 0, so the inner loop starts at column 1. Row 2 ends
            // up as "r2c0", "r2c1", "r2c2".
            list->InsertItem(row, QString("r%1c0").arg(row));
            for (int column = 1; column < 3; ++column)
                list->SetItemText(row, column, QString("r%1c%2").arg(row).arg(column));
        }
        // Attached only after the columns and rows are in, so a test does not find entries from
        // the filling in its log.
        log = std::make_unique<NotificationLog>(*list);
        window.show();
        // Cell positions and grabbed images are only meaningful once the window is laid out and on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // The rectangle is in viewport coordinates, so it serves both as a mouse position on the
    // viewport and, at a device pixel ratio of 1, as an area of viewportImage().
    QRect cell(int row, int column) const { return list->visualRect(list->model()->index(row, column)); }
    void clickCell(int row, int column) const
    {
        // Item views take mouse input on their viewport, not on the frame widget, so the click is
        // sent there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell(row, column).center());
    }
    // Renders the viewport at the moment of the call, without the header. An image taken earlier
    // does not follow later changes.
    QImage viewportImage() const { return list->viewport()->grab().toImage(); }

    // Item-changed notifications as "row:old>new" with S for selected and F for focused.
    QStringList itemChanges() const
    {
        // Spells a state set in a fixed order, so that strings can be compared. No state gives
        // "0", both give "SF", and a row going from nothing to selected and focused reads
        // "1:0>SF".
        auto bits = [](ItemStates state) {
            QString text;
            if (state.testFlag(ItemState::kSelected)) text += 'S';
            if (state.testFlag(ItemState::kFocused)) text += 'F';
            return text.isEmpty() ? QString("0") : text;
        };
        QStringList result;
        for (const ControlNotification& entry : log->entries) {
            // Clicks and other codes are dropped and the order of the rest is kept, so tests can
            // compare the exact sequence of state changes.
            if (entry.code != NotificationCode::kListItemChanged) continue;
            result << QString("%1:%2>%3").arg(entry.item).arg(bits(entry.oldState), bits(entry.newState));
        }
        return result;
    }
};

// Adds up the differences of the three channels and ignores alpha. Against (200, 0, 0), the pixel
// (210, 10, 15) differs by 35 and counts as near, while (220, 15, 10) differs by 45 and does not.
bool Near(QRgb pixel, QColor colour, int tolerance = 40)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
        + std::abs(qBlue(pixel) - colour.blue())
        <= tolerance;
}

// The bounding box of the pixels of `image` inside `area` that are near `colour`.
QRect PixelsNear(const QImage& image, QColor colour, QRect area = {})
{
    // The default area is null and stands for the whole image. An area that is passed in must lie
    // inside the image, since each of its pixels is read.
    if (area.isNull()) area = image.rect();
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Uniting with a null rectangle gives the other one, so the first match starts the
            // box. Without a match the result stays empty, which callers test with isEmpty().
            if (Near(image.pixel(x, y), colour)) found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// Blue clearly above red and green: caption pixels drawn in the header colour (0, 20, 250),
// however the font's edges are blended.
int BluishPixels(const QImage& image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A half blend of the header colour with white is about (127, 137, 252) and still
            // counts, as 252 is above 207 and 197. Greys never count, because their channels are
            // equal.
            if (qBlue(pixel) > qRed(pixel) + 80 && qBlue(pixel) > qGreen(pixel) + 60) ++count;
        }
    }
    return count;
}

bool EditorOpen(const CColorListCtrl& list)
{
    // A closed editor lingers, hidden, until its deferred deletion.
    const QList<QLineEdit*> editors = list.viewport()->findChildren<QLineEdit*>();
    // With no editor at all the list is empty and the answer is false, the same as for a hidden
    // one.
    return std::any_of(editors.begin(), editors.end(), [](const QLineEdit* editor) { return editor->isVisible(); });
}

// Lets a test compare a whole column at once, so a text that lands in the wrong row is noticed
// too.
QStringList ColumnTexts(const CColorListCtrl& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts << list.GetItemText(row, column);
    return texts;
}

}  // namespace

// Each test slot builds its own list, so no test depends on what another one left behind or on the
// order in which they run.
class ColorListCtrlTest : public QObject {
    Q_OBJECT
private slots:
    void insertColumnsAndRows();
    void insertItemNeedsAColumn();
    void setItemText_data();
    void setItemText();
    void cellColours();
    void headerTextColour_data();
    void headerTextColour();
    void emptyMessage_data();
    void emptyMessage();
    void emptyMessageOnlyWhileEmpty();
    void extendedStyles_data();
    void extendedStyles();
    void selectionStaysVisibleWithoutFocus();
    void deleteAllItems();
    void frozenDrawing();
    void cellInteraction_data();
    void cellInteraction();
    void editingWritesTheCell();
    void clickOnACell();
    void clickBelowTheRows();
    void columnClick();
    void arrowKeysReportEachRowReached();
    void mouseSelectionReportsBothRows();
    void insertingAboveTheSelectionKeepsItsReports();
    void homeAndEndSelectTheFirstAndTheLastRow_data();
    void homeAndEndSelectTheFirstAndTheLastRow();
    void keysThatOpenTheContextMenu_data();
    void keysThatOpenTheContextMenu();
};

void ColorListCtrlTest::insertColumnsAndRows()
{
    ListWindow w(0);
    // Index 7 is past the three existing columns, so the column is appended and gets index 3. The
    // insertion at 0 then shifts them all, leaving the widths 30, 60, 140, 140, 50.
    QCOMPARE(w.list->InsertColumn(7, "Last", 50), 3);
    QCOMPARE(w.list->InsertColumn(0, "First", 30), 0);
    QCOMPARE(w.list->GetColumnCount(), 5);
    auto* header = w.list->horizontalHeader();
    QCOMPARE(header->sectionSize(0), 30);
    QCOMPARE(header->sectionSize(1), 60);
    QCOMPARE(header->sectionSize(4), 50);
    QCOMPARE(w.list->model()->headerData(2, Qt::Horizontal).toString(), QString("Value"));

    // The index asked for is brought into range and the one really used is returned. With only "a"
    // present, 99 becomes 1; "b" at 1 then pushes "c" down, and -5 becomes 0.
    QCOMPARE(w.list->InsertItem(0, "a"), 0);
    QCOMPARE(w.list->InsertItem(99, "c"), 1);
    QCOMPARE(w.list->InsertItem(1, "b"), 1);
    QCOMPARE(w.list->InsertItem(-5, "first"), 0);
    QCOMPARE(ColumnTexts(*w.list, 0), (QStringList{"first", "a", "b", "c"}));
    // InsertItem sets column 0 only; the other cells of a new row read as empty strings.
    QCOMPARE(ColumnTexts(*w.list, 1), (QStringList{"", "", "", ""}));

    // A column inserted between filled ones moves their cells along.
    QVERIFY(w.list->SetItemText(1, 1, "a1"));
    QCOMPARE(w.list->InsertColumn(1, "New", 40), 1);
    QCOMPARE(w.list->GetItemText(1, 2), QString("a1"));
    QCOMPARE(w.list->GetItemText(1, 1), QString());
    QCOMPARE(w.list->GetItemText(1, 0), QString("a"));
}

// A list without columns refuses a row: InsertItem returns -1 and the count stays at 0, so callers
// must add their columns first.
void ColorListCtrlTest::insertItemNeedsAColumn()
{
    CColorListCtrl list;
    QCOMPARE(list.InsertItem(0, "a"), -1);
    QCOMPARE(list.GetItemCount(), 0);
}

void ColorListCtrlTest::setItemText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("result");
    // ListWindow's default is four rows and three columns, so (3, 2) is the last cell, and row 4
    // and column 3 are the first ones out of range.
    QTest::newRow("first cell") << 0 << 0 << true;
    QTest::newRow("last cell") << 3 << 2 << true;
    QTest::newRow("row -1") << -1 << 0 << false;
    QTest::newRow("row past the end") << 4 << 0 << false;
    QTest::newRow("column -1") << 0 << -1 << false;
    QTest::newRow("column past the end") << 0 << 3 << false;
    QTest::newRow("both out") << 10 << 10 << false;
}

void ColorListCtrlTest::setItemText()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, result);
    ListWindow w;
    // A copy of all three columns from before the call. Comparing every cell afterwards shows that
    // a refused call changed nothing and an accepted one changed a single cell.
    QList<QStringList> before;
    for (int c = 0; c < 3; ++c) before << ColumnTexts(*w.list, c);
    QCOMPARE(w.list->SetItemText(row, column, "new"), result);
    for (int c = 0; c < 3; ++c) {
        QStringList expected = before[c];
        // The result is tested first because a refused row such as -1 or 10 must not be used as an
        // index into expected.
        if (result && c == column) expected[row] = "new";
        QCOMPARE(ColumnTexts(*w.list, c), expected);
    }
    QCOMPARE(w.list->GetItemCount(), 4);
    // Reading a cell that does not exist gives an empty string, so the same row and column can be
    // passed for the refused cases.
    QCOMPARE(w.list->GetItemText(row, column), result ? QString("new") : QString());
}

void ColorListCtrlTest::cellColours()
{
    ListWindow w;
    const QColor text(200, 0, 0);
    const QColor background(250, 250, 120);
    // Wide letters leave plenty of solid pixels in the text colour for the search below.
    QVERIFY(w.list->SetItemText(1, 1, "WWWW"));
    QVERIFY(w.list->SetItemColors(1, 1, text, background));
    // An empty text leaves nothing but background in this cell, so its colour can be checked
    // across the whole area.
    QVERIFY(w.list->SetItemText(2, 1, ""));
    QVERIFY(w.list->SetItemColors(2, 1, text, background));
    QVERIFY(!w.list->SetItemColors(4, 1, text, background));
    QVERIFY(!w.list->SetItemColors(1, 3, text, background));

    QImage image = w.viewportImage();
    // Two pixels are cut off on each side to keep the cell's borders out. The box of matching
    // pixels must then reach all four sides of what is left.
    const QRect empty = w.cell(2, 1).adjusted(2, 2, -2, -2);
    QCOMPARE(PixelsNear(image, background, empty), empty);
    QVERIFY(!PixelsNear(image, text, w.cell(1, 1)).isEmpty());
    // The neighbours keep the list's colours.
    QVERIFY(PixelsNear(image, background, w.cell(1, 2)).isEmpty());
    QVERIFY(PixelsNear(image, text, w.cell(1, 2)).isEmpty());

    // Invalid colours give the defaults back.
    QVERIFY(w.list->SetItemColors(2, 1, QColor(), QColor()));
    // The first image still shows the old colours, so the viewport has to be grabbed again after
    // the change.
    image = w.viewportImage();
    QVERIFY(PixelsNear(image, background, w.cell(2, 1)).isEmpty());
}

// Column -1 sets the colour for all columns, and an index with no column colours none. There are
// four flags for three columns because the test adds a fourth column before it looks.
void ColorListCtrlTest::headerTextColour_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<bool>>("blue");
    QTest::newRow("all columns") << -1 << QList<bool>{true, true, true, true};
    QTest::newRow("column 1") << 1 << QList<bool>{false, true, false, false};
    QTest::newRow("no such column") << 5 << QList<bool>{false, false, false, false};
}

void ColorListCtrlTest::headerTextColour()
{
    QFETCH(int, column);
    QFETCH(QList<bool>, blue);
    ListWindow w;
    w.list->SetHeaderTextColor(column, QColor(0, 20, 250));
    // A column inserted afterwards follows a colour set for all.
    w.list->InsertColumn(3, "Late", 60, Qt::AlignHCenter);
    QHeaderView* header = w.list->horizontalHeader();
    const QImage image = header->grab().toImage();
    for (int section = 0; section < 4; ++section) {
        // One pixel is left out on either side so that the lines between sections are not
        // searched.
        const QRect area(header->sectionViewportPosition(section) + 1, 0, header->sectionSize(section) - 2,
                         header->height());
        // Only the presence of blue pixels is compared, since their number depends on the font.
        QCOMPARE(BluishPixels(image, area) > 0, blue[section]);
    }
}

void ColorListCtrlTest::emptyMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("start message") << "Press Calculate to fill list" << QColor(0, 220, 120) << 420 << false;
    QTest::newRow("calculating") << "Calculating....   Please wait." << QColor(220, 70, 0) << 420 << false;
    // At 110 pixels the message does not fit on one line, while at 420 it does.
    QTest::newRow("narrow list wraps") << "Press Calculate to fill list" << QColor(0, 220, 120) << 110 << true;
    // An empty text selects the default message, which is drawn in the palette's text colour; the
    // colour passed along with it is then not used.
    QTest::newRow("empty text: default in text colour") << "" << QColor(0, 220, 120) << 420 << false;
}

void ColorListCtrlTest::emptyMessage()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(int, width);
    QFETCH(bool, wrapped);
    ListWindow w(0, width);
    w.list->SetEmptyMessage(text, colour);
    const QImage image = w.viewportImage();
    // The colour to search for follows the same rule as the drawing: the given one for a given
    // text, the palette's for the default message.
    const QColor drawn = text.isEmpty() ? w.list->palette().color(QPalette::Text) : colour;
    const QRect message = PixelsNear(image, drawn);
    QVERIFY(!message.isEmpty());
    if (text.isEmpty()) QVERIFY(PixelsNear(image, colour).isEmpty());

    const QFontMetrics metrics(w.list->font());
    // Its line starts 10 pixels below the header (the viewport's top); the glyphs a little lower.
    QVERIFY2(message.top() >= 10 && message.top() <= 10 + metrics.height() / 2,
             qPrintable(QString::number(message.top())));
    const int centre = image.width() / 2;
    // Compares the middle of the message with the middle of the viewport. In an image 420 wide, a
    // box from 110 to 312 has its middle at 211, one pixel from the centre at 210.
    QVERIFY2(std::abs((message.left() + message.right()) / 2 - centre) <= 3,
             qPrintable(QString("%1..%2 in %3").arg(message.left()).arg(message.right()).arg(image.width())));
    // More than one and a half line heights means at least two lines. With a line height of 16 the
    // limit is 24, which the glyphs of a single line stay below.
    QCOMPARE(message.height() > metrics.height() * 3 / 2, wrapped);
    const QString shown = text.isEmpty() ? CColorListCtrl::DefaultEmptyMessage() : text;
    // The painted glyphs do not fill the text's advance width exactly, so a difference of one
    // average character is accepted. A wrapped message has no single line to measure.
    if (!wrapped) QVERIFY(std::abs(message.width() - metrics.horizontalAdvance(shown)) <= metrics.averageCharWidth());
}

void ColorListCtrlTest::emptyMessageOnlyWhileEmpty()
{
    const QColor green(0, 220, 120);
    // The message is set while rows are present and must stay hidden. It has to be remembered,
    // because it shows once the rows are deleted and goes away again with the first new row.
    ListWindow w;
    w.list->SetEmptyMessage("Press Calculate to fill list", green);
    QVERIFY(PixelsNear(w.viewportImage(), green).isEmpty());
    w.list->DeleteAllItems();
    QVERIFY(!PixelsNear(w.viewportImage(), green).isEmpty());
    w.list->InsertItem(0, "row");
    QVERIFY(PixelsNear(w.viewportImage(), green).isEmpty());
}

void ColorListCtrlTest::extendedStyles_data()
{
    QTest::addColumn<ListExtendedStyles>("styles");
    QTest::addColumn<bool>("gridLines");
    QTest::addColumn<bool>("wholeRowHighlighted");
    QTest::newRow("none") << ListExtendedStyles() << false << false;
    QTest::newRow("grid lines") << ListExtendedStyles(ListExtendedStyle::kGridLines) << true << false;
    QTest::newRow("full row") << ListExtendedStyles(ListExtendedStyle::kFullRowSelect) << false << true;
    // The brackets are needed: << binds more tightly than |, so without them only the first flag
    // would go into the table.
    QTest::newRow("both") << (ListExtendedStyle::kGridLines | ListExtendedStyle::kFullRowSelect) << true << true;
}

void ColorListCtrlTest::extendedStyles()
{
    QFETCH(ListExtendedStyles, styles);
    QFETCH(bool, gridLines);
    QFETCH(bool, wholeRowHighlighted);
    ListWindow w;
    // The extra bit is one the list does not keep. GetExtendedStyle must return the styles of the
    // table row alone, even though more was passed in.
    w.list->SetExtendedStyle(styles | ListExtendedStyle(0x10000));
    QCOMPARE(w.list->GetExtendedStyle(), styles);
    // Clears the cell whose centre pixel is read below, so that the pixel shows the background and
    // not part of a letter.
    w.list->SetItemText(1, 2, "");
    w.clickCell(1, 0);
    const QImage image = w.viewportImage();
    const QColor highlight = w.list->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = w.list->palette().color(QPalette::Base);
    // Three pixels in from the corner lies clear of both the cell's edge and its centred text.
    QCOMPARE(image.pixelColor(w.cell(1, 0).topLeft() + QPoint(3, 3)), highlight);
    // The click was in column 0. Column 2 of the same row is highlighted only with full-row
    // selection; otherwise it keeps the base colour.
    QCOMPARE(image.pixelColor(w.cell(1, 2).center()), wholeRowHighlighted ? highlight : base);
    // Between two unselected cells, a grid line or the base colour.
    const QPoint boundary(w.cell(3, 1).left() - 1, w.cell(3, 1).center().y());
    // The pixel just left of column 1 is where a vertical grid line runs. Row 3 is used because
    // the selection is in row 1, whose highlight would also differ from the base colour.
    QCOMPARE(image.pixelColor(boundary) != base, gridLines);
}

// Clicks a row, makes another window active, and expects the selection in the palette's active
// highlight colour still, not in the one for inactive windows.
void ColorListCtrlTest::selectionStaysVisibleWithoutFocus()
{
    ListWindow w;
    w.list->SetExtendedStyle(ListExtendedStyle::kFullRowSelect);
    w.clickCell(2, 1);
    const QColor highlight = w.list->palette().color(QPalette::Active, QPalette::Highlight);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // Without this wait the image could be taken while the list's window is still active, and the
    // check would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QVERIFY(!w.list->isActiveWindow());
    QCOMPARE(w.viewportImage().pixelColor(w.cell(2, 2).topLeft() + QPoint(3, 3)), highlight);
}

void ColorListCtrlTest::deleteAllItems()
{
    ListWindow w;
    // A width that no column was created with, so a header that had been rebuilt by the deletion
    // would show up as 140.
    w.list->horizontalHeader()->resizeSection(1, 77);
    w.clickCell(1, 1);
    // Drops the entries of the click, so that anything logged from here on comes from the
    // deletion.
    w.log->clear();
    w.list->DeleteAllItems();
    QCOMPARE(w.list->GetItemCount(), 0);
    QCOMPARE(w.list->GetSelectedCount(), 0);
    QCOMPARE(w.list->GetSelectedItem(), -1);
    QCOMPARE(w.list->GetColumnCount(), 3);
    QCOMPARE(w.list->horizontalHeader()->sectionSize(1), 77);
    // Deleting the rows reports nothing, not even that the selected row lost its states. Code that
    // follows the selection through notifications must handle DeleteAllItems itself.
    QCOMPARE(w.log->entries.size(), 0u);
    // A new first row starts without the old selection's states.
    w.list->InsertItem(0, "again");
    // The old state in this report must be 0. Anything else would mean that the list still held
    // states from before the deletion.
    w.clickCell(0, 0);
    QCOMPARE(w.itemChanges().last(), QString("0:0>SF"));
}

void ColorListCtrlTest::frozenDrawing()
{
    ListWindow w(0);
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) ++paints;
            // Returning false lets the event go on to the viewport, so counting does not alter the
            // painting.
            return false;
        }
    } counter;
    // Paint events of a scroll area's contents go to the viewport, so that is where they are
    // counted.
    w.list->viewport()->installEventFilter(&counter);
    w.list->SetRedraw(false);
    for (int row = 0; row < 50; ++row) {
        w.list->InsertItem(row, QString::number(row));
        w.list->SetItemText(row, 1, "text");
        w.list->SetItemColors(row, 0, Qt::black, QColor(250, 250, 250));
    }
    // Lets any pending repaint arrive before the count is checked; otherwise the zero could simply
    // mean that nothing had been delivered yet.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    w.list->SetRedraw(true);
    QTRY_VERIFY(counter.paints >= 1);
    // The 150 calls in the loop must end in one or two paints, not one for each change.
    QVERIFY(counter.paints <= 2);
}

void ColorListCtrlTest::cellInteraction_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QList<bool>>("editable");  // cells (0, 1), (2, 2), new row's (4, 0)
    QTest::newRow("default") << 0 << 0 << true << true << QList<bool>{true, true, true};
    // Row -1 addresses the whole list, including rows inserted later, so the new row is not
    // editable either.
    QTest::newRow("whole list off") << -1 << 0 << false << true << QList<bool>{false, false, false};
    QTest::newRow("one cell off") << 0 << 1 << false << true << QList<bool>{false, true, true};
    // Row 4 does not exist yet when the setting is made, so the call is refused. The row later
    // inserted there is editable like any other.
    QTest::newRow("no such cell") << 4 << 0 << false << false << QList<bool>{true, true, true};
}

void ColorListCtrlTest::cellInteraction()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, enabled);
    QFETCH(bool, result);
    QFETCH(QList<bool>, editable);
    ListWindow w;
    QCOMPARE(w.list->SetCellInteraction(row, column, enabled), result);
    // Inserted after the setting, to see what a later row takes over from it.
    w.list->InsertItem(4, "new");
    // Each point holds a cell, with the row in x and the column in y.
    const QList<QPoint> cells{{0, 1}, {2, 2}, {4, 0}};
    for (int i = 0; i < cells.size(); ++i) {
        const QPoint point = w.cell(cells[i].x(), cells[i].y()).center();
        QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(w.list->viewport(), Qt::LeftButton, {}, point);
        QVERIFY2(EditorOpen(*w.list) == editable[i], qPrintable(QString("cell %1").arg(i)));
        // The key goes to whatever has the focus: the editor if one opened, otherwise the widget
        // that was clicked. Either way the next round starts without an open editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!EditorOpen(*w.list));
        // The click selects the row whatever the cell allows.
        QCOMPARE(w.list->GetSelectedItem(), cells[i].x());
    }
}

void ColorListCtrlTest::editingWritesTheCell()
{
    ListWindow w;
    w.clickCell(1, 2);
    QTest::keyClick(w.list, Qt::Key_F2);
    QVERIFY(EditorOpen(*w.list));
    QWidget* editor = QApplication::focusWidget();
    // Selects the old text "r1c2" first, so that typing replaces it and is not added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "4k7");
    QTest::keyClick(editor, Qt::Key_Return);
    // Polled for, because the edited text may reach the cell only once the event loop runs.
    QTRY_COMPARE(w.list->GetItemText(1, 2), QString("4k7"));
}

void ColorListCtrlTest::clickOnACell()
{
    ListWindow w;
    w.clickCell(1, 2);
    const auto& entries = w.log->entries;
    QVERIFY(!entries.empty());
    // The click must be the last entry, after the item change. A handler of the click can
    // therefore rely on the selection being up to date.
    const ControlNotification& click = entries.back();
    QCOMPARE(click.code, NotificationCode::kListClick);
    QCOMPARE(click.item, 1);
    QCOMPARE(click.subItem, 2);
    QCOMPARE(w.log->count(NotificationCode::kListClick), 1);
    QCOMPARE(w.itemChanges().last(), QString("1:0>SF"));
    QCOMPARE(w.list->GetSelectedItem(), 1);
    QCOMPARE(w.list->GetSelectedCount(), 1);
}

void ColorListCtrlTest::clickBelowTheRows()
{
    ListWindow w(2);
    // Row 1 is the last row, so 30 pixels under it lies in the free part of the viewport, still
    // within column 1.
    const QPoint below(w.cell(1, 1).center().x(), w.cell(1, 1).bottom() + 30);
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(w.log->count(NotificationCode::kListClick), 0);
}

void ColorListCtrlTest::columnClick()
{
    ListWindow w;
    QHeaderView* header = w.list->horizontalHeader();
    for (int column : {2, 0}) {
        w.log->clear();
        // The middle of the section is well away from its borders, where a press would start
        // resizing the column.
        const QPoint point(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                           header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
        // The whole list of codes is compared, so a column click must send this one notification
        // and no item change beside it. It belongs to no row, hence item -1.
        QCOMPARE(w.log->codes(), QList<int>{NotificationCode::kListColumnClick});
        QCOMPARE(w.log->entries.front().subItem, column);
        QCOMPARE(w.log->entries.front().item, -1);
    }
    // The rows stay as they were: a column click sorts nothing.
    QCOMPARE(ColumnTexts(*w.list, 0), (QStringList{"r0c0", "r1c0", "r2c0", "r3c0"}));
}

void ColorListCtrlTest::arrowKeysReportEachRowReached()
{
    ListWindow w;
    w.clickCell(0, 1);
    w.log->clear();
    QTest::keyClick(w.list, Qt::Key_Down);
    QTest::keyClick(w.list, Qt::Key_Down);
    QTest::keyClick(w.list, Qt::Key_Up);
    // Each key gives a pair, the row that is left before the row that is reached. The path 0, 1,
    // 2, 1 takes three keys and makes six entries.
    QCOMPARE(w.itemChanges(), (QStringList{"0:SF>0", "1:0>SF", "1:SF>0", "2:0>SF", "2:SF>0", "1:0>SF"}));
    // Left and right move within the row and change nothing a list reports.
    w.log->clear();
    QTest::keyClick(w.list, Qt::Key_Right);
    QCOMPARE(w.itemChanges(), QStringList{});
    QCOMPARE(w.list->GetSelectedItem(), 1);
}

void ColorListCtrlTest::mouseSelectionReportsBothRows()
{
    ListWindow w;
    w.clickCell(0, 0);
    w.log->clear();
    w.clickCell(3, 1);
    // The old row's loss comes before the new row's gain, in the same order as with the keys.
    QCOMPARE(w.itemChanges(), (QStringList{"0:SF>0", "3:0>SF"}));
    QCOMPARE(w.list->GetSelectedItem(), 3);
    // Ctrl+click on the selected row takes the selection away and leaves the focus.
    w.log->clear();
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, Qt::ControlModifier, w.cell(3, 1).center());
    QCOMPARE(w.itemChanges(), (QStringList{"3:SF>F"}));
    QCOMPARE(w.list->GetSelectedCount(), 0);
}

void ColorListCtrlTest::insertingAboveTheSelectionKeepsItsReports()
{
    ListWindow w;
    w.clickCell(1, 0);
    w.list->InsertItem(0, "above");
    QCOMPARE(w.list->GetSelectedItem(), 2);
    w.log->clear();
    // The selected row moved from 1 to 2 when a row was inserted above it. The report for leaving
    // it must carry the new index 2, not the one it was clicked at.
    QTest::keyClick(w.list, Qt::Key_Down);
    QCOMPARE(w.itemChanges(), (QStringList{"2:SF>0", "3:0>SF"}));
}

// Keys and modifiers travel as plain integers and are turned back into Qt types in the test. Where
// the key leads to the row already selected, the expected list of changes is empty.
void ColorListCtrlTest::homeAndEndSelectTheFirstAndTheLastRow_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("Home") << 2 << int(Qt::Key_Home) << int(Qt::NoModifier) << QStringList{"2:SF>0", "0:0>SF"};
    QTest::newRow("End") << 1 << int(Qt::Key_End) << int(Qt::NoModifier) << QStringList{"1:SF>0", "3:0>SF"};
    QTest::newRow("Ctrl+End") << 0 << int(Qt::Key_End) << int(Qt::ControlModifier) << QStringList{"0:SF>0", "3:0>SF"};
    QTest::newRow("Home on the first row") << 0 << int(Qt::Key_Home) << int(Qt::NoModifier) << QStringList{};
    QTest::newRow("End on the last row") << 3 << int(Qt::Key_End) << int(Qt::NoModifier) << QStringList{};
}

void ColorListCtrlTest::homeAndEndSelectTheFirstAndTheLastRow()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, changes);
    ListWindow w;
    // Starts in column 1 because a plain QTableView moves along the row on Home and End without
    // Ctrl. This list must go to the first or last row instead.
    w.clickCell(from, 1);
    w.log->clear();
    QTest::keyClick(w.list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.itemChanges(), changes);
    const int last = w.list->GetItemCount() - 1;
    QCOMPARE(w.list->GetSelectedItem(), key == Qt::Key_Home ? 0 : last);
}

void ColorListCtrlTest::keysThatOpenTheContextMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("requests");
    // Shift must be the only modifier: F10 without it, or with Ctrl added, asks for no menu.
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 1;
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << 0;
    QTest::newRow("Ctrl+Shift+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
}

void ColorListCtrlTest::keysThatOpenTheContextMenu()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, requests);
    ListWindow w;
    // With this policy the widget emits customContextMenuRequested instead of handling the request
    // itself, which lets the test count requests and see their positions.
    w.list->setContextMenuPolicy(Qt::CustomContextMenu);
    QList<QPoint> asked;
    connect(w.list, &QWidget::customContextMenuRequested, [&](const QPoint& position) { asked << position; });
    w.window.activateWindow();
    // A key sent to a window is passed on to its focus widget, so the window has to be active and
    // the list focused before the key is pressed.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.clickCell(2, 1);
    QVERIFY(w.list->hasFocus());
    // Through the window, as the window system delivers keys.
    QTest::keyClick(w.window.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(asked.size(), requests);
    // At the selected row, in the viewport's coordinates, as a right click there asks.
    if (requests > 0) QVERIFY(w.cell(2, 1).contains(asked.first()));
}

ZORVIK_TEST_CLASS(ColorListCtrlTest)
#include "ColorListCtrlTest.moc"
