#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GrowWeaponProtocol.pb.h"
#include "game/bag/model/BagBaseManager.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "pt.pb.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace weapontest {

namespace P = GrowWeaponProtocol;

// Items of the shipped divine-weapon tables (career 1 where an item is per career).
inline constexpr int64_t kRightMaterial = 1000103;
inline constexpr int64_t kLeftMaterial = 1000104;
inline constexpr int64_t kActive101 = 1020101;
inline constexpr int64_t kActive102 = 1020102;
inline constexpr int64_t kActive201 = 1030101;
inline constexpr int64_t kSoulLow = 1011036;
inline constexpr int64_t kSoulHigh = 1011038;
// The right hand's stones of holes 1 and 2.
inline constexpr int64_t kRightStone1 = 1061007;
inline constexpr int64_t kRightStone2 = 1061008;
// The wing line's items (the wing tests' own rows use them).
inline constexpr int64_t kWingMaterial = 1012010;
inline constexpr int64_t kWingSkillCost = 1012030;
inline constexpr int64_t kWingItem201 = 1012001;
inline constexpr int64_t kWingItem202 = 1012002;
inline constexpr int64_t kWingItem203 = 1012003;
inline constexpr int64_t kWingSoul1 = 1012021;
inline constexpr int64_t kWingSoul2 = 1012022;
inline constexpr int64_t kWingSoul3 = 1012023;
// An item no growth line cares about (a potion of the shipped item table).
inline constexpr int64_t kPotion = 100001;

pt::pt_grow_weapon skin(int64_t tid, int star, int level, int exp = 0);
pt::pt_grow_soul soul(int id, int num, int max = 9999);
pt::pt_kv kv(int key, int64_t value);

// The item rows the bag needs for the figure items (materials, activation items, souls,
// stones) and a potion; `extra` files are written over the shipped resources as well.
FixtureOptions weaponOptions(std::vector<std::pair<std::string, std::string>> extra = {});
// A shipped table with one text replaced (the test's own variant of a row).
std::string patchedTable(const std::string& table, const std::string& from, const std::string& to);

// A started client with a connected server and a warrior of rebirth level 6 as own role.
class WeaponFixture {
public:
    explicit WeaponFixture(FixtureOptions options = weaponOptions());
    ~WeaponFixture();

    ClientFixture t;
    std::unique_ptr<ServerWire> wire;

    GrowRightWeaponManager& right() { return t.module<GrowRightWeaponManager>(); }
    GrowLeftWeaponManager& left() { return t.module<GrowLeftWeaponManager>(); }
    // The bag holds exactly these items (tid, count), loaded whole (no update event).
    void bag(const std::vector<std::pair<int64_t, int64_t>>& items);
    // An update of the bag adding these items under fresh instance ids (UPDATE_COMPLETE).
    void bagAdd(const std::vector<std::pair<int64_t, int64_t>>& items);
    template <class Msg>
    void receive(const Msg& msg) {
        wire->receive(msg);
    }
    void unlockSoul(bool open);

private:
    BagBaseManager::Records records(const std::vector<std::pair<int64_t, int64_t>>& items);
    int64_t mNextId = 1;
};

} // namespace weapontest
