#include "app/mainwindow/CZorvikApp.h"

#include <QApplication>
#include <QSettings>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "app/mainwindow/CZorvikDlg.h"
#include "app/mainwindow/SessionFile.h"
#include "engine/values/ValueText.h"

namespace zorvik {

CZorvikApp theApp;

void CZorvikApp::SetUpWindowServices()
{
    // The toolkit's application object exists already (the entry made it); what the program
    // adds to it: the user's decimal separator as the toolkit sees it, read by the value parser
    // on every call.
    SetDecimalSeparatorSource(SystemDecimalSeparator);
}

bool CZorvikApp::InitInstance()
{
    SetUpWindowServices();
    const std::unique_ptr<QSettings> session = OpenSession(QCoreApplication::arguments());
    CZorvikDlg dialog;
    dialog.KeepSessionIn(session.get());
    dialog.exec();
    return false;
}

int CZorvikApp::ExitInstance()
{
    return 0;
}

}  // namespace zorvik
