/*
 * Turns the signals of one control into a list of plain entries that a test can compare with the
 * sequence it expects. The constructor chosen by the control's type connects the signals, and the
 * connected lambdas append to entries in the order the signals arrive. Tests then read entries for
 * the details, or codes() and count() when only the kind of signal matters.
 */
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QObject>

#include <vector>

#include "controls/CColorListCtrl.h"
#include "controls/CheckTreeCombo.h"

namespace zorvik {

// The codes under which the log records each signal of the kits, so that a test compares one
// list of numbers for a sequence of signals.
namespace CheckTreeCode {
inline constexpr int kCurrentItemChanged = 1;
inline constexpr int kDoubleClick = 2;
inline constexpr int kDropDownDeactivated = 4;
inline constexpr int kDropDownOpened = 7;
inline constexpr int kAccepted = 9;
inline constexpr int kClosedWithoutAccepting = 10;
inline constexpr int kCheckChanged = 0x88F3;
}  // namespace CheckTreeCode

namespace NotificationCode {
// Zero is also the default code of ControlNotification, so an entry built without a code looks
// like a click.
inline constexpr int kClicked = 0;
inline constexpr int kListClick = -2;
inline constexpr int kListItemChanged = -101;
inline constexpr int kListColumnClick = -108;
}  // namespace NotificationCode

// One signal of a control, with the row, column and row states a list's signals carry.
struct ControlNotification {
    int code = 0;
    // Stays -1 where a signal names no row, as with a click on a column header.
    int item = -1;
    int subItem = -1;
    ItemStates newState = {};
    ItemStates oldState = {};
};

// Records what a control signals, in order. Destroying the log disconnects it.
class NotificationLog {
public:
    explicit NotificationLog(CheckTreeCombo& combo)
    {
        // Builds a slot for a given code. The slot takes no arguments, and Qt lets it connect to
        // signals that carry some, so whatever the combo's signals pass along is dropped and only
        // the code is kept.
        const auto record = [this](int code) { return [this, code] { entries.push_back({code}); }; };
        QObject::connect(&combo, &CheckTreeCombo::currentItemChanged, &context_,
                         record(CheckTreeCode::kCurrentItemChanged));
        QObject::connect(&combo, &CheckTreeCombo::doubleClicked, &context_, record(CheckTreeCode::kDoubleClick));
        QObject::connect(&combo, &CheckTreeCombo::dropDownDeactivated, &context_,
                         record(CheckTreeCode::kDropDownDeactivated));
        QObject::connect(&combo, &CheckTreeCombo::dropDownOpened, &context_, record(CheckTreeCode::kDropDownOpened));
        QObject::connect(&combo, &CheckTreeCombo::accepted, &context_, record(CheckTreeCode::kAccepted));
        QObject::connect(&combo, &CheckTreeCombo::closedWithoutAccepting, &context_,
                         record(CheckTreeCode::kClosedWithoutAccepting));
        QObject::connect(&combo, &CheckTreeCombo::checkChanged, &context_, record(CheckTreeCode::kCheckChanged));
    }

    explicit NotificationLog(CColorListCtrl& list)
    {
        QObject::connect(&list, &CColorListCtrl::cellClicked, &context_, [this](int row, int column) {
            entries.push_back({NotificationCode::kListClick, row, column});
        });
        // The column goes into subItem while item stays -1, so a header click cannot be mistaken
        // for a click on row 0.
        QObject::connect(&list, &CColorListCtrl::columnClicked, &context_, [this](int column) {
            entries.push_back({NotificationCode::kListColumnClick, -1, column});
        });
        QObject::connect(&list, &CColorListCtrl::itemChanged, &context_,
                         [this](int row, ItemStates newState, ItemStates oldState) {
                             // The signal concerns a whole row, so subItem is a fixed 0 here and
                             // does not tell which column was hit.
                             entries.push_back({NotificationCode::kListItemChanged, row, 0, newState, oldState});
                         });
    }

    explicit NotificationLog(QAbstractButton& button)
    {
        QObject::connect(&button, &QAbstractButton::clicked, &context_,
                         [this] { entries.push_back({NotificationCode::kClicked}); });
    }

    // Builds a new list on every call, so a result taken earlier does not grow with later signals.
    QList<int> codes() const
    {
        QList<int> result;
        for (const ControlNotification& entry : entries) result.append(entry.code);
        return result;
    }
    qsizetype count(int code) const { return codes().count(code); }
    void clear() { entries.clear(); }

    std::vector<ControlNotification> entries;

private:
    // Receiver of the connections. It is declared after entries and so destroyed before it, which
    // cuts the connections while the vector still exists. Being a QObject, it also keeps the log
    // from being copied, which matters because the lambdas hold this.
    QObject context_;
};

}  // namespace zorvik
