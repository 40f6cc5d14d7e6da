/*
 * Writes the main window's inputs into a QSettings and reads them back in three separate steps:
 * the positions' choices and ticks, the plain inputs, then the csv folder and the window's place.
 * Saving and restoring share the key constants, PositionGroup and OhmsText, so changing one of
 * these makes entries saved earlier unfindable. A position is kept as its choice plus the values
 * that are not ticked, which relies on a freshly shown tree having everything ticked.
 */
#include "app/mainwindow/MainSession.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <set>

#include "app/mainwindow/MainDialogControls.h"
#include "app/mainwindow/ResistorPositions.h"
#include "app/mainwindow/SeriesChoices.h"
#include "app/shared/WindowPlace.h"
#include "controls/CPictureButton.h"
#include "resources/dialogs/DialogTemplates.h"

namespace zorvik {

namespace {
const QString kRequiredKey = QStringLiteral("required");
const QString kNetTypesKey = QStringLiteral("netTypes");
// Index 0 belongs to R2 and index 1 to R3, one less than the position's own index.
const QString kSameAsR1Keys[2] = {QStringLiteral("sameAsR1ForR2"), QStringLiteral("sameAsR1ForR3")};
const QString kCsvFolderKey = QStringLiteral("csvFolder");
// The Required field takes no more; a longer text is not one the user typed.
constexpr int kLongestRequiredText = 256;

// Positions count from 0 but the keys from 1: position 0 gives "R1/", so its choice is kept under
// "R1/choice".
QString PositionGroup(int position)
{
    return QStringLiteral("R%1/").arg(position + 1);
}

// A value as the session writes it: exact enough to find the same value again.
QString OhmsText(double ohms)
{
    // Saved and current values are compared as this text, never as doubles, so both sides round
    // alike to 12 significant digits: 4700.0 becomes "4700" each time.
    return QString::number(ohms, 'g', 12);
}

// The series a Series box shows as `text`, if it is one.
std::optional<SeriesKind> OfferedSeries(const QString& text)
{
    // Compares with the plain number that FillSeriesBox puts in the box, so "24" can match but
    // "E24" cannot. An empty text matches nothing.
    for (SeriesKind series : kOfferedSeries)
        if (QString::number(static_cast<int>(series)) == text) return series;
    return std::nullopt;
}

// One position's choice and unticked values; the choice is passed over when it cannot be used.
void RestorePosition(const QSettings& settings, int position, ResistorPositions& positions,
                     const QStringList& stockLists, const std::function<bool(int, const QString&)>& showStockList,
                     QStringList& vanishedLists)
{
    const QString group = PositionGroup(position);
    const QString choice = settings.value(group + QStringLiteral("choice")).toString();
    // Without a saved flag the choice is read as a series; on a first run it is also empty, so the
    // position is left as it stands.
    if (KeptFlag(settings, group + QStringLiteral("stockList"), false)) {
        if (!stockLists.contains(choice)) {
            vanishedLists << QStringLiteral("The stock list \u201c%1\u201d no longer exists; R%2 uses the series 24.")
                                 .arg(choice)
                                 .arg(position + 1);
            // Leaving here also drops the saved unticked values, which belonged to the list that
            // is gone and not to the series shown instead.
            return;
        }
        if (!showStockList(position, choice)) return;
    } else {
        const std::optional<SeriesKind> series = OfferedSeries(choice);
        if (!series) return;
        // E24 is taken to be on show already, so its tree is not filled again. The caller must
        // have shown it before, because the unticking below works on whatever the tree holds.
        if (*series != SeriesKind::E24) positions.ShowSeries(position, *series);
    }
    const QVariant saved = settings.value(group + QStringLiteral("unticked"));
    // A settings file can give a list of one entry back as a plain string, so that case is wrapped
    // into a list. A missing entry ends as an empty list.
    const QStringList unticked
        = saved.typeId() == QMetaType::QString ? QStringList{saved.toString()} : saved.toStringList();
    const std::set<QString> untickedValues(unticked.begin(), unticked.end());
    if (untickedValues.empty()) return;
    // Only removes ticks. A saved text that matches no value in the tree has no effect, and values
    // not named keep the tick they got when the tree was filled.
    positions.Untick(position, [&](double ohms) { return untickedValues.count(OhmsText(ohms)) > 0; });
}
}  // namespace

void SaveMainSession(QSettings& settings, const MainDialogUi& ui, const ResistorPositions& positions,
                     const QString& csvFolder, const QWidget& window)
{
    settings.setValue(kRequiredKey, ui.requiredValue->text());
    int netTypes = 0;
    for (size_t n = 0; n < kNetTypeButtons.size(); ++n)
        if (ui.netTypes[n]->isChecked()) netTypes |= static_cast<int>(kNetTypeButtons[n].netType);
    settings.setValue(kNetTypesKey, netTypes);
    for (int position = 0; position < ResistorPositions::kCount; ++position) {
        const QString group = PositionGroup(position);
        // The position's own choice, not the box's current text: while the position is tied to R1
        // its box displays R1's choice, and saving that would lose its own.
        const QString& choice = positions[position].shownChoice;
        settings.setValue(group + QStringLiteral("choice"), choice);
        // True when the choice is not the number of an offered series. RestorePosition depends on
        // this flag to decide how to read the same text.
        settings.setValue(group + QStringLiteral("stockList"), !OfferedSeries(choice));
        QStringList unticked;
        for (double ohms : positions.UntickedOhms(position)) unticked << OhmsText(ohms);
        settings.setValue(group + QStringLiteral("unticked"), unticked);
    }
    settings.setValue(kSameAsR1Keys[0], ui.sameAsR1ForR2->isChecked());
    settings.setValue(kSameAsR1Keys[1], ui.sameAsR1ForR3->isChecked());
    SaveWindowPlace(settings, window);
    settings.setValue(kCsvFolderKey, csvFolder);
}

QStringList RestoreResistorPositions(const QSettings& settings, ResistorPositions& positions,
                                     const QStringList& stockLists,
                                     const std::function<bool(int, const QString&)>& showStockList)
{
    QStringList vanishedLists;
    for (int position = 0; position < ResistorPositions::kCount; ++position)
        RestorePosition(settings, position, positions, stockLists, showStockList, vanishedLists);
    return vanishedLists;
}

void RestoreMainInputs(const QSettings& settings, const MainDialogUi& ui)
{
    // Both boxes start ticked when nothing was saved.
    ui.sameAsR1ForR2->setChecked(KeptFlag(settings, kSameAsR1Keys[0], true));
    ui.sameAsR1ForR3->setChecked(KeptFlag(settings, kSameAsR1Keys[1], true));
    const QVariant required = settings.value(kRequiredKey);
    // A missing entry has no string type, so the field then keeps its text. A text of 256
    // characters is still accepted, one of 257 is not.
    if (required.typeId() == QMetaType::QString && required.toString().size() <= kLongestRequiredText)
        ui.requiredValue->setText(required.toString());
    bool readable = false;
    const int mask = settings.value(kNetTypesKey).toInt(&readable);
    // Every button is set, not just those in the mask: a missing or unreadable mask unticks them
    // all.
    for (size_t n = 0; n < kNetTypeButtons.size(); ++n)
        ui.netTypes[n]->setChecked(readable && (mask & static_cast<int>(kNetTypeButtons[n].netType)) != 0);
}

void RestoreMainWindowPlace(const QSettings& settings, QString& csvFolder, QWidget& window)
{
    const QVariant folder = settings.value(kCsvFolderKey);
    // Without a usable entry the caller's folder stays unchanged.
    if (folder.typeId() == QMetaType::QString) csvFolder = folder.toString();
    RestoreWindowPlace(settings, window);
}

}  // namespace zorvik
