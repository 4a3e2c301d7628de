#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "support/client/ClientFixture.h"

// A drag across the stage's area through the screen turns the model standing on its root: a
// drag to the right turns it away from where it faced, the same drag back to the left turns it
// back.
inline void expectTurnsUnderDrag(ClientFixture& t, const engine::Widget& area, const engine::Node& root) {
    const double before = root.getRotation().y;
    t.drag(area, {160, 0});
    EXPECT_GT(std::abs(root.getRotation().y - before), 1) << "a drag to the right turns the model";
    t.drag(area, {-160, 0});
    EXPECT_NEAR(root.getRotation().y, before, 1e-6) << "the same drag to the left turns it back";
}
