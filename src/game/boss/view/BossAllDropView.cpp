/*
 * Shows one boss's drops in a tabbed window. The caller hands over the record and boss kind
 * through `setBassData`, which keeps both and relabels the tab buttons; when a tab's page comes
 * up, `showTabShowView` passes them on with the tab's type. Choosing and drawing the items is left
 * to the page.
 */
#include "game/boss/view/BossAllDropView.h"

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/boss/view/BossDropTab.h"
#include "game/scene/URLManager.h"

using BossConst::BossDropTabType;
using BossConst::BossType;

const std::vector<TabEntry>& BossAllDropView::getTabBtnList() {
    // Built once, on the first call. The entries name the same page view and differ only in
    // `type`.
    static const std::vector<TabEntry> kTabs = [] {
        std::vector<TabEntry> out;
        for (BossDropTabType type : BossConst::getBoxDropTabShowList()) {
            TabEntry e;
            e.type = int64_t(type);
            e.viewName = std::string(BossConst::BossDropTabView);
            out.push_back(std::move(e));
        }
        return out;
    }();
    return kTabs;
}

void BossAllDropView::configUI() {
    BaseViewT102::configUI();
    setTitle(kTitle);
}

void BossAllDropView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    app().game().audio().playEffect(URLManager::getAudioURL("ui_zhankai"), 1, 1);
}

// The tab argument is ignored, so the call does not switch tabs, nor does it refill a page already
// shown. Without a kind the labels are those of BOSSBASE, while `mKind` stays empty.
void BossAllDropView::setBassData(const DropSource& record, std::optional<BossType> kind,
                                  std::optional<BossDropTabType>) {
    mRecord = record;
    mKind = kind;
    for (const auto& button : getTabButtons()) {
        const auto type = BossDropTabType(button->getParamInt("type"));
        if (auto label = button->seek<engine::Label>("labTxt")) {
            label->setText(
                LanguageUtil::getLanguage(BossConst::getDropTabLabelId(kind.value_or(BossType::BOSSBASE), type)));
        }
    }
}

std::string BossAllDropView::getTabLabel(BossDropTabType tab) const {
    for (const auto& button : getTabButtons()) {
        if (button->getParamInt("type") == int64_t(tab)) {
            auto label = button->seek<engine::Label>("labTxt");
            return label ? label->getText() : std::string();
        }
    }
    return {};
}

void BossAllDropView::showTabShowView(const ViewArgs& args) {
    BaseViewT102::showTabShowView(args);
    // The base call comes first, as the page and the tab type are read back after it. A page of
    // another class, or none, gets no data.
    auto* page = dynamic_cast<BossDropTab*>(getNowTabShowView());
    const std::optional<int64_t> tab = getNowTabType();
    if (page && tab) {
        page->setData(mRecord, mKind, BossDropTabType(*tab));
    }
}
