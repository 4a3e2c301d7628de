#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/bag/model/BagBaseManager.h"

class SuitInfoVo;

// What an update of a worn-equipment set announces: the set's bag type, and the slots
// touched (first those written, in update order, then those emptied).
struct EquipUpdateRecord {
    int bagType = 0;
    std::vector<int> updateList;
};

// The equipment worn, one set per rebirth level (by its equipment bag type), each by slot;
// and the rebirth level chosen in the bag window. It keeps no counts by template.
class RoleEquipManager : public BagBaseManager {
public:
    static constexpr std::string_view kModuleName = "RoleEquipManager";
    // The base's events, but an update carries the set's record.
    struct EventName : BagBaseManager::EventName {
        static constexpr ::EventName<EquipUpdateRecord> UPDATE_COMPLETE{"UPDATE_COMPLETE"};
    };

    explicit RoleEquipManager(AppContext& ctx) : BagBaseManager(ctx) {}

    // Every set goes; the chosen level stays.
    void clearData() override;
    // Writes the slots the records name in that set; the other slots and sets stay.
    void parseDataMsg(int bagType, int64_t bagSize, const Records& records) override;
    // Then the suit-activated tip when the update completed a tier of a suit.
    void parseDataUpdateMsg(const Records& records, const std::vector<int64_t>& removedIds, int bagType) override;

    // None when either is none, the set was never loaded or the slot is empty.
    Item getEquipByPos(std::optional<int> level, std::optional<int> slot) const;
    // The same without sharing the item, for checks that visit many slots; valid until the
    // set's next update.
    const PropsVo* findEquipByPos(int level, int slot) const;
    // The level's set by slot, for checks that walk it once; null when never loaded. Valid
    // until the set's next update.
    using Set = std::map<int, std::shared_ptr<PropsVo>>;
    const Set* findSetByZsLv(int level) const;
    // Changes whenever a set changes; unique among the instances, so that a reader keeping
    // items of the sets knows when to look again.
    uint64_t getGeneration() const { return mGeneration; }
    // The level's worn items by sub-type, the guard only when asked for.
    ItemList getListByZsLv(int level, bool withGuard) const;
    // The sets of the levels 0 up to the role's rebirth level, in level order.
    ItemList getAllWasWearEquip() const;
    // Sends NOW_SELECT_ZSLV_CHANGE when it changed.
    void setNowChooseZsLv(int level);
    // -1 before any choice.
    int getNowChooseZsLv() const { return mNowChooseZsLv; }
    Item getPropsVoById(int64_t id) const override;
    Item getPropsVoByTid(int64_t tid) const override;
    // Whether the role may wear the template, and the score of what its slot of its level's
    // set holds now (0 when empty).
    std::pair<bool, int64_t> checkEquipIsCanWear(int64_t tid) const;
    // The template's slot of its level's set holds that very template.
    bool checkIsWearByTid(int64_t tid) const;
    // The slots of the suit whose piece in the worn set carries a suit.
    int64_t getSuitPieces(int bagType, const SuitInfoVo& suit) const;

private:
    const Set* findSet(int bagType) const;
    void checkSuitTip(int bagType, const std::shared_ptr<PropsVo>& candidate);

    static uint64_t nextGeneration();

    std::map<int, Set> mEquipData;
    int mNowChooseZsLv = -1;
    uint64_t mGeneration = nextGeneration();
};
