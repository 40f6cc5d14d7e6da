// The session the main window keeps between runs (CZorvikDlg::KeepSessionIn): written after each
// calculation and at the end, restored when the window first shows.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <optional>
#include <set>

#include "app/dialogs/MsgBox.h"
#include "app/divider/DividerDialog.h"
#include "app/mainwindow/CZorvikDlg.h"
#include "app/mainwindow/MainDialogControls.h"
#include "app/mainwindow/SeriesChoices.h"
#include "controls/CPictureButton.h"

namespace zorvik {

namespace {
const QString kRequiredKey = QStringLiteral("required");
const QString kNetTypesKey = QStringLiteral("netTypes");
const QString kSameAsR1Keys[2] = {QStringLiteral("sameAsR1ForR2"), QStringLiteral("sameAsR1ForR3")};
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximizedKey = QStringLiteral("window/maximized");
const QString kCsvFolderKey = QStringLiteral("csvFolder");
const QString kDividersGroup = QStringLiteral("Dividers");
// The Required field takes no more; a longer text is not one the user typed.
constexpr int kLongestRequiredText = 256;
// How much of the window's top edge must lie on a screen for the user to reach it.
constexpr int kReachableWidth = 100;
constexpr int kReachableHeight = 20;

QString PositionGroup(int position)
{
    return QStringLiteral("R%1/").arg(position + 1);
}

// A value as the session writes it: exact enough to find the same value again.
QString OhmsText(double ohms)
{
    // Values are matched as this text and not as doubles: with 12 significant digits, 4700 and a
    // 4700 that is a few bits off both give "4700".
    return QString::number(ohms, 'g', 12);
}

// "true" or "false" as written; anything else leaves `fallback`.
bool BoolAt(const QSettings& settings, const QString& key, bool fallback)
{
    const QString text = settings.value(key).toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return fallback;
}

// The series a Series box shows as `text`, if it is one.
std::optional<SeriesKind> OfferedSeries(const QString& text)
{
    for (SeriesKind series : kOfferedSeries)
        if (QString::number(static_cast<int>(series)) == text) return series;
    return std::nullopt;
}

// `saved` moved, when its top edge lies on no screen, to the top left of the primary screen's
// free area; its size kept, but never below `minimum`.
QRect OnVisibleScreen(QRect saved, const QSize& minimum)
{
    saved.setSize(saved.size().expandedTo(minimum));
    const QRect topEdge(saved.left(), saved.top(), saved.width(), kReachableHeight);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect reachable = screen->availableGeometry().intersected(topEdge);
        // One screen alone must show enough of the strip. On a single screen whose free area is
        // 1920 pixels wide from x = 0, a window 800 wide at x = 1850 has 70 of them reachable,
        // fewer than 100, so it is moved. A window narrower than 100 needs its whole width on the
        // screen.
        if (reachable.width() >= std::min(kReachableWidth, saved.width()) && reachable.height() > 0) return saved;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) saved.moveTopLeft(primary->availableGeometry().topLeft());
    return saved;
}
}  // namespace

void CZorvikDlg::SaveSession()
{
    if (!session_) return;
    QSettings& settings = *session_;
    settings.setValue(kRequiredKey, ui_.requiredValue->text());
    int netTypes = 0;
    for (size_t n = 0; n < kNetTypeButtons.size(); ++n)
        if (ui_.netTypes[n]->isChecked()) netTypes |= static_cast<int>(kNetTypeButtons[n].netType);
    settings.setValue(kNetTypesKey, netTypes);
    for (int position = 0; position < 3; ++position) {
        const QString group = PositionGroup(position);
        const QString& choice = shownChoices_[static_cast<size_t>(position)];
        settings.setValue(group + QStringLiteral("choice"), choice);
        // A choice that is no offered series number is a stock list's name; the flag tells
        // RestorePosition which way to read it.
        settings.setValue(group + QStringLiteral("stockList"), !OfferedSeries(choice));
        const CheckTreeCombo& tree = ValueTree(position);
        const ValueTable& table = *treeTables_[static_cast<size_t>(position)];
        QStringList unticked;
        // Items with children are passed over, which skips the headers that have values below
        // them; the kHeaderItemData test catches a header with none, whose data is no index into
        // the table.
        for (QTreeWidgetItemIterator it(tree.DropDownTree(), QTreeWidgetItemIterator::NoChildren); *it; ++it) {
            const int32_t index = tree.GetItemData(*it);
            if (index != kHeaderItemData && tree.GetCheck(*it) != Qt::Checked) unticked << OhmsText(table[index].value);
        }
        // Because the unticked values are stored, a value added to a stock list later is not
        // affected by the saved session.
        settings.setValue(group + QStringLiteral("unticked"), unticked);
    }
    settings.setValue(kSameAsR1Keys[0], ui_.sameAsR1ForR2->isChecked());
    settings.setValue(kSameAsR1Keys[1], ui_.sameAsR1ForR3->isChecked());
    // normalGeometry is the place the window has when not maximized, so a maximized window still
    // finds its former size after the next start.
    settings.setValue(kGeometryKey, normalGeometry());
    settings.setValue(kMaximizedKey, isMaximized());
    settings.setValue(kCsvFolderKey, csvFolder_);
    SaveDividerInputs();
    // Writes the file now instead of leaving it to a later event loop pass or the destructor.
    settings.sync();
}

void CZorvikDlg::SaveDividerInputs()
{
    // Without a divider window the group is left alone, so inputs saved earlier stay in the file.
    if (!session_ || !dividerWindow_) return;
    session_->beginGroup(kDividersGroup);
    dividerWindow_->SaveInputs(*session_);
    session_->endGroup();
}

void CZorvikDlg::RestoreSession()
{
    if (!session_) return;
    const QSettings& settings = *session_;
    QStringList vanishedLists;
    for (int position = 0; position < 3; ++position) RestorePosition(position, vanishedLists);
    RefillSeriesCombos();

    ui_.sameAsR1ForR2->setChecked(BoolAt(settings, kSameAsR1Keys[0], true));
    ui_.sameAsR1ForR3->setChecked(BoolAt(settings, kSameAsR1Keys[1], true));
    // setChecked sends no signal when a box already has the wanted state, so the handlers are
    // called outright.
    OnSameAsR1ForR2();
    OnSameAsR1ForR3();

    const QVariant required = settings.value(kRequiredKey);
    // A missing key gives an invalid variant, and an unquoted comma in an edited INI file gives a
    // string list; neither is a QString, so the field keeps its text.
    if (required.typeId() == QMetaType::QString && required.toString().size() <= kLongestRequiredText)
        ui_.requiredValue->setText(required.toString());
    bool readable = false;
    const int mask = settings.value(kNetTypesKey).toInt(&readable);
    for (size_t n = 0; n < kNetTypeButtons.size(); ++n)
        ui_.netTypes[n]->setChecked(readable && (mask & static_cast<int>(kNetTypeButtons[n].netType)) != 0);
    UpdateCalculateState();

    const QVariant folder = settings.value(kCsvFolderKey);
    if (folder.typeId() == QMetaType::QString) csvFolder_ = folder.toString();

    const QRect geometry = settings.value(kGeometryKey).toRect();
    // A missing or unreadable entry becomes a null rectangle, which is not valid, and the window
    // keeps its present place.
    if (geometry.isValid()) setGeometry(OnVisibleScreen(geometry, minimumSize()));
    // Set after the geometry, so that leaving the maximized state returns to the restored place.
    if (BoolAt(settings, kMaximizedKey, false)) setWindowState(windowState() | Qt::WindowMaximized);

    if (vanishedLists.isEmpty()) return;
    // After the window is up, so that the notice stands in front of it.
    QTimer::singleShot(0, this, [this, text = vanishedLists.join(QLatin1Char('\n'))] {
        ShowMessageBox(this, text, QStringLiteral("Zorvik"), QMessageBox::Information);
    });
}

// Brings back one position's choice and then its unticked values. Each early return leaves the
// position as it stood; the notice about series 24 and the skipped E24 call below hold only if the
// tree shows E24 when this runs.
void CZorvikDlg::RestorePosition(int position, QStringList& vanishedLists)
{
    const QSettings& settings = *session_;
    const QString group = PositionGroup(position);
    const QString choice = settings.value(group + QStringLiteral("choice")).toString();
    if (BoolAt(settings, group + QStringLiteral("stockList"), false)) {
        if (!stockLists_.Names().contains(choice)) {
            vanishedLists << QStringLiteral("The stock list \u201c%1\u201d no longer exists; R%2 uses the series 24.")
                                 .arg(choice)
                                 .arg(position + 1);
            return;
        }
        // ShowStockList has reported the fault itself. The saved ticks belong to the list that did
        // not load, so they are not applied to the tree still showing.
        if (!ShowStockList(position, choice)) return;
    } else {
        const std::optional<SeriesKind> series = OfferedSeries(choice);
        if (!series) return;
        if (*series != SeriesKind::E24) ShowSeries(position, *series);
    }
    const QVariant saved = settings.value(group + QStringLiteral("unticked"));
    // An INI file reads a list of one entry back as a plain string, so that case is wrapped into a
    // list again.
    const QStringList unticked
        = saved.typeId() == QMetaType::QString ? QStringList{saved.toString()} : saved.toStringList();
    const std::set<QString> untickedValues(unticked.begin(), unticked.end());
    if (untickedValues.empty()) return;
    CheckTreeCombo& tree = ValueTree(position);
    const ValueTable& table = *treeTables_[static_cast<size_t>(position)];
    for (QTreeWidgetItemIterator it(tree.DropDownTree(), QTreeWidgetItemIterator::NoChildren); *it; ++it) {
        const int32_t index = tree.GetItemData(*it);
        // A saved value that the table no longer holds matches nothing and is dropped at the next
        // save.
        if (index != kHeaderItemData && untickedValues.count(OhmsText(table[index].value)) > 0)
            tree.SetCheck(*it, CheckAction::Uncheck);
    }
}

}  // namespace zorvik
