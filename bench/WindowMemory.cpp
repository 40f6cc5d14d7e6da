// Resident memory of the main window's largest calculation and of a small one after it, with the
// real window driven as a person drives it: series 192 for R1 (R2 and R3 tied to it, every value
// ticked), all six shapes, 4K99, Calculate; then series 24 and Calculate again. Prints the peak
// resident set of the first and the resident set after the second. Run it under xvfb-run (or with
// QT_QPA_PLATFORM=offscreen); it reads and writes no settings.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/mainwindow/CZorvikApp.h"
#include "app/mainwindow/CZorvikDlg.h"
#include "controls/CColorListCtrl.h"
#include "tests/app/MainDialogSupport.h"

using namespace zorvik;

namespace {

// The series selector's items: "24", "12", "6", "48", "96", "192".
constexpr int kSeries24 = 0;
constexpr int kSeries192 = 5;

// A figure of /proc/self/status ("VmHWM" the peak, "VmRSS" the current resident set) in KiB.
long StatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

double Megabytes(long kb)
{
    return static_cast<double>(kb) * 1024 / 1e6;
}

// Chooses R1's series and presses Calculate; returns the rows listed.
int CalculateWithSeries(CZorvikDlg& dialog, int series)
{
    ChooseSeries(dialog, 0, series);
    QWidget* calculate = dialog.Controls().calculate;
    QTest::mouseClick(calculate, Qt::LeftButton, {}, calculate->rect().center());
    return dialog.Controls().results->GetItemCount();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("ZORVIK_NO_SETTINGS", "1");
    QApplication application(argc, argv);
    CZorvikApp::SetUpWindowServices();
    CZorvikDlg dialog;
    dialog.show();
    std::printf("window shown: resident set %.0f MB\n", Megabytes(StatusKb("VmRSS")));
    dialog.Controls().requiredValue->setText(QStringLiteral("4990"));
    for (CPictureButton* button : dialog.Controls().netTypes) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    const int e192Rows = CalculateWithSeries(dialog, kSeries192);
    std::printf("E192, all six shapes, 4K99 (%d rows listed): peak resident set %.0f MB\n", e192Rows,
                Megabytes(StatusKb("VmHWM")));
    const int e24Rows = CalculateWithSeries(dialog, kSeries24);
    std::printf("then E24, all six shapes, 4K99 (%d rows listed): resident set %.0f MB\n", e24Rows,
                Megabytes(StatusKb("VmRSS")));
    return 0;
}
