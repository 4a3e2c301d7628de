#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/duplicate/view/DupComplete.h"

namespace engine {
struct WidgetEvent;
}

// What the two result windows share: the drop grid of the awards of the last result.
class CampBossResultBase : public DupComplete {
public:
    GAME_VIEW_BASE(CampBossResultBase, DupComplete);
    // The drop grid's width: so much per award up to six of them, the full width for more.
    static constexpr double kDropCellWidth = 100;
    static constexpr size_t kDropNarrowMax = 6;
    static constexpr double kDropFullWidth = 642;

    using DupComplete::DupComplete;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    static double dropGridWidth(size_t awards);

protected:
    virtual void updateView() = 0;
    void fillDrops();

private:
    void onDropEnter(const engine::WidgetEvent& e);
    void onDropLeave(const engine::WidgetEvent& e);
    void onExit();
};

// The player's result after a won fight: the faction's place, the time, the own damage and rank.
class CampBossSuccessView : public CampBossResultBase {
public:
    GAME_VIEW(CampBossSuccessView, CampBossResultBase);
    static constexpr std::string_view kModuleName = "CampBossSuccessView";
    static constexpr const char* UI_FILENAME = "ui/campBoss/CampBossSuccess.ui";

    using CampBossResultBase::CampBossResultBase;
    void configUI() override;
    void active(const ViewArgs& args) override { CampBossResultBase::active(args); }
    bool deactive() override { return CampBossResultBase::deactive(); }

    // The text describing the drops of a faction place; none outside 1 to 3.
    static std::optional<int64_t> rankDescId(int place);

protected:
    void updateView() override;
};

// The result after a lost fight: the description and the awards.
class CampBossFailView : public CampBossResultBase {
public:
    GAME_VIEW(CampBossFailView, CampBossResultBase);
    static constexpr std::string_view kModuleName = "CampBossFailView";
    static constexpr const char* UI_FILENAME = "ui/campBoss/campBossFail.ui";
    static constexpr int64_t kDescText = 17167;

    using CampBossResultBase::CampBossResultBase;
    void configUI() override;
    void active(const ViewArgs& args) override { CampBossResultBase::active(args); }
    bool deactive() override { return CampBossResultBase::deactive(); }

protected:
    void updateView() override;
};
