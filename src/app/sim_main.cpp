// vellmora-sim: plays scenario files on the headless backend (docs/scenarios.md).
#include <iostream>

#include "app/game_app.h"
#include "app/sim/runner.h"

int main(int argc, char** argv) {
    return vm::sim::runScenarios(vm::gameApp(), argc, argv, std::cout, std::cerr);
}
