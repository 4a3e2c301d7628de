#include <gtest/gtest.h>

#include <memory>

#include "core/framework/View.h"
#include "core/framework/ViewRef.h"

namespace {

ViewInit plainInit() {
    ViewInit init;
    init.name = "held";
    return init;
}

} // namespace

TEST(ViewRef, AnswersTheViewOnlyWhileItLivesAndIsNotTakenDown) {
    ViewRef<View> none;
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_EQ(none.object(), nullptr);

    auto view = std::make_unique<View>(plainInit());
    ViewRef<View> ref(view.get());
    EXPECT_EQ(ref.get(), view.get());
    EXPECT_EQ(ref.object(), view.get());

    // Taken down but not yet freed: no longer handed out for use, still there for unhooking.
    view->destroy();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(ref.object(), view.get());

    // Freed: the stale pointer is never answered.
    view.reset();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(ref.object(), nullptr);
}

TEST(ViewRef, ResetFollowsTheNewViewAndForgetsTheOld) {
    auto first = std::make_unique<View>(plainInit());
    auto second = std::make_unique<View>(plainInit());
    ViewRef<View> ref(first.get());
    ref.reset(second.get());
    first.reset();
    EXPECT_EQ(ref.get(), second.get()) << "the first view's end does not touch the second";
    ref.reset();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(ref.object(), nullptr);
}
