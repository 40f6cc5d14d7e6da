#include <QApplication>

#include <cstdio>

#include "CZorvikApp.h"
#include "GraphicalSession.h"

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
