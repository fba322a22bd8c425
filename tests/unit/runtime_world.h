#pragma once
// A small world for the runtime's own tests: a library of test symbols and a runtime on virtual
// time with no services.
#include <string>
#include <vector>

#include "platform/display/builder.h"
#include "platform/runtime.h"

namespace vm::test {

inline Library makeTestLibrary() {
    Library lib;
    {
        SymbolBuilder b(lib, "Kid", 3);
        b.shape(Shape::rect({0, 0, 10, 10}, Paint::solid(0xff0000)));
    }
    {
        // labels a1 (1), a2 (4), a3 (7); "kid" lives on frames 4 to 6, "always" on every frame
        SymbolBuilder b(lib, "Box", 10);
        b.label(1, "a1").label(4, "a2").label(7, "a3");
        b.shape(Shape::rect({0, 0, 100, 100}, Paint::solid(0x00ff00)));
        b.place("always", "Kid").at(5, 5);
        b.place("kid", "Kid", 4, 6).key(4, 20, 20).tweenTo(6, 40, 20);
    }
    SymbolBuilder(lib, "Still", 3).stopped();
    {
        SymbolBuilder b(lib, "Root", 1);
        b.place("still", "Still");
        b.place("box", "Box").at(100, 100);
        b.place("btn", "Kid").at(300, 300).scale(4);
        b.place("masked", "Kid").at(500, 300).scale(4).mask({0, 0, 5, 5});
    }
    return lib;
}

struct World {
    Library lib = makeTestLibrary();
    Runtime rt{lib, Services{}};
    Clip root = rt.stage().setRoot(*lib.symbol("Root"));
    Clip box = root.child("box");
    std::vector<std::string> log;

    World() {
        box.stop();
    }
    auto rec(std::string s) {
        return [this, s] { log.push_back(s); };
    }
    // One top-level callback of test code.
    template <class F>
    void step(F f) {
        rt.stage().dispatch().run(f);
    }
};

}  // namespace vm::test
