#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/asynOneVsOne/view/rankTab/RankTabKit.h"
#include "game/base/view/BaseViewT102.h"

struct AsynOneVsOneReportVo;
namespace engine {
class ListView;
class Widget;
} // namespace engine

// The battle reports: every fight the player started or suffered, with its result, the score
// moved, the opponent (a tap opens the player menu) and how long ago it was.
class AsynOneVsOneReportView : public BaseViewT102 {
public:
    GAME_VIEW(AsynOneVsOneReportView, BaseViewT102);
    static constexpr std::string_view kModuleName = "AsynOneVsOneReportView";
    static constexpr const char* UI_FILENAME = "ui/asynOneVsOne/reportView.ui";
    // Player ids shorter than this are no real players' (robots of the arena).
    static constexpr size_t kPlayerIdDigits = 13;

    // How a row shows its case.
    struct RowLook {
        int64_t kindText;
        std::string_view kindColour;
        // Empty: no arrow.
        std::string_view arrow;
        // Empty: language 10633 in place of the signed score.
        std::string_view sign;
        std::string_view scoreColour;
    };
    static const RowLook& rowLookOf(bool isAttack, bool isWin, int64_t score);
    static std::string elapsedText(int64_t seconds);
    static bool isPlayerId(int64_t id);

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT102::deactive(); }
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    const std::vector<std::shared_ptr<engine::Widget>>& getRows() const { return mRows.shown(); }

private:
    void showReportList();
    void renderReportItem(const std::shared_ptr<engine::Widget>& row, const AsynOneVsOneReportVo& report);
    void onNameClickHandler(int64_t playerId);
    void giveBackRows();

    std::shared_ptr<engine::ListView> mList;
    std::shared_ptr<engine::Widget> mNoListArea;
    RankTabKit::RowPool mRows;
};
