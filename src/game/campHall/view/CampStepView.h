/*
 * Keeps what the rank window remembers between refreshes: two counters, cached attribute and award
 * cells, the guide effect and two listener lists. The rank data itself is not stored in a member;
 * it is handed down by const reference, with the next rank added for the helpers that compare two
 * ranks. Callers outside can read the counters, the guide flag and the cells, while the refresh
 * steps stay private.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/ListenerList.h"
#include "game/base/view/BaseFullScreenViewT.h"

namespace engine {
class Label;
class RichLabel;
} // namespace engine
// Named here only in reference parameters, so this header needs no full definition; code that
// reads a rank's fields does.
class CampStepVo;

// The rank certification window: the current rank, what the next promotion brings, the
// current rank's awards and the promotion's conditions with their go buttons; it carries steps
// Three to Five of the rank tutorial.
class CampStepView : public BaseFullScreenViewT {
public:
    GAME_VIEW(CampStepView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "CampStepView";
    static constexpr const char* UI_FILENAME = "ui/campNewHall/campStep.ui";
    static constexpr const char* kTitle = "campStep";
    static constexpr const char* kBg = "unpack/camp.study.bg.jpg";
    static constexpr int64_t kUncertifiedTitle = 40038;
    static constexpr int64_t kCertifiedTitle = 40039;
    static constexpr int64_t kHelpText = 40014;
    static constexpr int64_t kFirstUpText = 2411;
    static constexpr int64_t kLevelText = 70066;
    static constexpr int64_t kFightText = 70065;
    static constexpr int64_t kDupText = 40000;
    static constexpr int64_t kNotMetText = 70067;
    static constexpr int64_t kMaxPhysicalText = 84001;
    static constexpr int64_t kCastPhysicalText = 84003;
    static constexpr const char* kPhysicalColor = "#f272ff";
    static constexpr int64_t kGuideEffect = 2024;
    static constexpr double kAwardItemWidth = 115;

    using BaseFullScreenViewT::BaseFullScreenViewT;
    ~CampStepView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    // Paired with removeAllGlobalEventHandler: a listener added in one has to be dropped in the
    // other, or it outlives the window's active time.
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    std::vector<std::string> getQsList() override;

    void onClickStepUpHandler();
    bool isCanLevelUp() const;
    int getMaxNum() const { return mMaxNum; }
    int getCusNum() const { return mCusNum; }
    bool isGuiding() const { return mGuide; }
    // A reference to the member, null while there is no effect. Copy the pointer to keep the
    // widget beyond the window's own hold on it.
    const std::shared_ptr<engine::Widget>& guideEffect() const { return mGuideEffect; }
    // The attribute cells shown, in order.
    std::vector<std::shared_ptr<engine::Widget>> shownAttItems() const;
    // The live cache and not a copy, unlike shownAttItems, so a held reference sees later changes
    // and iterators may go stale.
    const std::vector<std::shared_ptr<engine::Widget>>& awardItems() const { return mAwardItemCacheArr; }

protected:
    void dtor() override;

private:
    void onUpdateStepInfoHandler();
    void onAttChangeHandler(const CampStepVo& cur, const CampStepVo& next);
    void updatePhysicalInfo(const CampStepVo& cur, const CampStepVo& next);
    void onAwardItemChangeHandler(const CampStepVo& cur);
    void onUpdateLevelConditionHandler();
    void onUpdateDupConditionHandler(const CampStepVo& cur, double posY);
    void onUpdataCustomViewHandler(const CampStepVo& cur);
    void onUpdataCustomConditionHandler(int64_t count, int64_t target);
    void updateBtnUpFlagState(const CampStepVo& cur);
    void checkGuide();
    void updateGuide();
    void onGuideUpdate();
    void onDupGo();
    void onLevelGo();
    void onTaskGo();
    void releaseAwards();
    void disposeGuideEffect();
    std::shared_ptr<engine::Widget> attItem(size_t i);
    // An empty increase means no value was given, which is distinct from an increase of 0.
    void setAttItem(const std::shared_ptr<engine::Widget>& cell, size_t slot, const std::string& name,
                    const std::string& value, std::optional<int64_t> increase, const char* color);
    void setRow(const std::shared_ptr<engine::Widget>& row, bool met);

    int mMaxNum = 0;
    int mCusNum = 0;
    std::shared_ptr<engine::Widget> mGuideEffect;
    std::vector<std::shared_ptr<engine::Widget>> mAttItemCacheArr;
    std::vector<std::shared_ptr<engine::Widget>> mAwardItemCacheArr;
    std::shared_ptr<engine::Widget> mMaxPhysicalItem;
    std::shared_ptr<engine::Widget> mCastPhysicalItem;
    // Value-initialised, so all three read 0 until positions are stored.
    std::array<double, 3> mItemPosYArr{};
    // Starts at 115 and belongs to this window; changing it leaves kAwardItemWidth alone.
    double mAwardItemWidth = kAwardItemWidth;
    int64_t mTaskFuncId = 0;
    ListenerList mHallListeners;
    ListenerList mRoleListeners;
};
