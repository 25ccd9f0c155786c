// mosslight-levels: the level designer's headless tool (validate, render, play maps).
#include <iostream>
#include <string>
#include <vector>

#include "app/levels/LevelTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Mosslight::LevelTool::Run(args, std::cout, std::cerr);
}
