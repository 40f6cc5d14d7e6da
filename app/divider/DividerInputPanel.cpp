/*
 * Builds the form that describes a divider search and turns what it holds into one request. The
 * constructor makes the controls, fills the leg selectors, and only then connects the signals, so
 * that building the form announces no edit. ReadRequest collects the texts the chosen mode uses,
 * has ReadFields parse them under the window's field names, then adds each leg's series or stock
 * values. NamedFields is the single list of text fields behind the edit signals, Snapshot,
 * SaveState and RestoreState, so a field left out of it would be missing from all four.
 */
#include "app/divider/DividerInputPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/stock/StockListFault.h"
#include "controls/EtchedGroupBox.h"
#include "engine/values/StockList.h"

namespace zorvik {

namespace {

// The series a leg may draw from, in the order the selectors list them: the main window's three
// first, then the finer ones.
constexpr std::array<SeriesKind, 6> kLegSeries{SeriesKind::E24, SeriesKind::E12, SeriesKind::E6,
                                               SeriesKind::E48, SeriesKind::E96, SeriesKind::E192};
// Item data of a leg selector's stock lists; a series item carries its number.
constexpr int kStockListItem = -1;

// The field's text without surrounding blanks, as UTF-8 for the engine's readers.
std::string TextOf(const QLineEdit& field)
{
    return field.text().trimmed().toStdString();
}

// The builds of every listed divider's Monte Carlo run: the engine's default, so that the window
// and zorvik-calc divider --mc 10000 agree.
const std::string kWindowBuilds = std::to_string(MonteCarloSettings{}.builds);

// Does not return, which lets ReadFields and ReadStockList end in a catch block without a value to
// give back. Both texts go into one arg call, so a "%1" inside `field` is not replaced by `why`.
[[noreturn]] void Refuse(const QString& field, const QString& why)
{
    throw DividerInputError(QStringLiteral("%1: %2").arg(field, why).toStdString());
}

// The window's name of a field, as its label shows it.
QString FieldName(DividerField field)
{
    // There is no default case, so a compiler that checks enum switches can point out a new field
    // without a name. Seed leaves the switch and gets its name from the return below, which also
    // gives the function a result on every path.
    switch (field) {
    case DividerField::Target: return QStringLiteral("Target");
    case DividerField::Ratio: return QStringLiteral("Ratio");
    case DividerField::Vin: return QStringLiteral("Vin");
    case DividerField::Vref: return QStringLiteral("Vref");
    case DividerField::Vout: return QStringLiteral("Vout");
    case DividerField::TotalMin: return QStringLiteral("Total min");
    case DividerField::TotalMax: return QStringLiteral("Total max");
    case DividerField::Total: return QStringLiteral("Total");
    case DividerField::CurrentMin: return QStringLiteral("Current min");
    case DividerField::CurrentMax: return QStringLiteral("Current max");
    case DividerField::Current: return QStringLiteral("Current");
    case DividerField::VrefTolerance: return QStringLiteral("Vref tolerance");
    case DividerField::VrefRangeMin: return QStringLiteral("Vref min");
    case DividerField::VrefRangeMax: return QStringLiteral("Vref max");
    case DividerField::VrefRange: return QStringLiteral("Vref range");
    case DividerField::PinCurrent: return QStringLiteral("FB pin current");
    case DividerField::ParallelMin: return QStringLiteral("Parallel min");
    case DividerField::ParallelMax: return QStringLiteral("Parallel max");
    case DividerField::Parallel: return QStringLiteral("Parallel");
    case DividerField::Builds: return QStringLiteral("Builds");
    case DividerField::Within: return QStringLiteral("Output limits");
    case DividerField::Seed: break;
    }
    return QStringLiteral("Seed");
}

// Both fields of a bound; nullopt when both are empty.
std::optional<BoundsText> BoundsOf(const QLineEdit& min, const QLineEdit& max)
{
    BoundsText bounds{TextOf(min), TextOf(max)};
    // With one side filled the pair is passed on as it is: "100u" and an empty maximum give
    // {"100u", ""}, and the engine's reader decides what the empty side means.
    if (bounds.min.empty() && bounds.max.empty()) return std::nullopt;
    return bounds;
}

QLineEdit* NewField(const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    // The width is measured in the field's own font, nine characters of a typical long value, so
    // it grows with the font instead of being a fixed number of pixels.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000.000m")));
    return field;
}

// A row "label  min .. max" of `grid`.
void AddBoundsRow(QGridLayout& grid, int row, const QString& label, QLineEdit* min, QLineEdit* max)
{
    // The grid must already be installed on its widget, because the labels take that widget as
    // their parent. The row fills columns 0 to 3.
    QWidget* parent = grid.parentWidget();
    grid.addWidget(new QLabel(label, parent), row, 0);
    grid.addWidget(min, row, 1);
    grid.addWidget(new QLabel(QStringLiteral(".."), parent), row, 2);
    grid.addWidget(max, row, 3);
}

// The legs' names: in feedback mode the top leg runs from the output to the feedback pin.
const std::array<const char*, 2> kDividerLegNames{"Top (Vin\u2013Vout)", "Bottom (Vout\u2013GND)"};
// Index 0 is the top leg and 1 the bottom, as in the arrays of DividerInputControls. The dashes
// are outside ASCII, so the texts pass through fromUtf8 on their way to a label.
const std::array<const char*, 2> kFeedbackLegNames{"Top (Vout\u2013FB)", "Bottom (FB\u2013GND)"};

}  // namespace

// Qt's parent ownership deletes the controls, and controls_ merely points at them. The order
// matters: NamedFields and ConnectReactions use these pointers, so every control has to exist
// before either runs.
DividerInputPanel::DividerInputPanel(StockListStore& stockLists, QWidget* parent)
    : QWidget(parent)
    , stockLists_(stockLists)
{
    DividerInputControls& c = controls_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* target = EtchedGroupBox::Holding(QStringLiteral("Target"), this);
    auto* targetGrid = new QGridLayout(target);
    c.ratioMode = new QRadioButton(QStringLiteral("Ratio"), target);
    c.vinVoutMode = new QRadioButton(QStringLiteral("Vin \u2192 Vout"), target);
    c.feedbackMode = new QRadioButton(QStringLiteral("Feedback Vref \u2192 Vout"), target);
    // A button group is exclusive by default, so checking one mode unchecks the other two. Mode
    // relies on this when it asks the buttons one after another.
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* mode : {c.ratioMode, c.vinVoutMode, c.feedbackMode}) modes->addButton(mode);
    c.vinVoutMode->setChecked(true);
    auto* modeRow = new QHBoxLayout;
    for (QRadioButton* mode : {c.ratioMode, c.vinVoutMode, c.feedbackMode}) modeRow->addWidget(mode);
    targetGrid->addLayout(modeRow, 0, 0, 1, 2);
    c.ratio = NewField(QStringLiteral("0.5"), target);
    c.vin = NewField(QStringLiteral("12"), target);
    c.vref = NewField(QStringLiteral("800m"), target);
    c.vout = NewField(QStringLiteral("3.3"), target);
    const std::array<std::pair<const char*, QLineEdit*>, 4> targetFields{
        {{"Ratio (Vout/Vin):", c.ratio}, {"Vin (V):", c.vin}, {"Vref (V):", c.vref}, {"Vout (V):", c.vout}}};
    // Row 0 holds the mode buttons across both columns, so the four fields take rows 1 to 4.
    int row = 1;
    for (const auto& [label, field] : targetFields) {
        targetGrid->addWidget(new QLabel(QString::fromUtf8(label), target), row, 0);
        // The row advances here, after the label has used the same number, which keeps a label and
        // its field side by side.
        targetGrid->addWidget(field, row++, 1);
    }
    column->addWidget(target);

    auto* legs = EtchedGroupBox::Holding(QStringLiteral("Legs"), this);
    auto* legGrid = new QGridLayout(legs);
    legGrid->addWidget(new QLabel(QStringLiteral("Series"), legs), 0, 1);
    for (size_t leg = 0; leg < 2; ++leg) {
        // Row 0 is the heading, so the top leg sits in row 1 and the bottom leg in row 2.
        const int gridRow = static_cast<int>(leg) + 1;
        c.legNames[leg] = new QLabel(QString::fromUtf8(kDividerLegNames[leg]), legs);
        legGrid->addWidget(c.legNames[leg], gridRow, 0);
        c.series[leg] = new QComboBox(legs);
        // One integer makes both the item's text and its data, and ReadRequest casts the data back
        // to a SeriesKind. These items must stay in front of the stock lists, since
        // RefreshStockLists keeps the first kLegSeries.size() items and drops the rest.
        for (SeriesKind series : kLegSeries)
            c.series[leg]->addItem(QStringLiteral("E%1").arg(static_cast<int>(series)), static_cast<int>(series));
        legGrid->addWidget(c.series[leg], gridRow, 1);
        c.twoPerLeg[leg] = new QCheckBox(QStringLiteral("Two resistors"), legs);
        legGrid->addWidget(c.twoPerLeg[leg], gridRow, 2);
    }
    column->addWidget(legs);

    auto* bounds = EtchedGroupBox::Holding(QStringLiteral("Constraints"), this);
    auto* boundGrid = new QGridLayout(bounds);
    // The engine's default bounds, shown; emptying both lifts them.
    c.minTotal = NewField(QStringLiteral("1k"), bounds);
    c.maxTotal = NewField(QStringLiteral("1M"), bounds);
    // Current and parallel bounds start empty, which BoundsOf turns into nullopt until something
    // is typed.
    c.minCurrent = NewField(QString(), bounds);
    c.maxCurrent = NewField(QString(), bounds);
    c.minParallel = NewField(QString(), bounds);
    c.maxParallel = NewField(QString(), bounds);
    // A placeholder is not part of text(), so an example shown in an empty field is never read as
    // a value.
    c.minTotal->setPlaceholderText(QStringLiteral("any"));
    c.maxTotal->setPlaceholderText(QStringLiteral("any"));
    c.minCurrent->setPlaceholderText(QStringLiteral("e.g. 100u"));
    c.maxCurrent->setPlaceholderText(QStringLiteral("e.g. 1m"));
    c.minParallel->setPlaceholderText(QStringLiteral("e.g. 5k"));
    c.maxParallel->setPlaceholderText(QStringLiteral("e.g. 20k"));
    AddBoundsRow(*boundGrid, 0, QStringLiteral("Total (\u03A9):"), c.minTotal, c.maxTotal);
    AddBoundsRow(*boundGrid, 1, QStringLiteral("Current (A):"), c.minCurrent, c.maxCurrent);
    AddBoundsRow(*boundGrid, 2, QStringLiteral("Top || bottom (\u03A9):"), c.minParallel, c.maxParallel);
    c.allDecades = new QCheckBox(QStringLiteral("Every decade of a divider"), bounds);
    // The box spans the four columns that AddBoundsRow fills above it.
    boundGrid->addWidget(c.allDecades, 3, 0, 1, 4);
    column->addWidget(bounds);

    auto* tolerances = EtchedGroupBox::Holding(QStringLiteral("Worst case and yield"), this);
    auto* toleranceGrid = new QGridLayout(tolerances);
    c.withinPercent = NewField(QStringLiteral("2"), tolerances);
    c.vrefTolerance = NewField(QStringLiteral("0"), tolerances);
    c.minVref = NewField(QString(), tolerances);
    c.maxVref = NewField(QString(), tolerances);
    c.pinCurrent = NewField(QString(), tolerances);
    c.minVref->setPlaceholderText(QStringLiteral("e.g. 788m"));
    c.maxVref->setPlaceholderText(QStringLiteral("e.g. 812m"));
    c.pinCurrent->setPlaceholderText(QStringLiteral("e.g. 100n"));
    toleranceGrid->addWidget(new QLabel(QStringLiteral("Output limits \u00B1 %:"), tolerances), 0, 0);
    toleranceGrid->addWidget(c.withinPercent, 0, 1);
    toleranceGrid->addWidget(new QLabel(QStringLiteral("Vref tolerance %:"), tolerances), 1, 0);
    toleranceGrid->addWidget(c.vrefTolerance, 1, 1);
    AddBoundsRow(*toleranceGrid, 2, QStringLiteral("Vref range (V):"), c.minVref, c.maxVref);
    toleranceGrid->addWidget(new QLabel(QStringLiteral("FB pin current (A):"), tolerances), 3, 0);
    toleranceGrid->addWidget(c.pinCurrent, 3, 1);
    column->addWidget(tolerances);
    column->addStretch(1);

    // The selectors are filled before the signals are connected, so this first fill emits no
    // edited. The default mode was checked before its slot existed, so EnableFieldsOfMode has to
    // be called by hand once to bring fields and leg names in line with it.
    RefreshStockLists();
    ConnectReactions();
    EnableFieldsOfMode();
}

// A leg's choice is carried over by its text, since positions shift when lists come and go. Once
// the signals are connected, removing the selected list and selecting it again changes the current
// index, so edited can be emitted although the leg ends on the same list; comparing two Snapshots
// shows whether anything really changed.
void DividerInputPanel::RefreshStockLists()
{
    const QStringList names = stockLists_.Names();
    for (QComboBox* selector : controls_.series) {
        // Noted before anything is removed, because removing the current item moves the selection.
        // On the first call this is the first series, which the combo box selected by itself when
        // it was added.
        const QString chosen = selector->currentText();
        while (selector->count() > static_cast<int>(kLegSeries.size())) selector->removeItem(selector->count() - 1);
        // With six series and two lists, indexes 7 and 6 were removed from the end, and the new
        // names start again at index 6. They share one item data, so the text alone tells one list
        // from another.
        for (const QString& name : names) selector->addItem(name, kStockListItem);
        // A list renamed or deleted meanwhile leaves the leg on the first series.
        selector->setCurrentIndex(std::max(0, selector->findText(chosen)));
    }
}

// Programmatic changes count as well as typed ones: textChanged and toggled also fire on setText
// and setChecked, so RestoreState emits edited once or more for what it alters.
void DividerInputPanel::ConnectReactions()
{
    for (QRadioButton* mode : {controls_.ratioMode, controls_.vinVoutMode, controls_.feedbackMode}) {
        // Slots run in the order they were connected, so the fields already suit the new mode when
        // edited goes out. A change of mode toggles two buttons, the one left and the one entered,
        // and so both connections run twice.
        connect(mode, &QRadioButton::toggled, this, &DividerInputPanel::EnableFieldsOfMode);
        connect(mode, &QRadioButton::toggled, this, &DividerInputPanel::edited);
    }
    for (const auto& [name, field] : NamedFields())
        connect(field, &QLineEdit::textChanged, this, &DividerInputPanel::edited);
    for (size_t leg = 0; leg < 2; ++leg) {
        connect(controls_.series[leg], &QComboBox::currentIndexChanged, this, &DividerInputPanel::edited);
        connect(controls_.twoPerLeg[leg], &QCheckBox::toggled, this, &DividerInputPanel::edited);
    }
    connect(controls_.allDecades, &QCheckBox::toggled, this, &DividerInputPanel::edited);
}

// The entries are compared by position: the mode, the 15 texts, two entries for each leg and the
// last check box make 21, and each leg on a stock list adds two more. Texts of disabled fields are
// included, so they count as a change even though ReadRequest passes over them.
QStringList DividerInputPanel::Snapshot() const
{
    QStringList held{QString::number(static_cast<int>(Mode()))};
    for (const auto& [name, field] : NamedFields()) held << field->text();
    for (size_t leg = 0; leg < 2; ++leg) {
        const QComboBox& series = *controls_.series[leg];
        held << series.currentText() << QString::number(controls_.twoPerLeg[leg]->isChecked());
        // A stock list imported again under its name holds other values: its file tells.
        if (series.currentData().toInt() == kStockListItem) {
            const QFileInfo file(stockLists_.PathOf(series.currentText()));
            // Time to the millisecond and size together stand for the content, which saves reading
            // the list. For a file that is gone they become an empty text and 0, so a deletion
            // changes the snapshot too.
            held << file.lastModified().toString(Qt::ISODateWithMs) << QString::number(file.size());
        }
    }
    held << QString::number(controls_.allDecades->isChecked());
    return held;
}

// The buttons are the only record of the mode, so there is no second copy to keep in step. VinVout
// is the answer when neither of the others is checked.
DividerMode DividerInputPanel::Mode() const
{
    if (controls_.ratioMode->isChecked()) return DividerMode::Ratio;
    if (controls_.feedbackMode->isChecked()) return DividerMode::Feedback;
    return DividerMode::VinVout;
}

// Only the enabled state and the leg names change. Texts stay in the disabled fields and are there
// again when the user returns to the mode.
void DividerInputPanel::EnableFieldsOfMode()
{
    const DividerMode mode = Mode();
    controls_.ratio->setEnabled(mode == DividerMode::Ratio);
    controls_.vin->setEnabled(mode == DividerMode::VinVout);
    controls_.vref->setEnabled(mode == DividerMode::Feedback);
    // Both voltage modes end in an output voltage; they differ in whether it comes from Vin or is
    // regulated against Vref.
    controls_.vout->setEnabled(mode != DividerMode::Ratio);
    // Without a voltage there is no current to bound.
    controls_.minCurrent->setEnabled(mode != DividerMode::Ratio);
    controls_.maxCurrent->setEnabled(mode != DividerMode::Ratio);
    const bool feedback = mode == DividerMode::Feedback;
    // These four describe the reference and the pin it is compared at, which exist only in
    // feedback mode.
    for (QLineEdit* field : {controls_.vrefTolerance, controls_.minVref, controls_.maxVref, controls_.pinCurrent})
        field->setEnabled(feedback);
    for (size_t leg = 0; leg < 2; ++leg)
        controls_.legNames[leg]->setText(QString::fromUtf8((feedback ? kFeedbackLegNames : kDividerLegNames)[leg]));
}

// `leg` becomes the field part of the message, as in "Top leg: the stock list ...". Only a
// StockListError is reworded; any other exception passes through unchanged.
std::vector<TableValue> DividerInputPanel::ReadStockList(const QString& name, const char* leg) const
{
    try {
        return stockLists_.Values(name);
    } catch (const StockListError& error) {
        Refuse(QString::fromUtf8(leg),
               QStringLiteral("the stock list \u201c%1\u201d cannot be read (%2)")
                   .arg(name, StockListFaultText(stockLists_.PathOf(name), error)));
    }
}

// The fields are parsed before a stock list is asked for, and the top leg comes before the bottom
// one, so with several mistakes the user sees a field's message first. Nothing in the panel is
// altered, whether this returns or throws.
DividerWindowRequest DividerInputPanel::ReadRequest() const
{
    const DividerInputControls& c = controls_;
    const DividerMode mode = Mode();
    DividerRequestText text;
    // One source value is taken, according to the mode. Text still standing in the fields of the
    // other modes stays out of the request.
    switch (mode) {
    case DividerMode::Ratio: text.ratio = TextOf(*c.ratio); break;
    case DividerMode::VinVout: text.vin = TextOf(*c.vin); break;
    case DividerMode::Feedback: text.vref = TextOf(*c.vref); break;
    }
    if (mode != DividerMode::Ratio) {
        text.vout = TextOf(*c.vout);
        text.current = BoundsOf(*c.minCurrent, *c.maxCurrent);
    }
    if (mode == DividerMode::Feedback) {
        // The tolerance is passed on even when its field is empty, and the range goes along with
        // it. How the two combine is left to the engine's reader.
        text.vrefTolerance = TextOf(*c.vrefTolerance);
        text.vrefRange = BoundsOf(*c.minVref, *c.maxVref);
        // Set only when something other than blanks was typed, so an empty field means that no pin
        // current was given rather than an empty number to parse.
        if (!c.pinCurrent->text().trimmed().isEmpty()) text.pinCurrent = TextOf(*c.pinCurrent);
    }
    // The parallel bound applies in all three modes, since it depends on the resistors and not on
    // a voltage.
    text.parallel = BoundsOf(*c.minParallel, *c.maxParallel);
    // Both total fields empty: no bound, not the default.
    text.total = BoundsText{TextOf(*c.minTotal), TextOf(*c.maxTotal)};
    text.allDecades = c.allDecades->isChecked();
    text.builds = kWindowBuilds;
    text.within = TextOf(*c.withinPercent);
    // Throws here on the first text the engine refuses, before the legs are looked at.
    DividerWindowRequest request{.divider = ReadFields(text)};
    for (size_t leg = 0; leg < 2; ++leg) {
        // A reference into the request, so the leg is filled in place. Either its stock or its
        // series is set, never both.
        LegChoice& choice = leg == 0 ? request.top : request.bottom;
        // The item data decides how the leg is read: kStockListItem leads to the list named by the
        // item's text, and any other number came from kLegSeries, which makes the cast back valid.
        const int item = c.series[leg]->currentData().toInt();
        if (item == kStockListItem)
            choice.stock = ReadStockList(c.series[leg]->currentText(), leg == 0 ? "Top leg" : "Bottom leg");
        else
            choice.series = static_cast<SeriesKind>(item);
        // Applies to a stock list as well as to a series.
        choice.pairs = c.twoPerLeg[leg]->isChecked();
    }
    return request;
}

// The engine reports which field it refused as a DividerField, and FieldName turns that into the
// label's wording: a refusal of VrefRangeMin starts with "Vref min: ".
DividerRequest DividerInputPanel::ReadFields(const DividerRequestText& text)
{
    try {
        return ReadDividerRequest(text);
    } catch (const DividerRequestError& error) {
        Refuse(FieldName(error.Field()), QString::fromUtf8(error.what()));
    }
}

namespace {
// These texts are the keys and values of saved settings, so changing one makes state saved under
// the old text unreadable.
const QString kModeKey = QStringLiteral("mode");
// In the order of the `modes` arrays in SaveState and RestoreState, which are matched to it by
// index; the three have to be changed together.
const std::array<QString, 3> kModeNames{QStringLiteral("ratio"), QStringLiteral("vinVout"), QStringLiteral("feedback")};
// Prefixes for the leg keys, giving "topLeg", "topTwoResistors" and the same for "bottom".
const std::array<QString, 2> kLegNames{QStringLiteral("top"), QStringLiteral("bottom")};
const QString kAllDecadesKey = QStringLiteral("allDecades");

// A kept check box's state; anything but a kept true or false leaves the box as it is.
void RestoreCheck(const QSettings& settings, const QString& key, QCheckBox& box)
{
    // A missing key gives an empty text, which matches neither word. A value held as a real bool
    // also converts to "true" or "false", so both ways of storing it are understood.
    const QString kept = settings.value(key).toString();
    if (kept == QLatin1String("true") || kept == QLatin1String("false")) box.setChecked(kept == QLatin1String("true"));
}
}  // namespace

// The names double as settings keys, so renaming one loses its saved text. The pointers are read
// from controls_ at each call, so this is usable only once the constructor has made the fields.
std::vector<std::pair<QString, QLineEdit*>> DividerInputPanel::NamedFields() const
{
    const DividerInputControls& c = controls_;
    return {{QStringLiteral("ratio"), c.ratio},
            {QStringLiteral("vin"), c.vin},
            {QStringLiteral("vref"), c.vref},
            {QStringLiteral("vout"), c.vout},
            {QStringLiteral("minTotal"), c.minTotal},
            {QStringLiteral("maxTotal"), c.maxTotal},
            {QStringLiteral("minCurrent"), c.minCurrent},
            {QStringLiteral("maxCurrent"), c.maxCurrent},
            {QStringLiteral("minParallel"), c.minParallel},
            {QStringLiteral("maxParallel"), c.maxParallel},
            {QStringLiteral("withinPercent"), c.withinPercent},
            {QStringLiteral("vrefTolerance"), c.vrefTolerance},
            {QStringLiteral("minVref"), c.minVref},
            {QStringLiteral("maxVref"), c.maxVref},
            {QStringLiteral("pinCurrent"), c.pinCurrent}};
}

// Texts are kept as typed, untrimmed and unchecked, and for all modes. A half-finished entry or
// one belonging to another mode therefore survives a restart.
void DividerInputPanel::SaveState(QSettings& settings) const
{
    for (const auto& [name, field] : NamedFields()) settings.setValue(name, field->text());
    // The mode is kept by name rather than by enum number, so reordering DividerMode does not
    // change what saved settings mean.
    const std::array<QRadioButton*, 3> modes{controls_.ratioMode, controls_.vinVoutMode, controls_.feedbackMode};
    for (size_t mode = 0; mode < modes.size(); ++mode)
        if (modes[mode]->isChecked()) settings.setValue(kModeKey, kModeNames[mode]);
    for (size_t leg = 0; leg < 2; ++leg) {
        // The selector's text serves for both kinds of choice, a series such as "E24" or a list's
        // name.
        settings.setValue(kLegNames[leg] + QStringLiteral("Leg"), controls_.series[leg]->currentText());
        settings.setValue(kLegNames[leg] + QStringLiteral("TwoResistors"), controls_.twoPerLeg[leg]->isChecked());
    }
    settings.setValue(kAllDecadesKey, controls_.allDecades->isChecked());
}

void DividerInputPanel::RestoreState(const QSettings& settings)
{
    for (const auto& [name, field] : NamedFields()) {
        const QVariant text = settings.value(name);
        // A missing key has no string type and leaves the field's present text. A saved empty text
        // is still a string and empties the field, so a total bound the user lifted does not come
        // back as 1k. A bare 1,5 in a hand-edited ini file is read as a list and passed over.
        if (text.typeId() == QMetaType::QString) field->setText(text.toString());
    }
    const std::array<QRadioButton*, 3> modes{controls_.ratioMode, controls_.vinVoutMode, controls_.feedbackMode};
    const QString mode = settings.value(kModeKey).toString();
    // Checking the match unchecks the other buttons. An unknown or missing name matches none and
    // leaves the mode alone.
    for (size_t n = 0; n < modes.size(); ++n)
        if (mode == kModeNames[n]) modes[n]->setChecked(true);
    for (size_t leg = 0; leg < 2; ++leg) {
        QComboBox& series = *controls_.series[leg];
        const QString choice = settings.value(kLegNames[leg] + QStringLiteral("Leg")).toString();
        // The stock lists must be in the selector by now, which the constructor has seen to. A
        // name no longer among them gives -1, which max turns into 0, the first series.
        series.setCurrentIndex(std::max(0, series.findText(choice, Qt::MatchExactly)));
        RestoreCheck(settings, kLegNames[leg] + QStringLiteral("TwoResistors"), *controls_.twoPerLeg[leg]);
    }
    RestoreCheck(settings, kAllDecadesKey, *controls_.allDecades);
}

}  // namespace zorvik
