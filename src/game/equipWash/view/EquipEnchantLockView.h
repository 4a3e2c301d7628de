#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/att/model/vo/KeyValueVo.h"
#include "game/base/view/BaseViewT104.h"
#include "game/tip/PropsGrid.h"

namespace engine {
class Button;
class RichLabel;
} // namespace engine

// Confirms and prices the lock of one enchant row: the price item with the count held, sure
// (sending the lock when enough is held) and cancel. It forgets its piece when it closes.
class EquipEnchantLockView : public BaseViewT104 {
public:
    GAME_VIEW(EquipEnchantLockView, BaseViewT104);
    static constexpr std::string_view kModuleName = "EquipEnchantLockView";
    static constexpr const char* UI_FILENAME = "ui/equip/equipEnchantLock.ui";
    static constexpr int64_t kLockText = 60066;

    using BaseViewT104::BaseViewT104;
    void configUI() override;
    void active(const ViewArgs& args) override { BaseViewT104::active(args); }
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The piece, its row (1 to 3) and the price (tid, count).
    void setData(int64_t id, int row, KeyValueVo price);

    int64_t getId() const { return mId; }
    int getRow() const { return mRow; }
    const KeyValueVo& getPrice() const { return mPrice; }

protected:
    void ctor() override;

private:
    void updateNum();
    int64_t haveNum() const;
    void onBagUpdateHandler() { updateNum(); }
    void onClickSureBtnHandler();
    void onClickCancelBtnHandler() { close(); }

    std::shared_ptr<engine::RichLabel> mLabDes;
    std::shared_ptr<engine::Widget> mPropsItem;
    std::shared_ptr<engine::RichLabel> mLabNum;
    std::shared_ptr<engine::Button> mBtnSure;
    std::shared_ptr<engine::Button> mBtnCancel;
    PropsGrid::CellRef mGrid;
    int64_t mId = 0;
    int mRow = 0;
    KeyValueVo mPrice;
};
