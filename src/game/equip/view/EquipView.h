#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/BaseFullScreenViewT.h"

// The forge window: the strengthen, evolution, enchant and quenching tabs of the unlocked
// functions, their red points, the rebirth-tier badge of the shown tab and the quenching help.
class EquipView : public BaseFullScreenViewT {
public:
    GAME_VIEW(EquipView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "EquipView";
    static constexpr const char* UI_FILENAME = "ui/equip/equip.ui";
    static constexpr int64_t kQsText = 83003;

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void onNewOpenTipChangeHandler() override;
    std::optional<int> getFightUpType() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    bool checkTabBtnIsShow(int64_t type) override;
    std::vector<std::string> getQsList() override;
    std::string getDefaultViewTitle() override { return "equip"; }
    void checkSubTabThingTip() override;

    void checkThingTip();
    void checkTabThingTip(int64_t type);
    const std::shared_ptr<engine::Picture>& getImgZsLv() const { return mImgZsLv; }
    const std::shared_ptr<engine::Button>& getBtnQs() const { return mBtnQs; }

protected:
    void showTabShowView(const ViewArgs& args) override;

private:
    void onTabThingTipChangeHandler(const int& type);

    std::shared_ptr<engine::Picture> mImgZsLv;
};
