/*
 * Starts the application only when a graphical session is available; otherwise it prints why to
 * standard error and returns 1 before creating any application object.
 */
#include <QApplication>

#include <cstdio>

#include "app/mainwindow/CZorvikApp.h"
#include "app/mainwindow/GraphicalSession.h"

int main(int argc, char** argv)
{
    if (!zorvik::GraphicalSessionAvailable()) {
        std::fprintf(stderr, "%s\n", zorvik::NoGraphicalSessionMessage());
        return 1;
    }
    const auto application = zorvik::CreateApplicationOrExit(argc, argv);
    zorvik::theApp.InitInstance();
    return zorvik::theApp.ExitInstance();
}
