#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT103.h"
#include "game/holidayActivity/model/vo/CustomGiftVo.h"

namespace engine {
class Button;
class GridView;
class Label;
} // namespace engine

// The choice dialog of a custom gift row: the three slots, the candidates of the selected slot
// and the confirm button that moves on to the next empty slot or, with all three chosen, sends
// the choice. The working choice starts as the row's and lives only while the dialog is open.
class CustomGiftChooseView : public BaseViewT103 {
public:
    GAME_VIEW(CustomGiftChooseView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CustomGiftChooseView";
    static constexpr const char* UI_FILENAME = "ui/holidayActivity/customGiftChooseView.ui";
    static constexpr int64_t kSelectEffect = 24001;
    static constexpr double kSelectEffectScale = 1.2;
    struct Args {
        // The candidates of each slot, by slot.
        SlotOptions options;
    };

    // The slot the confirm button moves to from `from` while not all three are chosen: forward
    // in the cycle 1, 2, 3, 1, the next slot if it is empty, else the one after it.
    static int nextEmptySlot(int from, const SlotChoice& choice);

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;

    int getSelectedSlot() const { return mSelected; }
    const SlotChoice& getWorkingChoice() const { return mChoice; }
    const std::shared_ptr<engine::Widget>& getSelectEffect() const { return mEffect; }

private:
    engine::Widget::Ptr slotWidget(int slot) const;
    size_t chosenCount() const;
    void selectSlot(int slot);
    void updateConfirm();
    void showInSlot(int slot);
    void onCandidateEnter(size_t index, const engine::Widget::Ptr& cell);
    void onCandidateTap(size_t index);
    void onConfirm();

    SlotOptions mOptions;
    std::optional<CustomGiftVo> mRow;
    SlotChoice mChoice{};
    int mSelected = 0;
    std::vector<ItemRecord> mCandidates;
    std::shared_ptr<engine::Widget> mEffect;
    std::shared_ptr<engine::GridView> mGrid;
    std::shared_ptr<engine::Button> mBtnOk;
    std::shared_ptr<engine::Label> mLabDesc;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};
