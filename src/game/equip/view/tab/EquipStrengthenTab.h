/*
 * Declares a list page that plugs into EquipGroupListTab through overrides. Some overrides answer
 * questions about a group, a position or a detail record; others take over when a cell is chosen,
 * a button is clicked or the bag changes. Two kinds of number pass through them: a cell index, as
 * in refreshCell, and an equipment position, as in posRed. Both are plain integers, so the
 * compiler won't catch one passed for the other. Private steps redraw the panel, the points, the
 * attributes and the suit separately.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/equip/view/tab/EquipGroupListTab.h"
#include "game/guide/GuideParticipant.h"

class EquipStrengthenVo;

// The strengthen page of the forge window: the worn tier-0 pieces of one group, the chosen
// piece's level, points, costs and star limit, the strengthen request and the group's
// master-suit progress. The server decides every outcome; the page only asks and shows.
class EquipStrengthenTab : public EquipGroupListTab {
public:
    GAME_VIEW(EquipStrengthenTab, EquipGroupListTab);
    static constexpr std::string_view kModuleName = "EquipStrengthenTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipStrengthenTab.ui";
    // Sizes mPoints, mPointEffList and the array type returned by getPointEffList, so changing it
    // alters all three together.
    static constexpr int kPointCount = 5;
    static constexpr int64_t kPointEffect = 7101, kPointUpEffect = 7102, kBandEffect = 7103, kSuitGlowEffect = 7104,
                             kSuitRiseEffect = 7107;
    static constexpr int64_t kNoteText = 2196, kUpStarOrangeText = 2194, kUpStarText = 2195, kLevelText = 60098,
                             kSuitNeedText = 60103, kSuitDoneText = 86006, kRareOffText = 2198, kRareOnText = 2199;

    explicit EquipStrengthenTab(const ViewInit& init);
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    std::optional<std::string> getViewTitle() override { return std::string("equipStrengthen"); }
    int getZsLv() const override;
    void selectEquipByPos(int pos);

    // Hands out a reference to the member, not a copy, so it must not outlive the tab. A caller
    // that needs one widget for longer can copy its shared pointer.
    const std::array<std::shared_ptr<engine::Widget>, kPointCount>& getPointEffList() const { return mPointEffList; }

protected:
    std::vector<int> groupPositions(int group) const override;
    bool groupRed(int group) const override;
    bool posRed(int pos) const override;
    int levelOf(const EquipDataVo& record) const override;
    size_t materialSlotCount() const override;
    // Forwards to the public method, so a position given as a parameter is selected the same way
    // as one chosen by outside code.
    void selectParamPos(int pos) override { selectEquipByPos(pos); }
    void refreshCell(size_t index) override;
    void selectCell(size_t index) override;
    void onTapCell(size_t index) override;
    void onClickGroupBtnHandler(int group) override;
    void onClickUpStarBtnHandler() override;
    void onClickSuitAreaHandler() override;
    void onWornDetailHandler(const EquipDataVo& vo) override;
    void onBagUpdateHandler() override;
    void showMaterialCounts() override;
    void checkAddThingTip() override;

private:
    void buildGroup(int group, bool clicked);
    void drawPanel();
    void drawPoints(int lv);
    void drawAttributes(int pos, const EquipStrengthenVo& cur, const EquipStrengthenVo& next);
    void playRareUp(int pos, int lv);
    void checkGuide();
    void guideItemChange();
    void resetMaterialSlots();
    void drawSuit(bool rise);
    void checkSuitGlow();
    void checkSlotThingTip(size_t index);
    // Const, so asking it cannot change the page's own members.
    bool selectedCanUpgrade() const;

    void onClickStrengthenBtnHandler();
    void onStrengthenSuccessHandler(const int64_t& id, const int& lv);
    void onSuitChangeHandler();
    // The event's value is ignored: with true, false or none, the guide is worked out afresh by
    // checkGuide.
    void onGuideUpdateHandler(const std::optional<bool>&) { checkGuide(); }

    std::shared_ptr<engine::Picture> mImgLvName;
    std::shared_ptr<engine::Picture> mImgLvName2;
    std::array<std::shared_ptr<engine::RichLabel>, 2> mRlblAttr;
    std::array<std::shared_ptr<engine::Widget>, kPointCount> mPoints;
    std::shared_ptr<engine::Widget> mStrengthenArea;
    std::shared_ptr<engine::Button> mBtnStrengthen;
    std::shared_ptr<engine::Widget> mTopArea;

    // Same length as mPoints, and open to other code through getPointEffList.
    std::array<std::shared_ptr<engine::Widget>, kPointCount> mPointEffList;
    // The strengthen guide: the button at its third step, the host's close button at the others.
    GuideParticipant mGuidePart;
};
