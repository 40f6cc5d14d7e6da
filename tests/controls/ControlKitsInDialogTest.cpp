/*
 * Puts a picture button, a colour list and a checkable tree combo into a dialog built from a
 * template, and checks that they work there as its controls. Each bound template row names the
 * KitsUi member that receives its control, and the tests reach the controls through Controls() or
 * by id. Positions are compared with the template's rectangles, and clicks and keys with the
 * signals that come out.
 */
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "controls/CColorListCtrl.h"
#include "controls/CPictureButton.h"
#include "controls/CheckTreeCombo.h"
#include "platform/Dialog.h"
#include "tests/controls/NotificationLog.h"
#include "tests/platform/ControlById.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {

constexpr int kEdit = 1000;
constexpr int kTree = 1001;
constexpr int kButton = 1026;
constexpr int kList = 1017;
constexpr int kOk = 1;

// The dialog fills these pointers through the Bind entries of the template. The bound controls are
// the dialog's children, so the pointers must not be used after it is gone.
struct KitsUi {
    QLineEdit* edit;
    CheckTreeCombo* tree;
    CPictureButton* button;
    CColorListCtrl* list;
    QPushButton* ok;
};

// Hands out one shared template, built on the first call. Being static, it outlives every
// KitsDialog that was constructed from it.
const DialogTemplate<KitsUi>& KitsTemplate()
{
    static const DialogTemplate<KitsUi> kits{
        200,
        "Kits",
        QSize(300, 200),
        8,
        DialogStyle::kCaption,
        {
            {kEdit, ControlKind::Edit, "", QRect(10, 10, 60, 14), ControlStyle::kNone, Bind<&KitsUi::edit>()},
            {kTree, ControlKind::ComboBox, "", QRect(10, 30, 71, 120), ControlStyle::kNone, Bind<&KitsUi::tree>()},
            {kButton, ControlKind::Custom, "", QRect(100, 10, 60, 33), ControlStyle::kGroupStart,
             Bind<&KitsUi::button>()},
            {kList, ControlKind::Custom, "", QRect(100, 60, 190, 100), ControlStyle::kNone, Bind<&KitsUi::list>()},
            {kOk, ControlKind::PushButton, "OK", QRect(240, 170, 50, 14), ControlStyle::kNone, Bind<&KitsUi::ok>()},
            {-1, ControlKind::Static, "Label", QRect(10, 170, 50, 8)},
        }};
    return kits;
}

class KitsDialog : public TemplateDialog<KitsUi> {
public:
    KitsDialog()
        : TemplateDialog(KitsTemplate())
    {
    }
};

}  // namespace

class ControlKitsInDialogTest : public QObject {
    Q_OBJECT
private slots:
    void templateBuildsTheBoundKits();
    void pictureButtonClickSignalsTheNewState();
    void listSignalsReachTheDialog();
    void treeComboTakesItsTemplatePlace();
    void controlByIdFindsOnlyBoundRows();
};

void ControlKitsInDialogTest::templateBuildsTheBoundKits()
{
    KitsDialog dialog;
    QVERIFY(qobject_cast<CPictureButton*>(dialog.Controls().button));
    QVERIFY(qobject_cast<CColorListCtrl*>(dialog.Controls().list));
    QVERIFY(qobject_cast<CheckTreeCombo*>(dialog.Controls().tree));
    for (const ControlRow<KitsUi>& row : KitsTemplate().controls) {
        // The label has the id -1 and no bound member, so there is nothing to look up for it.
        if (row.id == -1) continue;
        QWidget* control = ControlById(KitsTemplate(), dialog.Controls(), row.id);
        QVERIFY2(control, qPrintable(QString::number(row.id)));
        QCOMPARE(control->parentWidget(), &dialog);
        // Only the top left corner is compared, because the combo is lower than its template
        // rectangle, which includes the drop-down.
        QCOMPARE(control->pos(), dialog.TemplateRect(control).topLeft());
    }
}

void ControlKitsInDialogTest::pictureButtonClickSignalsTheNewState()
{
    KitsDialog dialog;
    QList<bool> statesSeen;
    CPictureButton* button = dialog.Controls().button;
    // Reads the state from inside the signal handler, which shows that the button has already
    // switched when clicked is emitted: true after the first click, false after the second.
    QObject::connect(button, &CPictureButton::clicked, &dialog, [&] { statesSeen << button->isChecked(); });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(statesSeen, (QList<bool>{true, false}));
}

void ControlKitsInDialogTest::listSignalsReachTheDialog()
{
    KitsDialog dialog;
    CColorListCtrl* list = dialog.Controls().list;
    // Attached before the list is filled, so the total of three entries below also shows that
    // inserting columns and rows reports nothing.
    NotificationLog log(*list);
    const std::vector<ControlNotification>& seen = log.entries;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    list->InsertColumn(0, "#", 40);
    list->InsertColumn(1, "Net", 80);
    list->InsertItem(0, "1");
    list->InsertItem(1, "2");

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 1)).center());
    QHeaderView* header = list->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, 5));

    // The cell click accounts for two entries, the item change followed by the click, and the
    // header click for the third.
    QCOMPARE(seen.size(), size_t(3));
    QCOMPARE(seen[0].code, NotificationCode::kListItemChanged);
    QCOMPARE(seen[0].item, 1);
    QCOMPARE(seen[0].newState, ItemState::kSelected | ItemState::kFocused);
    QCOMPARE(seen[1].code, NotificationCode::kListClick);
    QCOMPARE(seen[1].subItem, 1);
    QCOMPARE(seen[2].code, NotificationCode::kListColumnClick);
    QCOMPARE(seen[2].subItem, 1);
}

void ControlKitsInDialogTest::treeComboTakesItsTemplatePlace()
{
    KitsDialog dialog;
    CheckTreeCombo* combo = dialog.Controls().tree;
    NotificationLog log(*combo);
    // The closed box is as high as a drop-down list of the dialog; the template's height is
    // that of the dropped-down tree.
    const QComboBox plainComboBox;
    const QRect dropped = dialog.TemplateRect(combo);
    const QRect closed(dropped.topLeft(), QSize(dropped.width(), plainComboBox.sizeHint().height()));
    // Makes sure that the two heights are far apart; otherwise the geometry check below could pass
    // with the wrong one.
    QVERIFY(dropped.height() > closed.height() * 3);
    combo->EnableCheckBoxes();
    // Passes on the size of the dropped-down combo, closed box included. The closed geometry must
    // stay as it was.
    combo->SetDroppedDownSize(dropped.size());
    QCOMPARE(combo->parentWidget(), &dialog);
    QCOMPARE(combo->geometry(), closed);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Tab from the field before it reaches the combo, and from the combo the picture button.
    dialog.Controls().edit->setFocus();
    // The focus follows the order of the template rows: edit, tree, button.
    QTest::keyClick(dialog.Controls().edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), combo);
    QTest::keyClick(combo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.Controls().button);

    // The signals come in order; the drop-down has the template's size.
    CheckTreeCombo::Item value = combo->AddItem("1R/4R7");
    combo->SetCheck(value, CheckAction::Check);
    QTest::mouseClick(combo, Qt::LeftButton);
    QVERIFY(combo->IsDroppedDown());
    QList<int> codes = log.codes();
    // Keeps only the two codes whose order matters here, so other notifications of the combo do
    // not disturb the comparison.
    codes.removeIf(
        [](int code) { return code != CheckTreeCode::kCheckChanged && code != CheckTreeCode::kDropDownOpened; });
    QCOMPARE(codes, (QList<int>{CheckTreeCode::kCheckChanged, CheckTreeCode::kDropDownOpened}));
    const QWidget* dropDown = combo->DropDownTree()->window();
    // The template's height covers box and drop-down together. With 180 pixels in the template and
    // a closed box of 24, the drop-down gets 156.
    QCOMPARE(dropDown->size(), QSize(dropped.width(), dropped.height() - closed.height()));

    // Texts longer than the template allows widen the drop-down rather than hide.
    QTest::keyClick(combo->DropDownTree(), Qt::Key_Escape);
    // Added while the drop-down is closed, so the next opening has to allow for the longer text.
    combo->AddItem("100M - 1G Ohm, a header longer than the drop-down");
    combo->ShowDropDown();
    // The pointer was taken before the drop-down was closed, so this check relies on the same
    // window being used again when it reopens.
    QVERIFY(dropDown->width() > dropped.width());
    QVERIFY(!combo->DropDownTree()->horizontalScrollBar()->isVisible());
}

// The lookup gives a null pointer for an id that the template does not have, and also for -1,
// although the label row carries that id, because no member is bound to it.
void ControlKitsInDialogTest::controlByIdFindsOnlyBoundRows()
{
    KitsDialog dialog;
    QCOMPARE(ControlById(KitsTemplate(), dialog.Controls(), kTree), dialog.Controls().tree);
    QCOMPARE(ControlById(KitsTemplate(), dialog.Controls(), kOk), dialog.Controls().ok);
    QVERIFY(!ControlById(KitsTemplate(), dialog.Controls(), 4242));
    QVERIFY(!ControlById(KitsTemplate(), dialog.Controls(), -1));
}

ZORVIK_TEST_CLASS(ControlKitsInDialogTest)
#include "ControlKitsInDialogTest.moc"
