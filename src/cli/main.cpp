#include "tools.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::cout << "usage: lexorin-cli make|render|export|info|convert ...\n";
        return argc < 2 ? 2 : 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "lexorin-cli 3.2\n";
        return 0;
    }
    std::cerr << "lexorin-cli: unknown command \"" << argv[1] << "\"\n";
    return 2;
}
