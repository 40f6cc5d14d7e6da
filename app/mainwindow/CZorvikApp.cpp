#include "CZorvikApp.h"

#include <QApplication>

#include "CZorvikDlg.h"
#include "ControlKits.h"
#include "DecimalSeparator.h"
#include "IconProvider.h"
#include "Icons.h"
#include "ValueText.h"

CZorvikApp theApp;

void CZorvikApp::SetUpWindowServices()
{
    // The standard controls need no set-up under Qt; our own control kits register their
    // classes here, where the classic program initialised the common controls.
    RegisterControlKits();
    // The toolkit's application object exists already (the entry made it); what the program
    // adds to it: the icons its dialogs ask for by number, and the user's decimal separator as
    // the toolkit sees it, read by the value parser on every call.
    SetIconProvider(LoadIcon);
    SetDecimalSeparatorSource(userDecimalSeparator);
}

bool CZorvikApp::InitInstance()
{
    SetUpWindowServices();
    // Embedded controls need no hosting and the program keeps no settings, so the last two
    // steps of the classic start-up have nothing to do here.

    CZorvikDlg dialog;
    dialog.DoModal();
    return false;
}

int CZorvikApp::ExitInstance()
{
    return 0;
}
