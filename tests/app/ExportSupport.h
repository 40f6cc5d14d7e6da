#pragma once

// What the tests of saving and copying a results list share: choosing from the list's context
// menu, a file dialog answered on the way, and zorvik-calc's own output to compare with.
// The test program that includes this defines ZORVIK_CALC_BINARY as the path of the built zorvik-calc.

#include <QApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "controls/CColorListCtrl.h"

namespace zorvik {

// While it lives, types `fileName` into the first file dialog that opens and accepts it; with an
// empty `fileName` it cancels the dialog. Any file dialog after it is cancelled: a save that fails
// opens the dialog again.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(const QString& fileName)
    {
        QObject::connect(&look_, &QTimer::timeout, [this, fileName] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!files || files == answered_) return;
            const bool first = !answeredOne_;
            answered_ = files;
            answeredOne_ = true;
            if (fileName.isEmpty() || !first) {
                QTimer::singleShot(0, files, [files] { files->reject(); });
                return;
            }
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            QTimer::singleShot(0, name, [name, fileName] {
                QTest::keyClicks(name, fileName);
                QTest::keyClick(name, Qt::Key_Return);
            });
        });
        look_.start(5);
    }

private:
    QTimer look_;
    QPointer<QFileDialog> answered_;  // null again once that dialog is gone, as another may take its place
    bool answeredOne_ = false;
};

// Opens the list's context menu with a right click on row `row` and chooses `entry`; when the
// entry opens a file dialog, `fileName` is typed into it and accepted.
// `shortcut`, when given, receives the key the menu shows beside the entry.
inline void ChooseFromContextMenu(CColorListCtrl& list, int row, const QString& entry, const QString& fileName = {},
                                  QKeySequence* shortcut = nullptr)
{
    const QPoint inList = list.visualRect(list.model()->index(row, 1)).center();
    QMenu* menu = nullptr;
    const FileDialogAnswer answer(fileName);
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()); popup && popup != menu) {
            menu = popup;
            for (QAction* action : popup->actions())
                if (action->text() == entry) {
                    QVERIFY2(action->isEnabled(), qPrintable(entry));
                    if (shortcut && action->isShortcutVisibleInContextMenu()) *shortcut = action->shortcut();
                    // Later, not from inside this look: the entry may run a dialog of its own,
                    // and a timer does not fire again while its own handler runs.
                    const QPoint where = popup->actionGeometry(action).center();
                    QTimer::singleShot(0, popup,
                                       [popup, where] { QTest::mouseClick(popup, Qt::LeftButton, {}, where); });
                    return;
                }
            popup->close();
        }
    });
    look.start(5);
    QWindow* window = list.window()->windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {}, list.viewport()->mapTo(list.window(), inList));
    QTRY_VERIFY(menu != nullptr);
    QTest::qWait(50);
}

// What zorvik-calc prints with `arguments`; empty when it did not finish.
inline QByteArray CalculatorCsv(const QStringList& arguments)
{
    QProcess calculator;
    calculator.start(QStringLiteral(ZORVIK_CALC_BINARY), arguments);
    if (!calculator.waitForFinished(30000)) return {};
    return calculator.readAllStandardOutput();
}

}  // namespace zorvik
