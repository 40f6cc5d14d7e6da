/*
 * Builds a version line that depends on where the box was opened, hands it to the dialog, and
 * copies it into the label during initialisation, so a text set after that would not show.
 */
#include "app/dialogs/AboutDlg.h"

#include <QLabel>

#include "resources/Icons.h"

namespace zorvik {

namespace {
constexpr const char* kVersion = "3.0.0.101";
constexpr const char* kBuildDate = "11.10.2016";
}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : TemplateDialog(AboutDialogTemplate(), parent)
{
}

bool CAboutDlg::OnInitDialog()
{
    ui_.version->setText(versionText_);
    const QIcon icon = LoadIcon(IconId::kApplication);
    ui_.icon->setPixmap(icon.pixmap(ui_.icon->size()));
    setWindowIcon(icon);
    return true;
}

QString AboutVersionText(AboutOpener opener)
{
    // Both formats take the version first and the build date second, so one argument list serves
    // either.
    const char* format = opener == AboutOpener::SystemMenu ? "Zorvik Version %s b %s" : "Zorvik v%s b %s";
    return QString::asprintf(format, kVersion, kBuildDate);
}

void ShowAboutBox(QWidget* parent, AboutOpener opener)
{
    CAboutDlg about(parent);
    about.SetVersionText(AboutVersionText(opener));
    about.exec();
}

}  // namespace zorvik
