// Shows every control kit in one window and writes pictures of it for a person to look at:
//   control_snapshots <folder>
// writes kits.png (the window), tree-dropped.png (the screen with the value tree's drop-down
// open; meaningful on a real or virtual X screen), and one PNG per control.

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include "controls/CColorListCtrl.h"
#include "controls/CPictureButton.h"
#include "controls/CheckTreeCombo.h"
#include "tests/controls/SampleFills.h"

using namespace zorvik;

namespace {

// A magenta picture of two resistors in series, the way the dialog's bitmaps are drawn.
QPixmap SeriesPicture(qreal ratio)
{
    // The image is allocated in device pixels, so a ratio of 2 gives 150 x 64. The ratio is set
    // before the painter opens, which lets the drawing below keep to the same 75 x 32 logical
    // coordinates at either density.
    QImage image(QSize(75, 32) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    // Bitmaps have hard edges: a blended pixel would not be exactly the transparent colour.
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(2, 16), QPointF(12, 16));
    painter.drawRect(QRectF(12, 11, 20, 10));
    painter.drawLine(QPointF(32, 16), QPointF(43, 16));
    painter.drawRect(QRectF(43, 11, 20, 10));
    painter.drawLine(QPointF(63, 16), QPointF(73, 16));
    painter.drawText(QRectF(12, 0, 20, 11), Qt::AlignCenter, "R1");
    painter.drawText(QRectF(43, 0, 20, 11), Qt::AlignCenter, "R2");
    // The painter lets go of the image before it is turned into a pixmap, so the strokes are all
    // in it.
    painter.end();
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// Gives a list the seven result columns. Their widths add up to 540, which leaves 20 pixels to
// spare in the 560 pixel lists made below.
void SetUpResultColumns(CColorListCtrl& list)
{
    list.SetExtendedStyle(ListExtendedStyle::kFullRowSelect | ListExtendedStyle::kGridLines);
    const QStringList titles{"#", "Vaule", "Delta", "R1", "R2", "R3", "Net"};
    const QList<int> widths{34, 84, 84, 76, 76, 76, 110};
    // Titles and widths are matched by position, and the loop counts titles only. A new title
    // needs a width at the same place, or the index runs past the end of widths.
    for (int column = 0; column < titles.size(); ++column) {
        list.InsertColumn(column, titles[column], widths[column], Qt::AlignHCenter);
    }
    list.SetHeaderTextColor(-1, QColor(0, 20, 250));
}

// A failed write is only reported, so the remaining pictures are still written and the exit code
// stays 0.
void Save(const QPixmap& picture, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!picture.save(path)) qWarning("cannot write %s", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Without an argument the pictures go to the current directory. The folder is not created
    // here, so it has to exist already.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    QWidget window;
    window.setWindowTitle("Control kits");
    auto* grid = new QGridLayout(&window);

    auto* tree = new CheckTreeCombo;
    tree->EnableCheckBoxes();
    tree->setFixedWidth(110);
    FillSampleValueTree(*tree);
    QTreeWidget* items = tree->DropDownTree();
    // In the order of the fill, this is the fourth value of the second decade: index 24 + 3 = 27,
    // labelled 13R. With it and the third header unchecked, the tree no longer shows every item
    // checked. The current item set below is 16R.
    tree->SetCheck(items->topLevelItem(1)->child(3), CheckAction::Uncheck);
    tree->SetCheck(items->topLevelItem(2), CheckAction::Uncheck);
    items->topLevelItem(1)->setExpanded(true);
    items->setCurrentItem(items->topLevelItem(1)->child(5));

    auto* unchecked = new CPictureButton;
    unchecked->SetBitmaps(SeriesPicture(1));
    unchecked->setFixedSize(90, 50);
    auto* checked = new CPictureButton;
    // The same 75 x 32 logical picture at twice the pixel density, so the two buttons can be
    // compared for size and sharpness.
    checked->SetBitmaps(SeriesPicture(2));
    checked->setFixedSize(90, 50);
    checked->setChecked(true);

    auto* filled = new CColorListCtrl;
    filled->setFixedSize(560, 180);
    SetUpResultColumns(*filled);
    FillSampleResultList(*filled);
    // A cell outside the first column, holding 4K7, gets colours of its own, so it can be told
    // apart from the colours the fill sets.
    filled->SetItemColors(2, 3, QColor(255, 255, 255), QColor(200, 40, 40));
    filled->selectRow(1);

    auto* waiting = new CColorListCtrl;
    waiting->setFixedSize(560, 90);
    SetUpResultColumns(*waiting);
    // No row is inserted in this list or the next one, because their pictures are meant to show
    // the message of an empty list.
    waiting->SetEmptyMessage("Calculating....   Please wait.", QColor(220, 70, 0));

    auto* starting = new CColorListCtrl;
    // Much narrower than the other lists, so that the longer message has to wrap.
    starting->setFixedSize(150, 90);
    starting->InsertColumn(0, "#", 60, Qt::AlignHCenter);
    starting->InsertColumn(1, "Net", 70, Qt::AlignHCenter);
    starting->SetEmptyMessage("Press Calculate to fill list", QColor(0, 220, 120));

    grid->addWidget(new QLabel("Values"), 0, 0);
    grid->addWidget(tree, 1, 0, Qt::AlignTop);
    grid->addWidget(unchecked, 1, 1, Qt::AlignTop);
    grid->addWidget(checked, 1, 2, Qt::AlignTop);
    grid->addWidget(starting, 1, 3, Qt::AlignTop);
    grid->addWidget(filled, 2, 0, 1, 4);
    grid->addWidget(waiting, 3, 0, 1, 4);
    window.move(20, 20);
    window.show();
    // Nothing has been saved yet at this point, so exit code 1 means that no picture was written.
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    checked->setFocus();
    // Runs the event loop for a while, so that the focus change and pending repaints are done
    // before the pictures are taken.
    QTest::qWait(200);

    Save(window.grab(), folder, "kits.png");
    Save(tree->grab(), folder, "tree-closed.png");
    Save(unchecked->grab(), folder, "button-unchecked.png");
    Save(checked->grab(), folder, "button-checked-focused.png");
    Save(filled->grab(), folder, "list-filled.png");
    Save(waiting->grab(), folder, "list-empty-calculating.png");
    Save(starting->grab(), folder, "list-empty-wrapped.png");

    // Opened only after the other pictures are taken, so that they show the tree closed. The
    // drop-down has a window of its own, which is why it is grabbed through items->window().
    tree->ShowDropDown();
    QTest::qWait(300);
    Save(items->window()->grab(), folder, "tree-drop-down.png");
    // Window 0 stands for the whole screen. Grabbing the main window would render only that
    // window's own widgets and leave the drop-down out.
    Save(window.screen()->grabWindow(0), folder, "tree-dropped.png");
    return 0;
}
