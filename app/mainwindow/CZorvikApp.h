#pragma once

namespace zorvik {

// The application object. The program's entry (main.cpp) makes the toolkit's application
// object and then runs InitInstance and ExitInstance, in that order, once each.
class CZorvikApp {
public:
    // Prepares the process's user interface and runs the main window modally until it closes.
    // Returns false: the program has no message loop of its own after the dialog.
    virtual bool InitInstance();
    // The exit status of the process; 0.
    virtual int ExitInstance();

    virtual ~CZorvikApp() = default;

    // What every window of the program needs before the first one is built: the control kits'
    // classes, the icons by number and the user's decimal separator for the value parser.
    // Needs the toolkit's application object; the tests call it too.
    static void SetUpWindowServices();
};

extern CZorvikApp theApp;

}  // namespace zorvik
