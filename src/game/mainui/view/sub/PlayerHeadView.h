#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"

namespace engine {
class Label;
class Picture;
class ProgressBar;
class GridView;
} // namespace engine

// The HUD panel of the own character: portrait, level, hit points (or the colosseum's five
// segments), the fighting pet's bar or the mount shield, power, VIP, gold and tavrin coin,
// the god armour and shield buttons, the pet buttons, the buff button and debuff grid, and
// the PK-mode list. It sends no packets: it redraws from the role's records, the pets and
// the unlocks.
class PlayerHeadView : public View {
public:
    GAME_VIEW(PlayerHeadView, View);
    static constexpr std::string_view kModuleName = "PlayerHeadView";
    static constexpr const char* UI_FILENAME = "ui/main/playerHead.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    // The boss-warning button stays hidden, whatever the flag.
    void showOrHideWatchBossBornIcon(bool show);
    engine::Widget::Ptr getHeadArea() const { return mHeadArea; }
    engine::Widget::Ptr getPetBtn() const { return mPetBtnList.empty() ? nullptr : mPetBtnList.front(); }

    // The x of the two transformation slots in the group.
    static constexpr double kSlotX[2] = {0, 82};

private:
    void addRoleListeners();
    void removeRoleListeners();
    void setData();
    void onEnterWorldCompleteHandler();
    void onPetInfoChangeHandler() { setPetData(); }
    void onFightUpdateHandler() { setShield(); }
    void setPetData();
    void onClickHidePetAreaHandler();
    void onClickPetBtnHandler(size_t index);
    void flyHead(engine::Vector2 screenPos, int64_t petId);
    void onPetHpChangeHandler(const int64_t& petId);
    void setPetHp(const engine::Widget::Ptr& button);
    void checkPetState();
    void onLvChangeHandler() { setLv(); }
    void setLv();
    void onHpChangeHandler() { setHp(); }
    void onActivityHpChangeHandler() { setColosseumHp(); }
    void setHp();
    void setColosseumHp();
    void onShieldChangeHandler() { setShield(); }
    void onHorseStateChangeHandler() { setShield(); }
    void setShield();
    void onCareerChangeHandler() { setHeadIcon(); }
    void onHeadIconChangeHandler() { setHeadIcon(); }
    void setHeadIcon();
    void onBuffChangeHandler();
    void onDeBuffGvItemEnterHandler(const engine::WidgetEvent& e);
    void onDeBuffGvItemLeaveHandler(const engine::WidgetEvent& e);
    void setBuffList();
    void onDebuffTimerCallBackHandler();
    void setDebuffItemState(const engine::Widget::Ptr& cell);
    void onModuleListAddUpdateHandler();
    void checkVipItemShow();
    void onVipChangeHandler() { setVipLv(); }
    void setVipLv();
    void onFightChangeHandler() { setPower(); }
    void setPower();
    void onClickHeadAreaHandler();
    void setBuffItemState();
    void onClickBuffItemHandler();
    void showBuffTips(bool isDebuff, const engine::Widget::Ptr& debuffCell);
    void onUpdateGoldHandler();
    void onArmorChangeHandler();
    void onGodShieldChangeHandler();
    double getShieldSkillRemainTime();
    void killShieldTime();
    double getArmorSkillRemainTime();
    void killArmorTime();
    void upUpdateTavrinHandler();
    void onClickVipHandler();
    void onVipIconFlyOverHandler();
    void onClickPkModelHandler();
    void checkPkBtnShowState();
    void onPkModeChangeHandler();
    void onClickHidePkAreaHandler();
    void onClickPkRowHandler(size_t index);
    void onBtnArmorClickedHandler();
    void onBtnShieldClickedHandler();
    void flashBtn(int step, const engine::Widget::Ptr& button);

    // One transformation button: what it reads and the watch timer it runs.
    struct TransButton {
        engine::Widget::Ptr button;
        std::shared_ptr<engine::ProgressBar> bar;
        int64_t timer = 0;
    };
    // Shows or hides the button with its time left, and moves the two into their slots.
    void updateTransButton(TransButton& mine, TransButton& other, bool shown, double lastTime, double remain);
    void killTransTimer(TransButton& b);
    double skillRemainTime(int64_t skillId, double lastTime);
    void setDrawOrder(int order);
    void setPkListOpen(bool open);
    void stopDebuffTimer();
    void stopPetTimer();

    engine::Widget::Ptr mHeadArea;
    std::shared_ptr<engine::Picture> mImgHead;
    std::shared_ptr<engine::Label> mLabLv;
    engine::Widget::Ptr mHpBarArea;
    std::shared_ptr<engine::ProgressBar> mPbHp;
    std::shared_ptr<engine::Label> mLabHp;
    engine::Widget::Ptr mColosseumHpArea;
    std::shared_ptr<engine::ProgressBar> mPbShield;
    std::shared_ptr<engine::ProgressBar> mPbRideShield;
    engine::Widget::Ptr mImgRideShieldBg;
    std::shared_ptr<engine::Label> mLabPower;
    engine::Widget::Ptr mVipArea;
    engine::Widget::Ptr mImgVip;
    std::shared_ptr<engine::Label> mLabVip;
    engine::Widget::Ptr mAreaMoney;
    engine::Widget::Ptr mImgTavrinCoin;
    std::shared_ptr<engine::Label> mTxtGold;
    std::shared_ptr<engine::Label> mTxtTavrin;
    engine::Widget::Ptr mConBtns;
    TransButton mArmor;
    TransButton mShield;
    engine::Widget::Ptr mBtnBossWarn;
    engine::Widget::Ptr mPetOtherArea;
    engine::Widget::Ptr mHidePetArea;
    engine::Widget::Ptr mBuffItem;
    std::shared_ptr<engine::GridView> mGvDebuff;
    std::shared_ptr<engine::Picture> mBtnPk;
    engine::Widget::Ptr mLvPkModeBg;
    engine::Widget::Ptr mLvPkMode;
    engine::Widget::Ptr mHidePkArea;

    std::vector<engine::Widget::Ptr> mPetBtnList;
    int64_t mPetTimer = 0;
    std::vector<engine::Widget::Ptr> mPkModeBtnList;
    int64_t mDebuffTimer = 0;
    std::map<size_t, engine::Widget::Ptr> mDeBuffShowItemList;
    double mBuffItemPoX = 0;
    // The colosseum segments lit at the last drawing.
    std::vector<bool> mSegmentShown;
};
