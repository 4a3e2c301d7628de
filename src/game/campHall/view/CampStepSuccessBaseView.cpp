/*
 * Fills and times the shared part of the promotion pop-ups. On activation the last and the current
 * rank are looked up, the subclass draws its heading from them, and onAttChangeHandler lists the
 * new rank's values beside the old. Rows come from a pool in mRows that only grows: each refresh
 * hides them all, then shows as many as it needs. The close timer keeps no count of its own but
 * compares CampHallManager's success time with the client clock on each tick.
 */
#include "game/campHall/view/CampStepSuccessBaseView.h"

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "game/att/AttConst.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/URLManager.h"

namespace {
// A missing rank counts as 0, so a promotion without an old row still compares. A cast of 5 and a
// range of 4 give 20.
int64_t castOf(const CampStepVo* rank) { return rank ? rank->getCastPhysical() * rank->getRangePhysical() : 0; }
} // namespace

CampStepSuccessBaseView::~CampStepSuccessBaseView() = default;

void CampStepSuccessBaseView::configUI() {
    BaseViewT105::configUI();
    setBgHeight(kBgHeight);
    mTemplate = getWidget("wtAttTemplate");
    mTemplate->setVisible(false);
    mAttArea = getWidget("wtAtt");
    mLabClose = getWidget<engine::Label>("labClose");
}

void CampStepSuccessBaseView::active(const ViewArgs& args) {
    BaseViewT105::active(args);
    setBgHeight(kBgHeight);
    app().game().audio().playEffect(URLManager::getAudioURL(std::string_view(kSound)), 1, 1);
    onUpdateViewHandler();
    showDownTime();
}

bool CampStepSuccessBaseView::deactive() {
    // The timer's closure captures this and calls close, so it must not outlive the active view.
    stopDownTime();
    return BaseViewT105::deactive();
}

void CampStepSuccessBaseView::dtor() {
    stopDownTime();
    BaseViewT105::dtor();
}

void CampStepSuccessBaseView::onUpdateViewHandler() {
    CampHallManager& hall = app().modules().get<CampHallManager>();
    const CampStepVo* oldRank = hall.getStepCfgInfo(hall.getLastStep());
    const CampStepVo* newRank = hall.getStepCfgInfo(hall.getStep());
    fillHeading(oldRank, newRank, hall.getStep());
    onAttChangeHandler(oldRank, newRank);
}

void CampStepSuccessBaseView::onAttChangeHandler(const CampStepVo* oldRank, const CampStepVo* newRank) {
    for (const auto& row : mRows) {
        row->setVisible(false);
    }
    if (newRank == nullptr) {
        return;
    }
    size_t i = 0;
    // The new rank's list decides the rows: an unchanged attribute is still listed, one the old
    // rank lacked starts from 0, and one that only the old rank had gets no row.
    for (const KeyValueVo& att : newRank->getAttrList()) {
        int64_t before = 0;
        if (oldRank) {
            auto it = oldRank->getAttrDic().find(int(att.getKey()));
            before = it == oldRank->getAttrDic().end() ? 0 : it->second;
        }
        setAttItemData(i++, AttConst::getAttStr(att.getKey()),
                       AttConst::autoConvertAttValueStr(att.getKey(), double(att.getValue())),
                       AttConst::autoConvertAttValueStr(att.getKey(), double(before)), kNameColor);
    }
    if (!app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::ForceLand)) {
        return;
    }
    const int64_t oldMax = oldRank ? oldRank->getMaxPhysical() : 0;
    // Only a strict rise earns a row: 100 to 120 is listed, 100 to 100 isn't. The index i carries
    // on from the attributes, so these rows follow without a gap.
    if (newRank->getMaxPhysical() > oldMax) {
        setAttItemData(i++, LanguageUtil::getLanguage(kMaxPhysicalText), std::to_string(newRank->getMaxPhysical()),
                       std::to_string(oldMax), kPhysicalColor);
    }
    if (castOf(newRank) > castOf(oldRank)) {
        setAttItemData(i++, LanguageUtil::getLanguage(kCastPhysicalText), std::to_string(castOf(newRank)),
                       std::to_string(castOf(oldRank)), kPhysicalColor);
    }
}

std::shared_ptr<engine::Widget> CampStepSuccessBaseView::getAttItem(size_t i) {
    // Clones as many rows as it takes to reach index i; the names count from 1, so index 0 is
    // "att1".
    while (mRows.size() <= i) {
        auto row = mTemplate->clone();
        row->setName("att" + std::to_string(mRows.size() + 1));
        mAttArea->addChild(row);
        mRows.push_back(row);
    }
    return mRows[i];
}

void CampStepSuccessBaseView::setAttItemData(size_t i, const std::string& name, const std::string& newValue,
                                             const std::string& oldValue, const char* nameColor) {
    const auto row = getAttItem(i);
    row->setVisible(true);
    // Two columns, left to right and then down.
    const auto size = mTemplate->getSize();
    row->setPosition(double(i % 2) * size.width, double(i / 2) * size.height);
    auto labName = row->seek<engine::Label>("labName");
    labName->setText(name);
    Color::setLabelColor(*labName, nameColor);
    row->seek<engine::Label>("labNewValue")->setText(newValue);
    row->seek<engine::Label>("labValue")->setText(oldValue);
}

std::vector<std::shared_ptr<engine::Widget>> CampStepSuccessBaseView::shownRows() const {
    std::vector<std::shared_ptr<engine::Widget>> out;
    for (const auto& row : mRows) {
        if (row->isVisible()) {
            out.push_back(row);
        }
    }
    return out;
}

void CampStepSuccessBaseView::showDownTime() {
    // Ends an earlier countdown first, since its id would be overwritten below and it could no
    // longer be killed.
    stopDownTime();
    auto tick = [this] {
        const int64_t left =
            app().modules().get<CampHallManager>().getStepSuccessTime() - app().gameManager().getClientTime();
        if (left > 0) {
            mLabClose->setText(LanguageUtil::getLanguage(kCloseText, left));
            return;
        }
        stopDownTime();
        close();
    };
    // The timer is set before the first tick because that tick may find the time already past. It
    // then kills the timer and closes; in the reverse order a timer would be started after the
    // close.
    mTimerId = setTimer(1, tick);
    tick();
}

void CampStepSuccessBaseView::stopDownTime() {
    if (mTimerId != 0) {
        killTimer(mTimerId);
        mTimerId = 0;
    }
}
