#include "Entry.h"
#include "StartupPolicy.h"
#include "support/TestApp.h"

// Start-up is the program's: a test of a lower layer that calls these does not link.
bool TestApp::start() { return Entry::load(ctx()); }

void TestApp::loadModules() {
    StartupPolicy::loadCore(ctx());
    StartupPolicy::loadFeatures(ctx());
}
