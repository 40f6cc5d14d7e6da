// How long the program's own work of a Calculate takes with every value and every shape:
// reading the inputs, the calculation and filling the list. The 100 ms polling step and the
// 2 s notice are left out; they are waiting, not work.
#include <QLineEdit>
#include <QTest>

#include "app/dialogs/ProgressWindow.h"
#include "controls/CColorListCtrl.h"
#include "tests/app/MainDialogSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// The main window with the stages of its Calculate command within reach.
class StagedDlg : public CZorvikDlg {
public:
    using CZorvikDlg::PrepareCalculation;
    using CZorvikDlg::RunCalculation;
    using CZorvikDlg::ShowResults;
};
}  // namespace

class MainBenchmarkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CZorvikApp::SetUpWindowServices(); }

    void init()
    {
        dialog_ = std::make_unique<StagedDlg>();
        dialog_->show();
        dialog_->Controls().requiredValue->setText("4k7");
        for (CPictureButton* button : dialog_->Controls().netTypes) QTest::mouseClick(button, Qt::LeftButton);
    }

    void cleanup() { dialog_.reset(); }

    void wholeCommandWithoutWaiting()
    {
        QBENCHMARK
        {
            dialog_->PrepareCalculation();
            dialog_->RunCalculation();
            CloseProgressWindow();
            dialog_->ShowResults();
        }
        QCOMPARE(dialog_->Controls().results->GetItemCount(), 1000);
    }

    void readingTheInputs()
    {
        QBENCHMARK
        {
            dialog_->PrepareCalculation();
            CloseProgressWindow();
        }
    }

    void calculation()
    {
        dialog_->PrepareCalculation();
        CloseProgressWindow();
        QBENCHMARK
        {
            dialog_->RunCalculation();
        }
    }

    void fillingTheList()
    {
        dialog_->PrepareCalculation();
        CloseProgressWindow();
        dialog_->RunCalculation();
        QBENCHMARK
        {
            dialog_->ShowResults();
        }
    }

private:
    std::unique_ptr<StagedDlg> dialog_;
};

ZORVIK_TEST_CLASS(MainBenchmarkTest)
#include "MainBenchmarkTest.moc"
