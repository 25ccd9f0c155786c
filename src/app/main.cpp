// mosslight: the game.
#include <iostream>

#include "app/game/GameStart.h"

int main(int argc, char** argv) {
    return Mosslight::App::RunMosslight(argc, argv, std::cout, std::cerr);
}
