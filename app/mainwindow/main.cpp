#include <QApplication>

#include <cstdio>

#include "app/mainwindow/CZorvikApp.h"
#include "app/mainwindow/GraphicalSession.h"

int main(int argc, char** argv)
{
    if (!GraphicalSessionAvailable()) {
        std::fprintf(stderr, "%s\n", NoGraphicalSessionMessage());
        return 1;
    }
    const auto application = CreateApplicationOrExit(argc, argv);
    theApp.InitInstance();
    return theApp.ExitInstance();
}
