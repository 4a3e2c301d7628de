/*
 * Checks that framework::make runs the virtual set-up on the finished object and that Owned calls
 * destroy before the destructor, by comparing the steps logged in gSteps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/TwoPhase.h"

namespace {

std::vector<std::string> gSteps;

class Base {
public:
    explicit Base(int value) : mValue(value) {}
    virtual ~Base() { gSteps.push_back("~Base"); }
    void setUp() { init(); }
    void destroy() { gSteps.push_back("destroy"); }

protected:
    // Called from Base's constructor, this would never reach an override; setUp runs once the
    // whole object exists.
    virtual void init() { gSteps.push_back("Base::init " + std::to_string(mValue)); }

private:
    int mValue;
};

class Derived : public Base {
public:
    using Base::Base;

protected:
    void init() override {
        Base::init();
        gSteps.push_back("Derived::init");
    }
};

} // namespace

TEST(TwoPhase, TheSetUpReachesTheSubclassAndDestroyRunsBeforeTheDestructor) {
    gSteps.clear();
    {
        framework::Owned<Base> object = framework::make<Derived>(7);
        EXPECT_EQ(gSteps, (std::vector<std::string>{"Base::init 7", "Derived::init"}));
    }
    EXPECT_EQ(gSteps, (std::vector<std::string>{"Base::init 7", "Derived::init", "destroy", "~Base"}));
}
