#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "engine/ui/Widget.h"

class View;
class MainUIActivityVo;

// The limited-activity entry of the right-top strip: the running activity, the one in
// preparation with its countdown, or a random encounter; a tap acts on it, or opens the list of
// all of them when several are on offer. Its widgets live in the strip's layout.
class MainRightTopActivityEntry : public Lifetime {
public:
    static constexpr double kOneLine = 19;
    static constexpr double kTwoLines = 38;
    static constexpr double kShortPanel = 316;
    static constexpr double kTallPanel = 430;
    static constexpr double kSlideTime = 0.2;
    static constexpr const char* kGreen = "#74fd54";
    static constexpr const char* kGrey = "#c6c4bb";
    static constexpr const char* kRed = "#ff5f5f";
    static constexpr const char* kGold = "#f1d593";

    using List = std::vector<std::shared_ptr<const MainUIActivityVo>>;

    // The view is the strip's, which owns the entry.
    explicit MainRightTopActivityEntry(View& view);
    ~MainRightTopActivityEntry();
    MainRightTopActivityEntry(const MainRightTopActivityEntry&) = delete;
    MainRightTopActivityEntry& operator=(const MainRightTopActivityEntry&) = delete;

    // From the strip's own steps.
    void configUI();
    void bindAllEvents();
    void addAllGlobalEventHandler();
    void onActive();
    void onDeactive();

    void onUpdateActivityEnterIconHandler();
    void onImgIconClickHandler();
    void onBtnLookClickHandler();
    void onExitPositionChangeHandler();

    // The list panel: its height and whether it scrolls, for n elements.
    static double panelHeight(size_t n) { return n > 2 ? kTallPanel : kShortPanel; }
    static bool panelScrolls(size_t n) { return n > 3; }
    // The time left of a preparation, green: minutes and seconds, with the hours before them
    // from an hour on.
    static std::string endTimeText(int64_t secondsLeft);
    // The entry's count label of an activity with a daily count.
    static std::string countLabel(int64_t cur, int64_t max, bool campWarSecondStage);

    bool hasCountdown() const { return mEndTimeId != 0; }
    const std::optional<List>& getActivityList() const { return mActivityList; }
    bool isPanelMasked() const { return mMaskUp; }

private:
    void setConActivityVisible(bool visible);
    void setEnterIconInfo(int64_t id);
    void showEnterIcon(int64_t id);
    void showPerpareIcon(int64_t id);
    void showTavrniIcon();
    void updateItems();
    void step();
    void stopCountdown();
    void setLabel(const std::string& markup, double background);
    // Fills the grid with the panel's list; `show` lifts the panel above its mask.
    void fillPanel(bool show);
    void hidePanel();
    void onActGvItemEnterHandler(int index, const engine::Widget::Ptr& cell);
    void onRowClick(const engine::Widget::Ptr& cell);
    void onCampWarStateChange();
    bool campWarSecondStage() const;
    double slideX(double layoutX) const;

    View& mView;
    engine::Widget::Ptr mConActivity;
    engine::Widget::Ptr mConActivityList;
    std::optional<List> mActivityList;
    int64_t mEndTimeId = 0;
    double mActivityIconPosX = 0;
    double mConActListPosX = 0;
    bool mMaskUp = false;
    bool mListening = false;
};
