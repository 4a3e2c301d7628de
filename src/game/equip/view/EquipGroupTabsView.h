#pragma once
#include <span>
#include <string>
#include <vector>

#include "game/base/view/BaseViewT102.h"
#include "game/equip/model/EquipConst.h"

class EquipDataVo;

// A forge window with one tab per group (armour, weapons) and a red point on a group whose
// step can be taken. The points follow the bag and the role's detail records of the window's
// tier; a window names its tabs, title and tier and says when a group's point is on.
class EquipGroupTabsView : public BaseViewT102 {
public:
    GAME_VIEW_BASE(EquipGroupTabsView, BaseViewT102);

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    const std::vector<TabEntry>& getTabBtnList() override;

    void checkThingTip();

protected:
    virtual std::span<const EquipConst::LabelledTab> groupTabs() const = 0;
    virtual std::string titleName() const = 0;
    // The tier whose detail records move the points.
    virtual int zsLv() const = 0;
    virtual bool groupRed(int type) const = 0;

private:
    void onEquipDataBackHandler(const EquipDataVo& vo);
    void onBagUpdateHandler() { checkThingTip(); }

    std::vector<TabEntry> mTabs;
};
