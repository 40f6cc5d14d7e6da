#include "SplashDlg.h"

#include "DialogTemplates.h"
#include "Icons.h"

CSplashDlg::CSplashDlg(QWidget* parent) : Dialog(ProgressDialogTemplate(), parent) {}

bool CSplashDlg::OnInitDialog()
{
    setWindowIcon(LoadIcon(IconId::kProgress));
    return true;
}
