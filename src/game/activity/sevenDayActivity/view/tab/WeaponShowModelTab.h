#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityOrderVo.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityShowModelVo.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayCountdown.h"
#include "game/activity/sevenDayActivity/view/tab/SpecialWeaponStage.h"
#include "game/tip/TipsConst.h"

// The weapon showcase tab: the special weapon's model, name, combat power and skill, the
// progress it needs and a go button to the battle pass or, once taken, to the weapon's own
// growth page. It shows the state of the moment it was shown.
class WeaponShowModelTab : public View {
public:
    GAME_VIEW(WeaponShowModelTab, View);
    static constexpr std::string_view kModuleName = "WeaponShowModelTab";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/weaponShowModelTab.ui";
    static constexpr int64_t kSkillBgEffect = 20002;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void dtor() override;

    // The skill tip of the item's weapon or shield; none for any other item.
    static std::optional<TipsConst::GrowSkillTipsData> makeSkillTips(int64_t itemTid);
    const SpecialWeaponStage& getStage() const { return mStage; }
    const SevenDayCountdown& getCountdown() const { return mCountdown; }

private:
    void onSkillTap();
    void onGoTap();
    void onModelTap();

    SpecialWeaponStage mStage;
    SevenDayCountdown mCountdown;
    std::shared_ptr<engine::Widget> mSkillEffect;
    // The records of this showing.
    std::optional<SevenDayActivityShowModelVo> mShow;
    std::optional<SevenDayActivityOrderVo> mOrder;
};
