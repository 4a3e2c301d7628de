#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "core/framework/ListenerList.h"
#include "core/ui/UIAnim.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/base/view/BaseViewT102.h"
#include "game/guide/GuideParticipant.h"

namespace engine {
class CheckBox;
class GridView;
class Label;
class Picture;
class ProgressBar;
class RichLabel;
struct WidgetEvent;
} // namespace engine

// The devour window: the player picks bag equipment for the heart demon, sees at once the
// levels and attributes its devour value would bring, sets the two filters and automatic
// devouring, and devours. The list, the selection and the simulation are the model's.
class DemonsLevUpView : public BaseViewT102 {
public:
    GAME_VIEW(DemonsLevUpView, BaseViewT102);
    static constexpr std::string_view kModuleName = "DemonsLevUpView";
    static constexpr const char* UI_FILENAME = "ui/demons/demonsLevUp.ui";
    static constexpr const char* kTitle = "demonsLevUp";
    static constexpr size_t kMinCells = 18;
    static constexpr double kIconScale = 0.9;
    static constexpr int64_t kNothingToAddText = 11216;
    static constexpr int64_t kBreakTipText = 11204;
    static constexpr int64_t kTopStepText = 70223;
    static constexpr int64_t kLevelUnit = 2031;
    static constexpr int64_t kBarEffect = 8805;
    static constexpr int64_t kRiseEffect = 8806;
    static constexpr const char* kTickedColor = "#f0d493";
    static constexpr const char* kUntickedColor = "#a7a5a5";
    static constexpr double kRowHeight = 34;

    explicit DemonsLevUpView(const ViewInit& init);
    ~DemonsLevUpView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // Taps, also for tests.
    void onCellClick(size_t index);
    void onAutoClick();
    void onEnsureClick();
    void onOptClick();
    // The leave of the tutorial's step `Four`: in guide mode the guide moves to `Five` first.
    void onExitClick();

    bool isFlashing() const { return static_cast<bool>(mFlash); }
    const std::set<int64_t>& riseMarks() const { return mRiseIds; }
    // The attribute rows made so far, shown or not.
    const std::vector<engine::Widget::Ptr>& attrRows() const { return mRows; }
    const GuideParticipant& guide() const { return mGuidePart; }

protected:
    void dtor() override;

private:
    void listen(bool on);
    void onClearEquip() { refreshList(); }
    void onExpChange() { refreshExp(true); }
    void onLevChange() { refreshLevText(); }
    void onAttrsChange() { refreshAttrs(); }
    void onFightChange() { refreshFight(); }
    void onTypeChange() { refreshList(); }
    void onBagChange() { refreshList(); }
    void onAutoChange();

    void refreshList();
    void refreshPreview();
    void refreshAttrs();
    void refreshLevText();
    void refreshExp(bool withEffect);
    void refreshBar();
    void refreshFight();
    void startFlash();
    void stopFlash();
    void onListEnter(const engine::WidgetEvent& e);
    void onCareerChange();
    void onColorChange();
    void onAutoTick();
    void hideOpt();
    void setLabelColour(const std::shared_ptr<engine::Label>& label, bool ticked);
    engine::Widget::Ptr rowAt(size_t i);
    void releaseIcons();

    GuideParticipant mGuidePart;
    ListenerList mModelListeners;
    std::shared_ptr<engine::GridView> mGvList;
    std::shared_ptr<engine::Label> mTxtLev;
    std::shared_ptr<engine::Label> mTxtTip;
    std::shared_ptr<engine::RichLabel> mTxtExp;
    std::shared_ptr<engine::ProgressBar> mProBarLev;
    std::shared_ptr<engine::ProgressBar> mPreBarLev;
    std::shared_ptr<engine::Label> mTxtFightNum;
    engine::Widget::Ptr mWtFight;
    std::shared_ptr<engine::Picture> mImgBossIcon;
    engine::Widget::Ptr mBtnEnsure;
    engine::Widget::Ptr mBtnExit;
    engine::Widget::Ptr mWtOpt;
    engine::Widget::Ptr mWtTipHidden;
    std::shared_ptr<engine::CheckBox> mCbAuto;
    std::shared_ptr<engine::CheckBox> mCbColor;
    std::shared_ptr<engine::CheckBox> mCbCareer;
    std::shared_ptr<engine::Label> mLabAuto;
    std::shared_ptr<engine::Label> mLabColor;
    std::shared_ptr<engine::Label> mLabCareer;
    engine::Widget::Ptr mAttrsList;
    engine::Widget::Ptr mAttrsTemplate;
    std::vector<engine::Widget::Ptr> mRows;
    std::vector<KeyValueVo> mRowAttrs;
    std::set<int64_t> mRiseIds;
    // The list cells holding an item icon.
    std::vector<std::weak_ptr<engine::Widget>> mIconCells;
    UIAnimAction mFlash;
};
