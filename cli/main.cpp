#include <csignal>
#include <iostream>

#include "cli/CalcProgram.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // Without this a closed pipe would end the process by a signal, without a word; ignored, the
    // write fails with EPIPE, which RunCalcProgram reports like any other failed write.
    std::signal(SIGPIPE, SIG_IGN);
    return zorvik::RunCalcProgram(argc, argv, std::cout, std::cerr);
}
