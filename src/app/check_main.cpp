// vellmora-check: proves each level finishable with no dead end, from the rows the engine runs
// (docs/checker.md). With no arguments it checks every level of the registry; with level numbers,
// those. Exit status: 0 when every level checked is finishable from every reachable state and
// fully modelled, 1 otherwise, 2 for a bad command line.
#include <iostream>
#include <string>

#include "app/check/explore.h"
#include "packages/levels.h"

int main(int argc, char** argv) {
    std::vector<const vm::LevelEntry*> levels;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const vm::LevelEntry* e = a.find_first_not_of("0123456789") == std::string::npos && a.size() < 4
                                      ? vm::levelEntry(std::stoi(a))
                                      : nullptr;
        if (!e) {
            std::cerr << "usage: vellmora-check [LEVEL...]   (no such level: " << a << ")\n";
            return 2;
        }
        levels.push_back(e);
    }
    if (levels.empty())
        for (const vm::LevelEntry& e : vm::levelRegistry()) levels.push_back(&e);
    int status = 0;
    double seconds = 0;
    long states = 0;
    for (const vm::LevelEntry* e : levels) {
        const vm::check::LevelModel model(e->data());
        const vm::check::Report r = vm::check::explore(model);
        vm::check::print(std::cout, r);
        std::cout << "  checked in " << r.seconds << " s, " << r.bytes / 1024 << " KiB of tables\n";
        seconds += r.seconds;
        states += r.states;
        if (!r.ok()) status = 1;
    }
    std::cout << states << " states in " << seconds << " s";
    if (seconds > 0) std::cout << " (" << long(double(states) / seconds) << " states a second)";
    std::cout << "\n";
    return status;
}
