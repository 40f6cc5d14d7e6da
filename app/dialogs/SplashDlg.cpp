/*
 * Sets the label text without forcing a paint; the functions in ProgressWindow.cpp repaint after
 * each change.
 */
#include "app/dialogs/SplashDlg.h"

#include <QLabel>

#include "resources/Icons.h"

namespace zorvik {

CSplashDlg::CSplashDlg(QWidget* parent)
    : TemplateDialog(ProgressDialogTemplate(), parent)
{
}

void CSplashDlg::SetStatus(const QString& text)
{
    ui_.status->setText(text);
}

bool CSplashDlg::OnInitDialog()
{
    setWindowIcon(LoadIcon(IconId::kProgress));
    return true;
}

}  // namespace zorvik
