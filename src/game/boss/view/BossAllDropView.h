/*
 * Declares a window that holds a drop record and a boss kind for its tab pages: `setBassData`
 * stores them, and the `showTabShowView` override hands them to the page that the base class
 * brings up.
 */
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT102.h"
#include "game/boss/view/IBossAllDropView.h"

// Every drop of one boss: a rare and a full tab, each a drop list page.
class BossAllDropView : public BaseViewT102, public IBossAllDropView {
public:
    GAME_VIEW(BossAllDropView, BaseViewT102);
    static constexpr std::string_view kModuleName = "BossAllDropView";
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT102.ui";
    static constexpr const char* kTitle = "bossAllDrop";

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT102::deactive(); }

    const std::vector<TabEntry>& getTabBtnList() override;
    void setBassData(const DropSource& record, std::optional<BossConst::BossType> kind,
                     std::optional<BossConst::BossDropTabType> tab) override;

    const DropSource& getRecord() const { return mRecord; }
    std::optional<BossConst::BossType> getKind() const { return mKind; }
    // The label a tab button shows now.
    std::string getTabLabel(BossConst::BossDropTabType tab) const;

protected:
    void showTabShowView(const ViewArgs& args) override;

private:
    // The cast selects the single-boss alternative, holding null, which the page shows as an empty
    // list. Copying a record copies pointers, not bosses, so the bosses must outlive their use
    // here.
    DropSource mRecord = static_cast<const BossBaseVo*>(nullptr);
    // Empty until a kind is given; the page then treats the record as a single boss.
    std::optional<BossConst::BossType> mKind;
};
