#pragma once

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

#include "app/shared/RunControls.h"
#include "app/shared/ToolWindowContext.h"
#include "app/shared/WindowWorker.h"
#include "app/stock/StockListStore.h"
#include "engine/boards/Board.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;

namespace zorvik {

class BoardRowTable;
class SetAsideRows;
class SweepPanel;
class SweepPlot;
struct BoardOutcome;
struct BoardQuestion;
struct SweepQuestion;

// The Board window: reads a board's parts list, lets the user set each row's allowance and Keep,
// and finds the smallest set of values that serves every position (Consolidate). The rows the
// reader set apart are listed in a section of their own (SetAsideRows). The solver runs on a
// worker thread, so the window stays responsive; Cancel asks it to stop and leaves the window
// ready for the next run at once, and the best set the solver found until then is shown when it
// hands it over, its summary saying what Cancel cut short. The new values, each row's new part(s)
// and the summary are shown; Save as CSV writes what zorvik-calc consolidate --format csv writes
// for the same board and choices, Save parts list... and Save changes... what its --write-parts
// and --write-changes write.
// What the saving is worth: after a parts list is read, and again whenever the candidates or
// networks change, the board as read is consolidated at each allowance of a sweep (SweepPanel),
// whose plot's points set the default allowance when clicked. Cancel stops it too, keeping the
// allowances it has done.
// Each outcome, the consolidation's and the sweep's, stays shown until its next run ends with
// another: once the inputs differ from those it answers, it is greyed and marked "from earlier
// inputs", and a consolidation then cannot be saved.
// Closed, the window keeps its board and outcomes for the next opening; edits or an outcome not
// saved go only after the user has been asked (MayDropWork).
class BoardDialog : public QDialog {
    Q_OBJECT
public:
    // Works on the context's stock lists; Save as CSV starts in its folder and leaves the chosen
    // folder there.
    BoardDialog(QWidget* parent, const ToolWindowContext& context);
    // Stops a running solve and waits the moment it takes to stop: its outcome is dropped.
    ~BoardDialog() override;

    // Reads the parts list at `path` into the table. A file that does not read is reported in a
    // message box naming its row, and the board shown before stays; false then.
    bool OpenBoard(const QString& path);

    // True while the rows hold allowances or Keep marks the user changed, or an outcome, that no
    // save has written.
    bool HoldsUnsavedWork() const { return unsavedWork_; }
    // True when the board's unsaved work may go: there is none, or the user, asked, saved it
    // as CSV or chosen to discard it. False when the user cancelled (or the save did not happen).
    // An outcome from earlier inputs is not offered for saving.
    bool MayDropWork();

    // The inputs kept in the session the main window keeps, in a group of the window's own: the
    // parts list shown, the default allowance, the candidates, networks, the time limit and the
    // window's place. Restored, a parts list that is gone or cannot be read is only named in the
    // status line; choices no longer offered keep their defaults.
    void SaveInputs(QSettings& settings) const;
    void RestoreInputs(const QSettings& settings);

    BoardRowTable& Rows() const { return *rows_; }
    QLineEdit& DefaultAllowance() const { return *defaultAllowance_; }
    QComboBox& Candidates() const { return *candidates_; }
    QCheckBox& Networks() const { return *networks_; }
    QLineEdit& TimeLimit() const { return *timeLimit_; }
    QPushButton& OpenButton() const { return *open_; }
    QPushButton& ConsolidateButton() const { return run_->RunButton(); }
    QPushButton& CancelButton() const { return run_->CancelButton(); }
    QPushButton& SaveButton() const { return *save_; }
    QPushButton& SavePartsButton() const { return *saveParts_; }
    QPushButton& SaveChangesButton() const { return *saveChanges_; }
    const QLabel& Status() const { return *status_; }
    const QLabel& NewValues() const { return *newValues_; }
    SetAsideRows& SetAside() const { return *setAside_; }
    SweepPlot& Plot() const;
    const QLabel& PlotStatus() const;
    bool IsConsolidating() const { return consolidating_; }
    bool IsSweeping() const;
    // Save as CSV starts in `folder` and leaves the chosen folder there; `folder` must outlive
    // the window. Until this is called the window keeps a folder of its own.

signals:
    // After a Consolidate's outcome is shown, or its failure reported; a run cancelled, once it
    // has handed over what it found.
    void consolidationFinished();
    // After a sweep's plot is shown, or its failure or Cancel told, or it was dropped.
    void sweepFinished();

public slots:
    // Escape, the close box: a running solve stops, what it found is dropped, and unsaved work
    // goes only when the user agrees (MayDropWork); the rows are then shown as the file gives them.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectReactions();
    void OnOpen();
    // Reads the parts list at `path` into the table; why it does not read, else nothing.
    std::optional<QString> LoadBoard(const QString& path);
    void ShowBoardStatus();
    // The rows as the file gives them, the outcome gone.
    void ForgetWork();
    // The question the inputs ask as they are. Throws BoardInputError naming an input that
    // cannot be used.
    [[nodiscard]] BoardQuestion AskedQuestion() const;
    // Whether the inputs as they are ask the question the outcome answers.
    [[nodiscard]] bool OutcomeAnswersInputs() const;
    void OnConsolidate();
    void OnCancel();
    // Stops a running or cancelled solve; what it hands over afterwards is dropped.
    void DropRun();
    void OnDefaultAllowanceEdited();
    void OnRowsEdited();
    // Greys the outcome, or shows it as current again, as the inputs now ask its question or not.
    void OnInputsChanged();
    bool SaveAsCsv();
    // Save parts list... and Save changes...: `data` of the outcome, to a file the user chooses.
    void SaveParts();
    void SaveChanges();
    void SaveBoard(const QString& title, const QString& nameEnd, const QString& filter, const QString& question,
                   const QByteArray& data);
    // On the user-interface thread, with what the run found or the reason it failed; neither
    // when it was stopped before it found a serving set.
    void OnConsolidationDone(std::shared_ptr<const BoardOutcome> outcome, const QString& failure);
    void ShowRunning(bool running);
    // Cancel answers while a consolidation or a sweep runs.
    void ShowCancellable();
    // Asks the sweep the inputs ask as they are.
    void RefreshSweep();
    [[nodiscard]] SweepQuestion AskedSweep() const;
    void OnAllowanceChosen(double percent);
    void ShowChosenAllowance();
    void ShowOutcome();
    // Whether the outcome answers the inputs as they are, in its colours, the status line and Save.
    void ShowFreshness();
    // `lead` over the outcome's summary; the board's status when there is neither.
    void ShowStatus(const QString& lead = QString());
    [[nodiscard]] QString OutcomeText() const;
    // Forgets the outcome and clears what it showed.
    void DropOutcome();
    [[nodiscard]] double ReadDefaultAllowance() const;
    [[nodiscard]] double ReadTimeLimit() const;

    QPushButton* open_;
    QLabel* fileName_;
    QLineEdit* defaultAllowance_;
    QComboBox* candidates_;
    QCheckBox* networks_;
    QLineEdit* timeLimit_;
    RunControls* run_;  // the solver tells no progress: its bar only shows it runs
    QLabel* status_;
    BoardRowTable* rows_;
    SetAsideRows* setAside_;
    SweepPanel* sweep_;
    QLabel* newValues_;
    QPushButton* save_;
    QPushButton* saveParts_;
    QPushButton* saveChanges_;
    QList<QWidget*> inputs_;  // disabled while the solver runs

    StockListStore& stockLists_;
    Board board_;  // as read; the table holds the user's allowances and Keep
    std::string partsText_;  // the parts list's text as read, written back by Save parts list
    bool hasBoard_ = false;
    QString boardPath_;  // of the board shown
    QString saveFolder_;  // of the last parts list or changes saved; empty: the parts list's
    bool unsavedWork_ = false;
    QString openFolder_;
    std::shared_ptr<const BoardOutcome> outcome_;
    bool outcomeStale_ = false;  // the inputs no longer ask the question the outcome answers
    bool consolidating_ = false;
    QString& csvFolder_;  // where Save as CSV starts, shared with every window
    WindowWorker<BoardOutcome> worker_;
};

}  // namespace zorvik
