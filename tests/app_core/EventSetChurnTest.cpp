#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "core/common/EventSet.h"
#include "core/common/Lifetime.h"

namespace {

inline constexpr EventName<> EV_CHURN{"EV_CHURN"};
inline constexpr EventName<> EV_OTHER{"EV_OTHER"};

struct ChurnOwner : Lifetime {
    int id = 0;
    std::vector<int>* heard = nullptr;
    void onEvent() { heard->push_back(id); }
    void onSecond() { heard->push_back(-id); }
};

// Long runs of adds and removes, of many listeners and two handlers, some of them made
// during a dispatch of their own type, against a plain set of what must be registered.
TEST(EventSetChurnTest, ManyChangesKeepExactlyTheRegisteredListeners) {
    EventSet set;
    std::vector<int> heard;
    std::vector<std::unique_ptr<ChurnOwner>> owners;
    for (int i = 1; i <= 300; ++i) {
        owners.push_back(std::make_unique<ChurnOwner>());
        owners.back()->id = i;
        owners.back()->heard = &heard;
    }
    std::set<int> model; // +id for onEvent, -id for onSecond
    std::mt19937 rng(7);
    auto apply = [&](bool add, int key) {
        ChurnOwner* o = owners[static_cast<size_t>(std::abs(key) - 1)].get();
        if (add && key > 0) {
            set.addEventListener<&ChurnOwner::onEvent>(EV_CHURN, o);
        } else if (add) {
            set.addEventListener<&ChurnOwner::onSecond>(EV_CHURN, o);
        } else if (key > 0) {
            set.removeEventListener<&ChurnOwner::onEvent>(EV_CHURN, o);
        } else {
            set.removeEventListener<&ChurnOwner::onSecond>(EV_CHURN, o);
        }
    };
    auto randomKey = [&] {
        int id = std::uniform_int_distribution<int>(1, 300)(rng);
        return rng() % 2 ? id : -id;
    };
    auto expectHeard = [&](const char* when) {
        heard.clear();
        set.dispatchEvent(EV_CHURN);
        std::vector<int> got = heard;
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, std::vector<int>(model.begin(), model.end())) << when;
        EXPECT_EQ(set.listenerCount(EV_CHURN), model.size()) << when;
    };

    for (int round = 0; round < 40; ++round) {
        for (int k = 0; k < 200; ++k) {
            bool add = rng() % 3 != 0;
            int key = randomKey();
            apply(add, key);
            if (add) {
                model.insert(key);
            } else {
                model.erase(key);
            }
        }
        expectHeard("after direct changes");

        // The same kind of changes from inside a dispatch: queued, applied at its end.
        // Among them a listener added and removed at once, or removed and added again.
        std::vector<std::pair<bool, int>> queued;
        for (int k = 0; k < 100; ++k) {
            int key = randomKey();
            switch (rng() % 4) {
            case 0:
                queued.emplace_back(true, key);
                queued.emplace_back(false, key);
                break;
            case 1:
                queued.emplace_back(false, key);
                queued.emplace_back(true, key);
                break;
            default: queued.emplace_back(rng() % 2 == 0, key); break;
            }
        }
        struct ChurnDriver : Lifetime {
            std::vector<std::pair<bool, int>>* changes;
            std::function<void(bool, int)> apply;
            void onEvent() {
                for (auto [add, key] : *changes) {
                    apply(add, key);
                }
            }
        } churner;
        churner.changes = &queued;
        churner.apply = apply;
        set.addEventListener<&ChurnDriver::onEvent>(EV_OTHER, &churner);
        set.addEventListener<&ChurnDriver::onEvent>(EV_CHURN, &churner);
        heard.clear();
        set.dispatchEvent(EV_CHURN);
        set.removeEventListener<&ChurnDriver::onEvent>(EV_CHURN, &churner);
        set.removeEventListener<&ChurnDriver::onEvent>(EV_OTHER, &churner);
        for (auto [add, key] : queued) {
            if (add) {
                model.insert(key);
            } else {
                model.erase(key);
            }
        }
        expectHeard("after changes queued in a dispatch");
    }

    // Owners that go without removing themselves are dropped, the others stay.
    for (int i = 0; i < 300; i += 3) {
        model.erase(owners[static_cast<size_t>(i)]->id);
        model.erase(-owners[static_cast<size_t>(i)]->id);
        owners[static_cast<size_t>(i)].reset();
    }
    expectHeard("after owners died");
    expectHeard("once the dead are swept");
}

TEST(EventSetChurnTest, TokensOutliveTheirOwnersAndNeverMatchALaterOne) {
    std::vector<LifetimeToken> gone;
    for (int i = 0; i < 50; ++i) {
        Lifetime owner;
        gone.push_back(owner.lifetimeToken());
        EXPECT_FALSE(gone.back().expired());
    }
    // Later owners take the freed places; every earlier token stays expired.
    std::vector<std::unique_ptr<Lifetime>> alive;
    for (int i = 0; i < 100; ++i) {
        alive.push_back(std::make_unique<Lifetime>());
    }
    for (const LifetimeToken& t : gone) {
        EXPECT_TRUE(t.expired());
    }
    std::set<uint64_t> serials;
    for (const auto& a : alive) {
        EXPECT_FALSE(a->lifetimeToken().expired());
        EXPECT_EQ(a->lifetimeToken().serial(), a->lifetimeSerial());
        serials.insert(a->lifetimeSerial());
    }
    for (const LifetimeToken& t : gone) {
        serials.insert(t.serial());
    }
    EXPECT_EQ(serials.size(), 150u) << "a serial was given twice";

    // A copy is an owner of its own; the original keeps its identity when assigned to.
    Lifetime copy(*alive[0]);
    EXPECT_NE(copy.lifetimeSerial(), alive[0]->lifetimeSerial());
    uint64_t before = alive[1]->lifetimeSerial();
    *alive[1] = copy;
    EXPECT_EQ(alive[1]->lifetimeSerial(), before);
    EXPECT_TRUE(LifetimeToken().expired());
}

} // namespace
