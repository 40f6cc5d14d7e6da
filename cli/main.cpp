#include <iostream>

#include "CalcProgram.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return RunCalcProgram(argc, argv, std::cout, std::cerr);
}
