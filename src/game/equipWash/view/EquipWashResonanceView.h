#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"
#include "game/base/view/BaseViewT102.h"
#include "game/equipWash/view/ResonanceChartUI.h"

class EquipDataVo;
namespace engine {
class Button;
class Label;
class ListView;
class RichLabel;
class ScrollView;
} // namespace engine

// The wash resonance window: the chain of nodes as a scrolled chart lit up to the active
// count, the selected node's attributes and activation condition, the activate button, the
// resonance's combat power and the panel of the summed attributes. The chart is built once.
class EquipWashResonanceView : public BaseViewT102 {
public:
    GAME_VIEW(EquipWashResonanceView, BaseViewT102);
    static constexpr std::string_view kModuleName = "EquipWashResonanceView";
    static constexpr const char* UI_FILENAME = "ui/equip/equipWashResonance.ui";
    static constexpr int64_t kCanActiveEffect = 7401, kActiveEffect = 7402;
    static constexpr double kEffectSize = 80, kEffectRise = 4;
    static constexpr const char* kConditionColor = "#a7a5a6";
    static constexpr const char* kIndexColor = "#ffb400";
    static constexpr int64_t kConditionText = 70338, kConditionTail = 29018, kOrangeText = 70336,
                             kTitleText = 70339, kActivatedText = 60096, kNotMetText = 70337;

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    std::optional<int> getSelectedIndex() const { return mChartUI.getSelected(); }
    const ResonanceChartUI& getChartUI() const { return mChartUI; }
    // The can-activate effect while the window is active; null otherwise or without a next node.
    const std::shared_ptr<engine::Widget>& getCanActiveEffect() const { return mCanActiveEffect; }

private:
    struct AttRow {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::RichLabel> labType;
        std::shared_ptr<engine::RichLabel> labValue;
    };

    void initItem();
    void updateState();
    void selectPointItem(int index, bool scroll);
    void updateActiveState();
    void updateTotalAtt();
    // Fills the rows from the list in order, making rows as needed; rows beyond it hide.
    void fillRows(std::vector<AttRow>& rows, const std::shared_ptr<engine::Widget>& templ,
                  const std::vector<KeyValueVo>& list, const std::shared_ptr<engine::Widget>& parent);

    void onActiveNumChangeHandler() { updateState(); }
    void onEquipDataBackHandler(const EquipDataVo& vo);
    void onFightBackHandler(const int64_t& fight);
    void onActiveSuccessHandler(const int& count);
    void onClickActiveBtnHandler();
    void onClickTotalAttBtnHandler();

    std::shared_ptr<engine::ScrollView> mSv;
    std::shared_ptr<engine::Widget> mTemplateBigPoint;
    std::shared_ptr<engine::Widget> mTemplateSmallPoint;
    std::shared_ptr<engine::Widget> mTemplateLine;
    std::shared_ptr<engine::Widget> mFightArea;
    std::shared_ptr<engine::Label> mLabFight;
    std::shared_ptr<engine::Label> mLabRightTitle;
    std::shared_ptr<engine::Widget> mTemplateNowAttItem;
    std::shared_ptr<engine::RichLabel> mLabActiveCondition;
    std::shared_ptr<engine::Button> mBtnActive;
    std::shared_ptr<engine::RichLabel> mLabCantActive;
    std::shared_ptr<engine::Button> mBtnTotalAtt;
    std::shared_ptr<engine::Widget> mTotalAttArea;
    std::shared_ptr<engine::Widget> mNoArea;
    std::shared_ptr<engine::ListView> mLvTotalAtt;
    std::shared_ptr<engine::Widget> mTemplateTotalAttItem;

    ResonanceChartUI mChartUI;
    std::shared_ptr<engine::Widget> mCanActiveEffect;
    std::vector<AttRow> mNowRows;
    std::vector<AttRow> mTotalRows;
};
