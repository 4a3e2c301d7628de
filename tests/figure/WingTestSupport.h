#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "GrowWingProtocol.pb.h"
#include "core/common/EventSet.h"
#include "core/common/Lifetime.h"
#include "figure/GrowWeaponTestSupport.h"
#include "game/figure/model/WingManager.h"

namespace wingtest {

namespace W = GrowWingProtocol;
using weapontest::kWingItem201;
using weapontest::kWingItem202;
using weapontest::kWingItem203;
using weapontest::kWingMaterial;
using weapontest::kWingSkillCost;
using weapontest::kWingSoul1;
using weapontest::kWingSoul2;
using weapontest::kWingSoul3;

// The tests' own wing tables:
// - skins: 101 (advance line, no optional column), 102 (advance line, scale 150, opened at
//   advance level 3), specials 201 colour 2, 202 colour 5, 203 colour 6 (each with its item),
//   204 and 205 colour 3 (no item, opened at level 40);
// - stars: 101 star 1 (attributes listed 104, 102, 103; rare 301 then 300), 201 stars 1 to 3
//   (star 2 asks 2 items), none for 202;
// - advance levels 1 to 29 (material kWingMaterial, 10 exp an item, 100 exp a level), rare 100 at
//   10 to 19 and 250 at 20 to 29;
// - souls 1 (no spe_attr), 2, 3 (spe_attr 300);
// - skills 501 at position 1 (levels 1 to 5, open at 2), 502 at position 2 (no lv_limit),
//   503 at position 3 (no levels).
FixtureOptions wingOptions();

W::pt_grow_skin skin(int64_t tid, int star, int level = 1, int64_t fight = 0);
W::pt_grow_skill skill(int64_t id, int level);

// Counts the events of each name heard on a bus, whatever their arguments.
class EventCounter {
public:
    template <class... Events>
    explicit EventCounter(EventSet& bus, const Events&... events) {
        (listen(bus, events), ...);
    }
    size_t countOf(const EventNameBase& ev) const {
        auto it = mCounts.find(std::string(ev.name()));
        return it == mCounts.end() ? 0 : it->second;
    }
    size_t total() const {
        size_t n = 0;
        for (const auto& [name, c] : mCounts) {
            n += c;
        }
        return n;
    }

private:
    template <class... A>
    void listen(EventSet& bus, const EventName<A...>& ev) {
        struct Ear : Lifetime {
            size_t* count = nullptr;
            void on(const std::decay_t<A>&...) { ++*count; }
        };
        auto ear = std::make_shared<Ear>();
        ear->count = &mCounts[std::string(ev.name())];
        bus.addEventListener<&Ear::on>(ev, ear.get());
        mEars.push_back(std::move(ear));
    }
    std::map<std::string, size_t> mCounts;
    std::vector<std::shared_ptr<Lifetime>> mEars;
};

struct WingFixture : weapontest::WeaponFixture {
    WingFixture() : weapontest::WeaponFixture(wingOptions()) {}
    explicit WingFixture(FixtureOptions options) : weapontest::WeaponFixture(std::move(options)) {}
    WingManager& wing() { return t.module<WingManager>(); }
    // The wing soul and wing skin functions.
    void unlockWing(bool open);
};

} // namespace wingtest
