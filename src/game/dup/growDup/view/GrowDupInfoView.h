/*
 * Declares a HUD panel that takes its opening, closing and event hooks from TeamAndAutoView and
 * updates itself through private handlers, which receive a trace record, a star list, a settle
 * record, an egg health change or a cooling time. Outside code gets read-only accessors and has no
 * direct way to set the panel's state. Widgets are held as shared pointers beside the plain state,
 * and the delayed work is held in TimerHandle members.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "game/base/view/TeamAndAutoView.h"
#include "game/dup/growDup/model/GrowDupRecords.h"

// These types appear below just as references, so a forward declaration is enough here; code that
// reads their fields must include the full definitions.
struct DupStarEntry;
struct EggHpChange;
namespace engine {
class Label;
class Picture;
class ProgressBar;
class RichLabel;
} // namespace engine

// The HUD trace panel inside a growth dungeon: name, progress, the three star conditions with
// their state, the elapsed time, and in Titan dungeons the egg's health and the return-to-egg
// button; and the button of the drop list.
class GrowDupInfoView : public TeamAndAutoView {
public:
    GAME_VIEW(GrowDupInfoView, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "GrowDupInfoView";
    static constexpr const char* UI_FILENAME = "ui/growDup/growDupInfoView.ui";
    static constexpr int64_t kDarkStarEffect = 100502;
    static constexpr int64_t kEggHitEffect = 8700;
    static constexpr double kEggEffectSeconds = 1.5;
    static constexpr double kDropShift = 265;

    using TeamAndAutoView::TeamAndAutoView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Empty while no dungeon id is stored, as at construction, so callers must test it before
    // reading the value.
    std::optional<int64_t> currentDupId() const { return mDupId; }
    bool eggEffectPlaying() const { return mEggEffect; }
    int eggEffectsPlayed() const { return mEggEffectsPlayed; }
    int darkStarEffectsPlayed() const { return mDarkStarEffects; }

private:
    struct StarRow {
        std::shared_ptr<engine::RichLabel> richDesc;
        std::shared_ptr<engine::Picture> imgStar;
    };

    void fill();
    void onTrace(const GrowDup::TraceRecord&);
    void traceUpdate();
    void onStarUpdate(const std::vector<DupStarEntry>&, int64_t);
    void starUpdate(bool firstFill);
    void onReport(const GrowDup::SettleRecord& record);
    void onEggHp(const EggHpChange& change);
    void showEgg(int64_t maxHp, int64_t hp);
    void onCooling(int seconds);
    void showGuard(int seconds);
    void onTapGuard();
    void onTapDrop();
    void onTeamPanelChange();
    void colourRow(int64_t row, bool got, bool effect);
    void startElapsed(int64_t startTime);
    void showTime(const std::string& time);
    void startTimeStar(int64_t deadline);
    void checkTimeStar();
    // An empty result means that no subtype is known, which is different from a subtype of 0.
    std::optional<int> subType() const;

    engine::Widget::Ptr mListPanel, mWt1, mImgLine, mWt2, mBtn, mTimeArea, mBtnBossDrop;
    std::shared_ptr<engine::Label> mLabGrowName, mLabBar, mLabLang, mLabBar1, mLabTimeDesc;
    std::shared_ptr<engine::ProgressBar> mPb, mPb1;
    std::shared_ptr<engine::RichLabel> mRichEndTime;
    // Valid positions are 0 to 2, and operator[] does not check them, so a row number taken from
    // data needs a range test first.
    std::array<StarRow, 3> mRows;
    double mDropX = 0;
    std::optional<int64_t> mDupId;
    bool mEggEffect = false;
    int mEggEffectsPlayed = 0;
    int mDarkStarEffects = 0;
    int64_t mElapsed = 0;
    int64_t mDeadline = 0;
    TimerHandle mElapsedTimer, mTimeStarTimer;
    // A list rather than one handle, so several egg effects can each have their own pending clear.
    std::vector<TimerHandle> mEggClears;
};
