/*
 * Steps a scene frame by frame while a node moves between two sectors, and collects a line of text
 * for each enter callback of its agent, so that both the order and the number of entries can be
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sector.h"
#include "engine/scene/SectorAgent.h"
#include "support/EngineFixture.h"

using engine::Node;

TEST(SectorAgent, ASectorWithinTheRadiusIsEnteredOnceUntilItIsLeft) {
    EngineFixture f;
    auto scene = f.engine().scenes().createScene();
    auto model = Node::create("Node");
    scene->getRoot()->addChild(model);
    auto near = Node::create("near");
    near->setPosition({3000, 0, 0});
    auto sector = near->createComponent<engine::Sector>(engine::Sector::kComponentName);
    sector->type = 1;
    sector->params["EffectName"] = "effect/bin/scene/fire.effect";
    auto far = Node::create("far");
    far->setPosition({9000, 0, 0});
    far->createComponent<engine::Sector>(engine::Sector::kComponentName)->type = 2;
    scene->getRoot()->addChild(near);
    scene->getRoot()->addChild(far);

    auto agent = engine::SectorAgent::attach(model);
    EXPECT_EQ(engine::SectorAgent::attach(model), agent) << "one agent per node";
    agent->setRadius(5000);
    std::vector<std::string> entered;
    agent->onSectorEnter([&](int type, const Node::Ptr& n, const auto& params) {
        // A sector without the parameter leaves the last part empty, as in "far:2:".
        entered.push_back(n->getName() + ":" + std::to_string(type) + ":" +
                          (params.count("EffectName") ? params.at("EffectName") : std::string()));
    });

    // Near is 3000 away, inside the radius of 5000, and far is 9000 away. Three frames must still
    // give a single entry.
    f.frames(3);
    EXPECT_EQ(entered, (std::vector<std::string>{"near:1:effect/bin/scene/fire.effect"}));

    // From here near is 6000 away and so is left, which lets the return below report it again.
    model->setPosition({9000, 0, 0}); // leaves near, enters far
    f.frames(1);
    model->setPosition({0, 0, 0}); // back to near
    f.frames(2);
    EXPECT_EQ(entered, (std::vector<std::string>{"near:1:effect/bin/scene/fire.effect",
                                                 "far:2:", "near:1:effect/bin/scene/fire.effect"}));
}
