/*
 * Exercises the queue that plays windows, effects and callbacks one item after another. The
 * fixture enters the test windows, opens "Panel" as the host for effects, and then each test adds
 * items and moves frames or the clock. An item added while idle starts inside addQueue; later ones
 * wait by priority. A playing item ends by its window closing, its time running out or its
 * callback returning, while a poll picks up what those miss. Checks therefore depend on whether a
 * close, a frame or a longer advance came before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeedbackWindows.h"
#include "core/global/Game.h"
#include "core/common/ScriptError.h"
#include "core/global/GameScene.h"
#include "core/global/ModulesDefine.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EffectWidget.h"

namespace {

using Q = UIEffectPlayQueueHelper;
using Item = Q::QueueItem;
using P = Q::PlayPriority;

// What callbacks did, and a callback that queues another item from inside.
struct Calls : Lifetime {
    std::vector<std::string> lines;
    // Has to be set before queueing() runs with an item in toQueue; SetUp does this for the
    // fixture's calls.
    Q* queue = nullptr;
    std::optional<Item> toQueue;
    void first() { lines.push_back("first"); }
    void second() { lines.push_back("second"); }
    void queueing() {
        lines.push_back("queueing");
        if (toQueue) {
            queue->addQueue(*toQueue);
        }
    }
    // Notes its line before raising the error, so a test can see that the callback was reached
    // although it never returns normally.
    void failing() {
        lines.push_back("failing");
        error("a callback that fails");
    }
};

// Without a priority the item is ordered as if it had 0, ahead of the positive ones.
Item viewItem(std::string name, std::optional<double> priority = std::nullopt) {
    Item i;
    i.action = Q::ActionType::View;
    i.view = std::move(name);
    i.playPriority = priority;
    return i;
}

// The member function is a template argument and the owner is passed by address, so two items can
// be compared by both function and owner.
template <auto F>
Item callItem(Calls& calls, std::optional<double> priority = std::nullopt) {
    Item i;
    i.action = Q::ActionType::CallBack;
    i.callBack = Q::CallBack::of<F>(&calls);
    i.playPriority = priority;
    return i;
}

struct PopupQueue : ::testing::Test {
    // Declared first because the queue below is fetched from this client's modules; it is also
    // destroyed last, after the calls that the callbacks point to.
    ClientFixture t{feedbackRes(), Start::Loaded};
    Q& queue = t.ctx().modules().get<Q>("UIEffectPlayQueueHelper");
    Calls calls;
    View* host = nullptr;

    void SetUp() override {
        addFeedbackWindows(t.uiList());
        calls.queue = &queue;
        host = t.ui().open("Panel");
        ASSERT_NE(host, nullptr);
    }
    // The popup windows open now, in name order.
    std::vector<std::string> openPopups() {
        std::vector<std::string> out;
        for (const char* n : {"Popup1", "Popup2", "Popup3", "Popup4"}) {
            if (t.ui().isOpened(n)) {
                out.push_back(n);
            }
        }
        return out;
    }
    // The parent is held weakly, so the item does not keep the slot alive. The delay is the time
    // the item takes in the queue, which is separate from how long the effect file plays.
    Item effectItem(int64_t id, std::optional<double> delay) {
        Item i;
        i.action = Q::ActionType::Effect;
        i.effectType = Q::EffectType::UIEffect;
        i.effectId = id;
        i.parent = std::weak_ptr<engine::Widget>(host->getWidget("conSlot"));
        i.pos = engine::Vector2{20, 30};
        i.delayTime = delay;
        return i;
    }
    // Runs the updates up to the one that runs a next-frame call queued now.
    void nextFrame() { t.frames(2); }
    // Closes the window and runs the frames up to the one in which the next item may start.
    void closeAndStep(const char* name) {
        t.ui().close(name);
        nextFrame();
    }
};

using Names = std::vector<std::string>;

// Opening the window and handing it the parameters are two steps: the window comes up first, then
// showGain is called on it with the table.
TEST_F(PopupQueue, AnItemAddedToAnIdleQueuePlaysAtOnce) {
    Item item = viewItem("Popup1");
    item.updateFunc = Q::viewUpdate(&PopupView::showGain);
    auto gain = DynTable::make();
    gain->set("tid", 1001);
    item.updateFuncParams = gain;
    queue.addQueue(item);
    ASSERT_EQ(openPopups(), (Names{"Popup1"}));
    auto* popup = t.ui().getView<PopupView>("Popup1");
    ASSERT_EQ(popup->gains.size(), 1u) << "the update is called once after opening";
    EXPECT_EQ(popup->gains[0].tableValue()->get("tid"), DynValue(1001));
    EXPECT_TRUE(queue.isPlaying());
    EXPECT_TRUE(queue.isPolling());
}

// Waiting items go in as Popup4, Popup3, Popup2 and are expected back in the opposite order, so
// playing them in the order of adding would fail. Popup1 keeps its place whatever its priority,
// since it started while the queue was idle.
TEST_F(PopupQueue, WaitingItemsPlayOneAtATimeByPriorityEachTheFrameAfterTheLastClosed) {
    queue.addQueue(viewItem("Popup1", P::UIEffect));
    queue.addQueue(viewItem("Popup4", P::VipView));
    queue.addQueue(viewItem("Popup3", P::CampHallStep));
    queue.addQueue(viewItem("Popup2", P::GetProp));
    EXPECT_EQ(openPopups(), (Names{"Popup1"}));
    EXPECT_EQ(queue.waitingCount(), 3u);
    for (const char* next : {"Popup2", "Popup3", "Popup4"}) {
        std::string shown = openPopups().front();
        t.ui().close(shown);
        EXPECT_TRUE(openPopups().empty()) << "not in the frame of the close";
        nextFrame();
        EXPECT_EQ(openPopups(), (Names{next}));
    }
}

// Popup4 is added last but counts as 0, which is below 10003, so it plays right after Popup1.
// Popup2 and Popup3 tie and stay in the order they were added.
TEST_F(PopupQueue, AnItemWithoutPriorityGoesBeforeEveryPositiveOneAndEqualOnesKeepTheirOrder) {
    queue.addQueue(viewItem("Popup1"));
    queue.addQueue(viewItem("Popup2", P::OneVsManyBoss));
    queue.addQueue(viewItem("Popup3", P::ThreeVsThreeEndReward));
    queue.addQueue(viewItem("Popup4"));
    closeAndStep("Popup1");
    EXPECT_EQ(openPopups(), (Names{"Popup4"}));
    closeAndStep("Popup4");
    EXPECT_EQ(openPopups(), (Names{"Popup2"})) << "two names share 10003: first come, first played";
    closeAndStep("Popup2");
    EXPECT_EQ(openPopups(), (Names{"Popup3"}));
}

TEST_F(PopupQueue, AnEffectItemEndsWhenItsTimeHasRunOutWhetherOrNotTheEffectStillShows) {
    queue.addQueue(effectItem(5002, 5)); // a looping effect
    queue.addQueue(viewItem("Popup1"));
    auto slot = host->getWidget("conSlot");
    ASSERT_EQ(slot->getChildrenCount(), 1u);
    EXPECT_EQ(slot->getChildren()[0]->getPosition(), (engine::Vector2{20, 30}));
    // 4.9 s is just short of the item's 5 s; another 0.2 s makes 5.1 and lets Popup1 open in that
    // same frame.
    t.advance(4.9);
    EXPECT_TRUE(openPopups().empty());
    t.advance(0.2);
    EXPECT_EQ(openPopups(), (Names{"Popup1"}));
    EXPECT_EQ(slot->getChildrenCount(), 1u) << "the effect is the caller's to end";
}

TEST_F(PopupQueue, AnEffectOfTheSceneLayerPlaysOnItsNode) {
    auto node = engine::Node::create("holder");
    t.game().scene().getScene()->getRoot()->addChild(node);
    Item item = effectItem(7001, 1);
    item.effectType = Q::EffectType::Effect;
    item.parent = std::weak_ptr<engine::Node>(node);
    queue.addQueue(item);
    ASSERT_EQ(node->getChildren().size(), 1u);
    auto effect = std::dynamic_pointer_cast<engine::Effect>(node->getChildren()[0]);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isPlaying());
    // The item's position has two coordinates; on the scene node the third becomes 0.
    EXPECT_EQ(effect->getPosition(), (engine::Vector3{20, 30, 0}));
    // The effect file lasts 0.5 s, so 0.6 s outlasts the effect but not the item's own time of 1
    // s.
    t.advance(0.6);
    EXPECT_TRUE(node->getChildren().empty()) << "a once-playing scene effect goes when it has played";
}

// By 0.55 s the poll has run with nothing waiting, so it drops the playing mark and stops itself.
// Popup2 then meets an idle queue and opens beside Popup1.
TEST_F(PopupQueue, OnceNothingWaitsThePollLetsTheNextItemStartWhileTheWindowIsStillOpen) {
    queue.addQueue(viewItem("Popup1"));
    t.advance(0.55);
    EXPECT_FALSE(queue.isPlaying());
    EXPECT_FALSE(queue.isPolling());
    queue.addQueue(viewItem("Popup2"));
    EXPECT_EQ(openPopups(), (Names{"Popup1", "Popup2"}));
}

// Popup1's item is already over when its window closes. If that close ended the current item,
// Popup3 would open over Popup2, and the extra frame gives such a wrong start time to show.
TEST_F(PopupQueue, ALateCloseOfAnEarlierWindowDoesNotEndTheItemPlayingNow) {
    queue.addQueue(viewItem("Popup1"));
    t.advance(0.55); // idle, Popup1 still open
    queue.addQueue(viewItem("Popup2"));
    queue.addQueue(viewItem("Popup3"));
    closeAndStep("Popup1");
    nextFrame();
    EXPECT_EQ(openPopups(), (Names{"Popup2"})) << "Popup3 waits for Popup2";
    closeAndStep("Popup2");
    EXPECT_EQ(openPopups(), (Names{"Popup3"}));
}

// Popup1 with priority 6 is dropped when the one with 8 arrives, so the matching goes by window
// and not by priority. The waiting items are then Popup2 at 5, Popup2 at 7 and Popup1 at 8.
TEST_F(PopupQueue, OnlyOneRemovesTheWaitingItemsForTheSameWindowButNotThePlayingOne) {
    queue.addQueue(viewItem("Popup1"));
    queue.addQueue(viewItem("Popup2", 5));
    queue.addQueue(viewItem("Popup1", 6));
    queue.addQueue(viewItem("Popup2", 7));
    Item only = viewItem("Popup1", 8);
    only.onlyOne = true;
    queue.addQueue(only);
    EXPECT_EQ(queue.waitingCount(), 3u) << "Popup2, Popup2, Popup1";
    EXPECT_EQ(openPopups(), (Names{"Popup1"}));
    EXPECT_TRUE(queue.checkIsInQueue("Popup1", Q::ActionType::View, 8));
    EXPECT_FALSE(queue.checkIsInQueue("Popup1", Q::ActionType::View, 6));
}

// Name, kind and priority must all agree; the false cases each change one of them or ask for the
// item that is already playing.
TEST_F(PopupQueue, CheckIsInQueueAnswersForAnyMatchingWaitingItem) {
    queue.addQueue(viewItem("Popup1"));
    queue.addQueue(viewItem("Popup2", 10));
    EXPECT_TRUE(queue.checkIsInQueue("Popup2", Q::ActionType::View, 10)) << "one waiting item, and it matches";
    EXPECT_FALSE(queue.checkIsInQueue("Popup1", Q::ActionType::View, std::nullopt)) << "the playing one is not waiting";
    EXPECT_FALSE(queue.checkIsInQueue("Popup2", Q::ActionType::View, 11));
    EXPECT_FALSE(queue.checkIsInQueue("Popup2", Q::ActionType::Effect, 10));
    queue.addQueue(viewItem("Popup3"));
    EXPECT_TRUE(queue.checkIsInQueue("Popup3", Q::ActionType::View, 0)) << "an absent priority counts as 0";
    EXPECT_TRUE(queue.checkIsInQueue("Popup2", Q::ActionType::View, 10));
}

// The callback waits for the next frame like any item, but nothing has to close after it, so
// Popup2 follows without a further frame.
TEST_F(PopupQueue, ACallBackEndsWhenCalledSoTheNextItemOpensInTheSameStep) {
    queue.addQueue(viewItem("Popup1"));
    queue.addQueue(callItem<&Calls::first>(calls, 1));
    queue.addQueue(viewItem("Popup2", 2));
    t.ui().close("Popup1");
    EXPECT_TRUE(calls.lines.empty());
    nextFrame();
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"first"}));
    EXPECT_EQ(openPopups(), (Names{"Popup2"}));
    EXPECT_TRUE(queue.isPlaying());
}

// addQueue is entered again while the callback's own item is still being played. When the callback
// returns, its ending must not clear the mark that Popup3 has just set, or Popup4 would open too.
TEST_F(PopupQueue, ACallBackThatQueuesAnItemStartsItFromInsideTheCallback) {
    calls.toQueue = viewItem("Popup3");
    queue.addQueue(callItem<&Calls::queueing>(calls));
    EXPECT_EQ(openPopups(), (Names{"Popup3"}));
    EXPECT_TRUE(queue.isPlaying()) << "the item started inside keeps its mark";
    queue.addQueue(viewItem("Popup4"));
    EXPECT_EQ(openPopups(), (Names{"Popup3"}));
}

TEST_F(PopupQueue, FailingItemsEndAtOnceAndTheQueueGoesOn) {
    Item gone = effectItem(5001, 3);
    // The only owner of the new widget is a temporary that ends with this statement, so the weak
    // pointer has expired before the item is queued.
    gone.parent = std::weak_ptr<engine::Widget>(engine::Widget::create("dropped"));
    queue.addQueue(viewItem("Popup1"));
    queue.addQueue(viewItem("NoSuchWindow", 1));    // never opens
    queue.addQueue(effectItem(5001, std::nullopt)); // no time of its own
    queue.addQueue(gone);                           // its parent is gone
    queue.addQueue(callItem<&Calls::failing>(calls, 4));
    queue.addQueue(callItem<&Calls::second>(calls, 5));
    queue.addQueue(viewItem("Popup2", 6));
    // The three items before the failing callback end one after another in a single step. The
    // error then breaks off that step, which is why "second" is still missing after the frame and
    // comes only with the poll.
    t.ui().close("Popup1");
    nextFrame(); // the failing callback's error reaches the error handler
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"failing"}));
    t.advance(0.6); // the poll goes on from there
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"failing", "second"}));
    EXPECT_EQ(openPopups(), (Names{"Popup2"}));
    EXPECT_EQ(queue.waitingCount(), 0u);
}

TEST_F(PopupQueue, AnItemThatFailsAsItIsAddedLeavesThePollRunningForWhatComesNext) {
    // The queue is idle, so the callback runs inside addQueue and its error reaches the caller
    // directly, not the error handler.
    EXPECT_THROW(queue.addQueue(callItem<&Calls::failing>(calls)), ScriptError);
    EXPECT_FALSE(queue.isPlaying());
    EXPECT_TRUE(queue.isPolling());
    queue.addQueue(viewItem("Popup1"));
    EXPECT_EQ(openPopups(), (Names{"Popup1"}));
}

TEST_F(PopupQueue, AWindowDestroyedWithoutClosingEndsItsItemAtThePoll) {
    queue.addQueue(viewItem("Popup1"));
    queue.addQueue(viewItem("Popup2"));
    t.ui().destroyAllTopUI();
    // The destroyed window reported no close, so Popup1's listener is still there and its item
    // still counts as playing until the poll finds the window gone.
    EXPECT_EQ(queue.closeListenerCount(), 1u);
    t.advance(0.55);
    EXPECT_TRUE(t.ui().isOpened("Popup2"));
}

// The window and the effect start together, and the callback part is passed over. Closing Popup1
// ends the whole item although the effect part has 2 s; waiting 2.1 s more shows that its late end
// does not touch the next item.
TEST_F(PopupQueue, AQueueItemPlaysItsPartsTogetherAndEndsWithTheFirstOfThem) {
    Item together;
    together.action = Q::ActionType::Queue;
    together.queue = {viewItem("Popup1"), effectItem(5001, 2), callItem<&Calls::first>(calls)};
    queue.addQueue(together);
    queue.addQueue(viewItem("Popup2"));
    EXPECT_EQ(openPopups(), (Names{"Popup1"}));
    EXPECT_EQ(host->getWidget("conSlot")->getChildrenCount(), 1u);
    EXPECT_TRUE(calls.lines.empty()) << "parts of other kinds are skipped";
    closeAndStep("Popup1");
    EXPECT_EQ(openPopups(), (Names{"Popup2"}));
    t.advance(2.1);
    EXPECT_EQ(openPopups(), (Names{"Popup2"})) << "the effect's later end is not Popup2's";
}

// Clearing drops the waiting items and the close listener together, so closing Popup1 afterwards
// starts nothing. The last addition shows that the queue can be used again at once.
TEST_F(PopupQueue, ClearReturnsToIdleAndLeavesOpenWindowsOpen) {
    queue.addQueue(viewItem("Popup1"));
    queue.addQueue(effectItem(5001, 1));
    queue.addQueue(viewItem("Popup2"));
    queue.clear();
    EXPECT_FALSE(queue.isPlaying());
    EXPECT_FALSE(queue.isPolling());
    EXPECT_EQ(queue.waitingCount(), 0u);
    EXPECT_EQ(queue.closeListenerCount(), 0u);
    EXPECT_EQ(openPopups(), (Names{"Popup1"}));
    closeAndStep("Popup1");
    EXPECT_TRUE(openPopups().empty());
    queue.addQueue(viewItem("Popup3"));
    EXPECT_EQ(openPopups(), (Names{"Popup3"}));
}

TEST(PopupQueueEquality, ItemsAreTheSameByWindowEffectOrFunction) {
    Calls a, b;
    Item effect1;
    effect1.action = Q::ActionType::Effect;
    effect1.effectId = 5001;
    // Keeps the id 5001 and changes only the layer, to show that the id alone does not make two
    // effects the same.
    Item effect2 = effect1;
    effect2.effectType = Q::EffectType::Effect;
    Item queueOfOne;
    queueOfOne.action = Q::ActionType::Queue;
    queueOfOne.queue = {viewItem("Popup1")};
    Item queueOfTwo = queueOfOne;
    queueOfTwo.queue.push_back(viewItem("Popup2"));
    struct Case {
        const char* what;
        Item x, y;
        bool same;
    };
    // Priorities 1 and 9 still count as the same window. The last row compares a queue of two
    // different parts with an equal copy and expects false, so equal part lists are not enough for
    // a match.
    const Case cases[] = {
        {"same window", viewItem("Popup1", 1), viewItem("Popup1", 9), true},
        {"other window", viewItem("Popup1"), viewItem("Popup2"), false},
        {"same effect", effect1, effect1, true},
        {"other effect layer", effect1, effect2, false},
        {"other kind", viewItem("Popup1"), effect1, false},
        {"same function of one owner", callItem<&Calls::first>(a), callItem<&Calls::first>(a), true},
        {"another owner", callItem<&Calls::first>(a), callItem<&Calls::first>(b), false},
        {"another function", callItem<&Calls::first>(a), callItem<&Calls::second>(a), false},
        {"queues of one same part", queueOfOne, queueOfOne, true},
        {"queues with differing parts", queueOfTwo, queueOfTwo, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Q::comparePlayParam(c.x, c.y), c.same) << c.what;
    }
}

} // namespace
