// Saves a picture of each of the program's windows as it first shows, to compare how they look
// before and after a change (scripts/compare-window-shots):
//
//   xvfb-run -a -s "-screen 0 1600x1200x24" env QT_SCALE_FACTOR=2 zorvik-window-shots FOLDER
//
// writes main.png, about.png, keypad.png, progress.png, dividers.png, four.png and board.png (a
// small parts list consolidated) into FOLDER. The pictures hold nothing that changes from run to
// run: no settings are read or written, the caret does not blink and the pointer stays off the
// windows, so no control shows hover.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "app/board/BoardDialog.h"
#include "app/dialogs/AboutDlg.h"
#include "app/dialogs/KbdDilaog.h"
#include "app/dialogs/SplashDlg.h"
#include "app/divider/DividerDialog.h"
#include "app/four/FourResistorDialog.h"
#include "app/mainwindow/CZorvikApp.h"
#include "app/mainwindow/CZorvikDlg.h"
#include "app/shared/ToolWindowContext.h"
#include "app/stock/StockListStore.h"

using namespace zorvik;

namespace {

// Shows `window` active, as a person opening it sees it, and saves it as FOLDER/NAME.png; false
// when the picture could not be saved.
bool SaveShot(QWidget& window, const QDir& folder, const char* name)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "zorvik-window-shots: %s did not become active\n", name);
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    const QPixmap shot = window.grab();
    if (!shot.save(path)) {
        std::fprintf(stderr, "zorvik-window-shots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), shot.width(), shot.height());
    return true;
}

// A parts list with rows a consolidation merges, a tolerance column and a row set apart.
const QByteArray kBoardShotParts = "Reference,Value,Tolerance\n"
                                   "\"R1,R2\",10k,1%\n"
                                   "R3,9k76,1%\n"
                                   "R4,4k7,5%\n"
                                   "R5,4k64,1%\n"
                                   "R6,1k,1%\n"
                                   "R7,0R,\n";

// The Board window with `kBoardShotParts` opened at an allowance of 3 %, swept and consolidated;
// false when a run did not end within a minute.
bool ConsolidateShotBoard(BoardDialog& board, const QTemporaryDir& files)
{
    const QString path = files.filePath(QStringLiteral("board.csv"));
    QFile parts(path);
    if (!parts.open(QIODevice::WriteOnly) || parts.write(kBoardShotParts) != kBoardShotParts.size()) return false;
    parts.close();
    board.DefaultAllowance().setText(QStringLiteral("3"));
    QSignalSpy swept(&board, &BoardDialog::sweepFinished);
    if (!board.OpenBoard(path)) return false;
    if (board.IsSweeping() && !swept.wait(60000)) return false;
    QSignalSpy consolidated(&board, &BoardDialog::consolidationFinished);
    board.ConsolidateButton().click();
    return consolidated.count() > 0 || consolidated.wait(60000);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvik-window-shots FOLDER\n");
        return 2;
    }
    // An empty configuration home besides: the stock lists are read from there.
    const QTemporaryDir configurationHome;
    qputenv("XDG_CONFIG_HOME", configurationHome.path().toLocal8Bit());
    qputenv("ZORVIK_NO_SETTINGS", "1");
    QApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "zorvik-window-shots: cannot make the folder %s\n", argv[1]);
        return 1;
    }
    QApplication::setCursorFlashTime(0);
    QCursor::setPos(0, 0);
    CZorvikApp::SetUpWindowServices();

    // The main window stays shown; the others open over it one at a time, as its children, and
    // close again once saved.
    CZorvikDlg mainWindow;
    bool saved = SaveShot(mainWindow, folder, "main");
    {
        CAboutDlg about(&mainWindow);
        about.SetVersionText(AboutVersionText(AboutOpener::AboutButton));
        saved = SaveShot(about, folder, "about") && saved;
    }
    {
        CKbdDilaog keypad(nullptr, &mainWindow);
        saved = SaveShot(keypad, folder, "keypad") && saved;
    }
    {
        CSplashDlg progress(&mainWindow);
        saved = SaveShot(progress, folder, "progress") && saved;
    }
    {
        StockListStore stockLists(StockListStore::DefaultDirectory());
        QString csvFolder;
        DividerDialog dividers(&mainWindow, ToolWindowContext{stockLists, csvFolder});
        saved = SaveShot(dividers, folder, "dividers") && saved;
    }
    {
        StockListStore stockLists(StockListStore::DefaultDirectory());
        QString csvFolder;
        FourResistorDialog four(&mainWindow, ToolWindowContext{stockLists, csvFolder});
        saved = SaveShot(four, folder, "four") && saved;
    }
    {
        StockListStore stockLists(StockListStore::DefaultDirectory());
        QString csvFolder;
        BoardDialog board(&mainWindow, ToolWindowContext{stockLists, csvFolder});
        const QTemporaryDir files;
        board.show();
        if (!ConsolidateShotBoard(board, files)) {
            std::fprintf(stderr, "zorvik-window-shots: the board did not consolidate\n");
            saved = false;
        }
        saved = SaveShot(board, folder, "board") && saved;
    }
    return saved ? 0 : 1;
}
