#include "app/game_app.h"

#include "fixture/fixture_app.h"

namespace vm {

// Until the shell and its art are in, the window and the runner play the fixture app.
AppDefinition gameApp() { return fixtureApp(); }

}  // namespace vm
