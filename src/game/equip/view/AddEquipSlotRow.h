#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/ui/Connection.h"
#include "engine/ui/Widget.h"

class View;
class SynthesisEquipAddVo;
namespace engine {
class Label;
} // namespace engine

// The add-equipment slots of a forge screen: one slot per requirement of the shown row, each
// with the bag pieces chosen for it. A selection is a list of instance ids held in a shared
// object; emptying gives a slot a fresh object, so a picker still holding the old one cannot
// change the rebuilt slot.
class AddEquipSlotRow {
public:
    using Selection = std::shared_ptr<std::vector<int64_t>>;
    static constexpr double kSlotGap = 36;
    static constexpr int64_t kStarWordText = 60099;

    struct Slot {
        engine::Widget::Ptr ui;
        const SynthesisEquipAddVo* vo = nullptr;
        Selection selection = std::make_shared<std::vector<int64_t>>();
        engine::ScopedConnection tap;
    };

    // The widgets of a slot by name: the colour icon, the star marks (prefix and 1 to 3), the
    // many-stars badge with its background picture (the badge itself when empty) and number,
    // the name and the count (found before the badge's widgets).
    struct Names {
        const char* icon = "imgIcon";
        const char* starPrefix = "star";
        const char* badge = "starBadge";
        const char* badgeBg = "";
        const char* badgeNum = "labStar";
    };

    // The slots are cloned from the template (hidden here) under its parent.
    AddEquipSlotRow(View& host, engine::Widget::Ptr slotTemplate, bool showName = true,
                    int64_t starWordText = kStarWordText);
    AddEquipSlotRow(View& host, engine::Widget::Ptr slotTemplate, bool showName, int64_t starWordText, Names names);

    // Hides every slot and empties it, then shows one slot per requirement, the first at x and
    // each next one `kSlotGap` right of its left neighbour; answers the right edge.
    double build(std::span<const SynthesisEquipAddVo> adds, double x, double y);
    void refresh(size_t index);
    // The pieces that fit the slot's requirement; none opens where to get one.
    void onTap(size_t index);
    // Every slot gets a fresh empty selection and the current slot is forgotten.
    void clearSelections();
    // The chosen ids slot by slot; none when a slot is short, which then acts as tapped. A
    // chosen piece no longer in the bag counts as missing.
    std::optional<std::vector<int64_t>> collectOrOpenFirstShort();
    // The red point of each short slot while the predicate holds; off everywhere otherwise.
    void checkThingTip(const std::function<bool()>& canUpgrade);
    // The red point of every shown slot whose requirement passes the test, whatever is chosen.
    void checkThingTipEach(const std::function<bool(const SynthesisEquipAddVo&)>& dot);
    void onSelectListChange();
    // The chosen ids slot by slot as they stand, complete or not.
    std::vector<int64_t> chosenIds() const;
    // Where to get a piece when the bag holds none for a slot; the requirement's own access id
    // without one.
    void setAccessId(std::function<int64_t(const SynthesisEquipAddVo&)> accessId) { mAccessId = std::move(accessId); }
    // A bag update: chosen pieces that left the bag leave their slot's selection.
    void dropGone();

    const std::vector<Slot>& getSlots() const { return mSlots; }
    std::optional<size_t> getNowSelectMaterial() const { return mNowSelectMaterial; }
    void clearNowSelectMaterial() { mNowSelectMaterial.reset(); }
    size_t shownCount() const;

private:
    Slot& slotAt(size_t index);
    // The chosen ids that are still in the bag.
    size_t liveCount(const Slot& slot) const;

    View& mHost;
    engine::Widget::Ptr mTemplate;
    bool mShowName;
    int64_t mStarWordText;
    Names mNames;
    std::vector<Slot> mSlots;
    std::optional<size_t> mNowSelectMaterial;
    std::function<bool()> mCanUpgrade;
    std::function<bool(const SynthesisEquipAddVo&)> mEachDot;
    std::function<int64_t(const SynthesisEquipAddVo&)> mAccessId;
};
