/*
 * Shows the posts of one profit class as a filtered, ordered list whose rows lead to their
 * stations. active takes the class from its arguments, sets the titles and calls updateList, which
 * pulls the posts and the class's filter choice from the manager into mRows. The grid's enter and
 * leave notices then fill and empty cells by index into mRows, so mRows has to be replaced before
 * the grid is reloaded. Choosing a filter stores the choice in the manager and builds the list
 * again.
 */
#include "game/campLand/view/profit/CampLandProfitDetailsView.h"

#include <algorithm>
#include <string>

#include "core/framework/ViewArgs.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/scene/URLManager.h"

namespace {
using CampLandProfitCounts::StatedPost;
using CampLandViewUtil::land;
namespace S = CampLandConst::PostState;

// Obtained, waiting to be activated, open to attack, not open.
int stateRank(int64_t state) {
    // Lower ranks are listed first. None and a state without a case here share the last place.
    switch (state) {
    case S::Living: return 0;
    case S::Opening: return 1;
    case S::Attack: return 2;
    default: return 3;
    }
}

const CampLandProfitDetailsView::ClassInfo& classInfo(int sumType) {
    // Classes count from 1 and the table from 0, so class 3 reads entry 2. A class outside 1 to 3
    // falls back to entry 0, which keeps the index inside the table.
    const size_t i = sumType >= 1 && sumType <= 3 ? size_t(sumType - 1) : 0;
    return CampLandProfitDetailsView::kClassInfo[i];
}
} // namespace

int64_t CampLandProfitDetailsView::stateText(int64_t state) {
    switch (state) {
    case S::Living: return 40084;
    case S::Opening: return 40085;
    case S::Attack: return 40086;
    default: return 40083;
    }
}

std::vector<StatedPost> CampLandProfitDetailsView::rows(const std::vector<StatedPost>& posts, int64_t choice) {
    std::vector<StatedPost> list;
    for (const StatedPost& p : posts) {
        if (CampLandProfitUtil::filterAdmits(choice, p.state)) {
            list.push_back(p);
        }
    }
    // Orders by rank, then by station id; posts equal in both keep the order they came in. An
    // open-to-attack post at station 3 with obtained posts at stations 9 and 2 comes out as 2, 9,
    // 3.
    std::stable_sort(list.begin(), list.end(), [](const StatedPost& a, const StatedPost& b) {
        const int ra = stateRank(a.state);
        const int rb = stateRank(b.state);
        return ra != rb ? ra < rb : a.stationId() < b.stationId();
    });
    return list;
}

void CampLandProfitDetailsView::configUI() {
    BaseViewT102::configUI();
    mGvList = getWidget<engine::GridView>("gvList");
    mFilter.configUI(*this, [this](int64_t choice) { onChosen(choice); });
    // The rows are filled on the grid's own notices, which must not be dropped while input is off.
    mGridConnections.emplace_back(mGvList->connect(engine::WidgetEvents::ItemEnter,
                                                   [this](const engine::WidgetEvent& e) { onRowEnter(e); }));
    mGridConnections.emplace_back(mGvList->connect(engine::WidgetEvents::ItemLeave,
                                                   [this](const engine::WidgetEvent& e) { onRowLeave(e); }));
}

void CampLandProfitDetailsView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    // Stored before anything else is set up, because updateList, onChosen and onRowEnter read the
    // class from mSumType.
    mSumType = args.as<Args>().sumType;
    const ClassInfo& info = classInfo(mSumType);
    setTitle(info.title);
    auto header = getWidget("titleArea");
    // The labels count from 1: column 0 goes to lab1 and column 4 to lab5.
    for (size_t i = 0; i < info.columns.size(); ++i) {
        header->seek<engine::Label>("lab" + std::to_string(i + 1))->setText(LanguageUtil::getLanguage(info.columns[i]));
    }
    mFilter.refresh(land().getProfitSumChooseType(mSumType));
    updateList(true);
}

bool CampLandProfitDetailsView::deactive() {
    if (!BaseViewT102::deactive()) {
        return false;
    }
    // Reached once the base has agreed to close; a refusal leaves the rows and the filter as they
    // were. Emptying mRows before the grid is harmless to the row handlers: onRowEnter checks its
    // index against mRows, and onRowLeave works from the cell alone.
    mFilter.close();
    mRows.clear();
    mGvList->setItemCount(0);
    return true;
}

// jump is true on opening, to bring the obtained posts into view, and false after a filter choice,
// when the list starts from the top.
void CampLandProfitDetailsView::updateList(bool jump) {
    CampLandManager& m = land();
    mRows = rows(CampLandProfitCounts::statedPosts(m, mSumType), m.getProfitSumChooseType(mSumType));
    const bool none = mRows.empty();
    getWidget("wtNone")->setVisible(none);
    mGvList->setVisible(!none);
    mGvList->setItemCount(mRows.size());
    mGvList->reloadData();
    if (none) {
        return;
    }
    size_t target = 0;
    // The scan runs on to the last obtained row. rows() puts those first, so obtained, obtained,
    // waiting gives target 1, while a single obtained row or none leaves 0 and goes to the top.
    if (jump) {
        for (size_t i = 0; i < mRows.size(); ++i) {
            if (mRows[i].state == S::Living) {
                target = i;
            }
        }
    }
    if (target == 0) {
        mGvList->jumpToTop();
    } else {
        mGvList->jumpToItem(target);
    }
}

void CampLandProfitDetailsView::onChosen(int64_t choice) {
    CampLandManager& m = land();
    if (choice == m.getProfitSumChooseType(mSumType)) {
        return;
    }
    // Has to come before updateList, which reads the choice back from the manager instead of
    // taking it as an argument.
    m.setProfitSumChooseType(mSumType, choice);
    mFilter.refresh(choice);
    updateList(false);
}

void CampLandProfitDetailsView::onRowEnter(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item || size_t(e.index) >= mRows.size()) {
        return;
    }
    CampLandManager& m = land();
    const StatedPost& post = mRows[size_t(e.index)];
    engine::Widget& row = *e.item;
    row.setVisible(true);
    // The station and the privilege are looked up on each fill and may be null; the row then shows
    // empty texts and no picture or item.
    const StationVo* station = m.getStationVo(post.stationId());
    row.seek<engine::Label>("labName")->setText(station ? std::string(station->getName()) : std::string());
    auto state = row.seek<engine::Label>("labState");
    state->setText(LanguageUtil::getLanguage(stateText(post.state)));
    Color::setLabelColor(*state, "#" + std::string(CampLandConst::PostStateColor(int(post.state))));
    const PostProfitVo* profit = m.getProfitVo(post.post.priviledge);
    row.seek<engine::RichLabel>("richDesc")->setText(profit ? profit->getDesc().value_or("") : std::string());
    auto icon = row.seek<engine::Picture>("imgIcon");
    auto name = row.seek<engine::Picture>("imgName");
    auto slot = row.seekByName("wtItem");
    // The item from the cell's last use is let go before the class decides what to show, so a
    // rights row or a row without items keeps no old one.
    CampLandProfitUtil::releaseItem(slot);
    if (mSumType == CampLandConst::ProfitSumType::Rights) {
        const std::string number = profit ? std::to_string(profit->getIcon()) : std::string();
        icon->loadTexture(profit ? URLManager::getLandProfitIcon(number) : std::string());
        name->loadTexture(profit ? URLManager::getLandProfitNameIcon(number) : std::string());
        icon->sizeToImage();
        name->sizeToImage();
    } else {
        // Wages and shop rows show the first item of the privilege instead of pictures; the empty
        // textures clear what the cell may have held.
        icon->loadTexture({});
        name->loadTexture({});
        if (profit && !profit->getPostItemArr().empty()) {
            const ItemCount& first = profit->getPostItemArr().front();
            CampLandProfitUtil::showItem(slot, first.tid, first.count);
        }
    }
    mRowTaps.bind(e.item, size_t(e.index), {"btnGo"}, [this](size_t index) { onRowGo(index); });
}

void CampLandProfitDetailsView::onRowLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    CampLandProfitUtil::releaseItem(e.item->seekByName("wtItem"));
    e.item->seek<engine::Picture>("imgIcon")->loadTexture({});
    e.item->seek<engine::Picture>("imgName")->loadTexture({});
    mRowTaps.leave(e.item.get());
}

void CampLandProfitDetailsView::onRowGo(size_t index) {
    if (index >= mRows.size()) {
        return;
    }
    // goToStation runs first, while mRows still holds the station id; deactive empties mRows.
    CampLandProfitUtil::goToStation(mRows[index].stationId());
    close();
}
