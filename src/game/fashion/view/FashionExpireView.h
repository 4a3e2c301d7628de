#pragma once
#include <optional>
#include <string_view>

#include "game/att/model/vo/KeyValueVo.h"
#include "game/base/view/BaseViewT103.h"
#include "game/tip/PropsGrid.h"

namespace engine {
class Label;
}

// The window of a timed costume that ran out: the costume of the reminder slot, its timed
// activation item and its last combat power, and the way back to the costume tab. Every
// closing clears the reminder.
class FashionExpireView : public BaseViewT103 {
public:
    GAME_VIEW(FashionExpireView, BaseViewT103);
    static constexpr std::string_view kModuleName = "FashionExpireView";
    static constexpr const char* UI_FILENAME = "ui/role/fashionExpire.ui";

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void onHide() override;

    // The timed activation item shown, none when the costume has none.
    const std::optional<KeyValueVo>& getItem() const { return mItem; }
    PropsGrid* getPropsGrid() const { return mPropsGrid.grid; }

private:
    void onCheck();
    void onCancel() { close(); }

    engine::Widget::Ptr mPropsItem;
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::Label> mLabFight;
    engine::Widget::Ptr mImgArrow;
    engine::Widget::Ptr mBtnCheck;
    engine::Widget::Ptr mBtnCancel;
    std::optional<KeyValueVo> mItem;
    PropsGrid::CellRef mPropsGrid;
};
