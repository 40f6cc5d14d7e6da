#pragma once

// What the tests of the stock lists in the main window share: a main dialog on a folder of its
// own, stock files to import, and a way to act on the dialogs the commands open.

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include "tests/app/MainDialogSupport.h"

namespace zorvik {

// A main dialog whose stock lists live in a temporary folder, shown as the program shows it.
struct StockListWindow {
    QTemporaryDir folder;
    std::unique_ptr<CZorvikDlg> dialog;

    StockListWindow() { Reopen(); }
    QString ListFolder() const { return folder.path() + QStringLiteral("/stock-lists"); }
    // A new dialog on the same folder, as at the next start of the program.
    void Reopen()
    {
        dialog.reset();
        dialog = std::make_unique<CZorvikDlg>(nullptr, ListFolder());
        dialog->show();
    }
    // Writes a file to import beside the lists' folder and returns its path.
    QString WriteFile(const QString& name, const QByteArray& text) const
    {
        const QString path = folder.path() + QLatin1Char('/') + name;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(text);
        return path;
    }
};

// The texts of a Series box's items, a separator as the empty text.
inline QStringList ItemsOf(const QComboBox& selector)
{
    QStringList items;
    for (int n = 0; n < selector.count(); ++n) items << selector.itemText(n);
    return items;
}

// Chooses the item with this text in the Series box of `position` from its opened list, as a
// person would; unlike the arrow keys on the closed box this passes over no other item, so no
// command runs on the way.
inline void ChooseItem(CZorvikDlg& dialog, size_t position, const QString& text)
{
    QComboBox* selector = dialog.Controls().series[position];
    selector->showPopup();
    QAbstractItemView* list = selector->view();
    list->setCurrentIndex(selector->model()->index(selector->findText(text, Qt::MatchExactly), 0));
    QTest::keyClick(list, Qt::Key_Return);
}

// Acts on the next modal window of type `Window` once it is up; `action` must close it. The
// commands open several windows one after the other, so each waits for its own.
template <class Window> void WhenShown(std::function<void(Window&)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        action(*window);
    });
    timer->start();
}

}  // namespace zorvik
