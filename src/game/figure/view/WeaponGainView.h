#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/framework/TwoPhase.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/view/FigureWindows.h"
#include "game/figure/view/GainWindowBase.h"
#include "game/tip/TipsConst.h"

class GrowWeaponManager;
class View3DSimpleModelComponentWithUrl;
class WeaponVo;

// The window that greets a newly gained divine weapon of either hand: the weapon on its own
// stage, its name picture, fight, star-1 attributes, its two special rows and its skill.
class WeaponGainView : public GainWindowBase, public IWeaponGainView {
public:
    GAME_VIEW(WeaponGainView, GainWindowBase);
    static constexpr std::string_view kModuleName = FigureWindows::WeaponGainView;
    static constexpr const char* UI_FILENAME = "ui/figure/rightWeaponGain.ui";
    static constexpr int64_t kWindowEffect = 8125;
    static constexpr int64_t kSkillEffect = 8126;
    static constexpr int64_t kOpensAtLv10Text = 202069;
    static constexpr int64_t kPassiveText = 3256;
    static constexpr int64_t kActiveText = 2502;
    static constexpr int64_t kLvUpText = 2503;

    // "Node_gw0" + career + "_r" | "_l": where the weapon hangs on the stage.
    static std::string hangNodeName(int career, FigureConst::Weapon hand);

    explicit WeaponGainView(const ViewInit& init);
    ~WeaponGainView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    void setData(std::shared_ptr<const WeaponVo> weapon, int64_t fight, FigureConst::Weapon hand) override;

    const std::shared_ptr<const WeaponVo>& getWeapon() const { return mWeapon; }
    View3DSimpleModelComponentWithUrl* getStage() const { return mStage.get(); }
    // The tip the skill icon opens; none without a row of the current star or a skill.
    std::optional<TipsConst::GrowSkillTipsData> makeSkillTips() const;

protected:
    void dtor() override;
    void makeStage() override;
    void activeStage() override;
    void deactiveStage() override;
    void rebuildStage() override;
    int64_t windowEffectId() const override { return kWindowEffect; }
    const char* activeSound() const override { return "ui_sb_jihuo"; }
    void wear() override;

private:
    GrowWeaponManager& model() const;
    void showSpecials();
    void showSkill();
    void onSkillTap();

    std::shared_ptr<const WeaponVo> mWeapon;
    FigureConst::Weapon mHand = FigureConst::Weapon::Right;
    framework::Owned<View3DSimpleModelComponentWithUrl> mStage;
    std::shared_ptr<engine::Widget> mSkillEffect;
};
