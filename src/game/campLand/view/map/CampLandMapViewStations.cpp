/*
 * Builds what lies on a living base tile (faction colours, border lines, stations, main cities and
 * selection) and answers the taps on it. The create methods look up the base tile first and give
 * up without it; most then take a pooled piece, write its slot and file it under the tile key,
 * which also stops a second build. Changed station records gather in mPendingStations until
 * updateStationList passes them to the station pieces and their range tiles. Selecting a station
 * can start the guide pointer, which locks map touch until updateGuide moves the guide on. A new
 * selection expects unSelectStation to have run, since the select methods only add tiles.
 */
#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/ConfigView.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/ui/UIAnim.h"
#include "core/ui/UIDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/model/CampLandEditModelManager.h"
#include "game/campLand/model/vo/StationTiles.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/map/CampLandMapView.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using CampLandMapConst::gridKey;
using GridPos = CampLandMapConst::GridPos;
using E = CampLandManager::LocalEvent;

void toast(const std::string& text) { app().modules().get<Message>().show(text); }

template <class T = engine::Widget>
std::shared_ptr<T> child(const engine::Widget& w, std::string_view name) {
    // The result is null when the widget has no such child of type T, so callers test it or pass
    // it to a helper that accepts null.
    return w.seek<T>(name);
}

void setPicture(const std::shared_ptr<engine::Widget>& w, const std::string& texture, bool size = false) {
    // A null widget and one that is not a Picture both fail the cast and are skipped, so callers
    // can pass a lookup result unchecked.
    if (auto pic = std::dynamic_pointer_cast<engine::Picture>(w)) {
        pic->loadTexture(texture);
        if (size) {
            // Runs after the load, because the size is taken from the image just set.
            pic->sizeToImage();
        }
    }
}

void showChild(const engine::Widget& w, std::string_view name, bool on) {
    if (auto c = w.seekByName(name)) {
        c->setVisible(on);
    }
}

// Uses find, whose result can be null, so both guide tests below answer false while there is no
// guide manager.
const GuideManager* guide() { return app().modules().find<GuideManager>(); }

// Checks the guide id as well as the step, since another guide may be at a step with the same
// number.
bool guideIs(int64_t step) {
    const GuideManager* g = guide();
    return g && g->getCurrentGuideTid() == GuideConst::GuideType::CampLandMap && g->getCurrentGuideStepId() == step;
}

bool mapGuideRunning() {
    const GuideManager* g = guide();
    return g && g->getCurrentGuideTid() == GuideConst::GuideType::CampLandMap;
}

} // namespace

// --- pure rules -------------------------------------------------------------------------------

int CampLandMapView::stationState(bool ownStation, int64_t takenBy, int64_t progress, bool preState) {
    namespace S = CampLandMapConst::StationStateId;
    if (takenBy > 0) {
        return S::Taken;
    }
    if (!ownStation) {
        return S::OtherFree;
    }
    if (progress > 0) {
        return S::Attacked;
    }
    return preState ? S::Open : S::Waste;
}

int64_t CampLandMapView::progressValue(int64_t progress, int64_t max) {
    // Guards the division, and shows a station without a maximum or without progress as 0.
    if (max <= 0 || progress <= 0) {
        return 0;
    }
    // Multiplies before dividing, so integer division keeps two decimals of the percentage: 1 of 3
    // gives 3333, which is 33.33 percent. Nothing is capped here, so progress above max gives more
    // than 10000.
    return 10000 * progress / max;
}

std::string CampLandMapView::progressLabel(int64_t value) {
    // Splits hundredths of a percent into whole percent and remainder: 3333 becomes 33 and 33.
    const int64_t whole = value / 100;
    const int64_t cents = value % 100;
    if (cents == 0) {
        return fmt::format("{}%", whole);
    }
    // Drops a trailing zero: 1250 has the remainder 50 and prints "12.5%".
    if (cents % 10 == 0) {
        return fmt::format("{}.{}%", whole, cents / 10);
    }
    // The two-digit padding matters for small remainders: 1205 prints "12.05%", where plain
    // formatting would give "12.5%".
    return fmt::format("{}.{:02}%", whole, cents);
}

// --- layers of a tile ---------------------------------------------------------------------------

void CampLandMapView::setTileLabel(engine::Widget& tile, const std::string& text, engine::Vector2 pos) {
    // Looks for the label first, because a pooled tile may still carry one from earlier use; a
    // second label would print over the first.
    auto label = tile.seek<engine::Label>("TestLabel");
    if (!label) {
        label = engine::Label::create("TestLabel");
        tile.addChild(label);
    }
    label->setText(text);
    label->setPosition(pos);
    label->setVisible(true);
}

// Gives a tile its faction colour or, where no station range covers it, the dimmed wild look. It
// is also the refresh path: onStationListHandler calls it again for tiles already built, and then
// only opacity and visibility change, while picture, slot and label stay from the first build.
void CampLandMapView::createStationRangeTile(int64_t x, int64_t y) {
    const WidgetPtr base = getLivingTileItem(x, y);
    if (!base) {
        return;
    }
    const uint64_t key = gridKey(x, y);
    Living& ranges = livingOf(CacheType::Range);
    auto found = ranges.find(key);
    CampLandEditModelManager& edit = editor();
    const CampLandManager::RangeInfo* record = land().getRangeInfo(x, y);
    if (!record) {
        // Wild land, dimmed; the editor sees the bare tiles.
        if (edit.isEditModel() || found != ranges.end()) {
            return;
        }
        Piece piece = take(CacheType::Range, mImgMapTile, nullptr);
        mWtMapTile->addChild(piece.widget, Map_range_order);
        // The half-transparent piece takes the base tile's place; left visible, the base would
        // show through it.
        base->setVisible(false);
        setPicture(piece.widget, "campLandMap.camp7.png");
        piece.widget->setOpacity(kWildAlpha);
        piece.widget->setPosition(base->getPosition());
        piece.widget->setTouchEnabled(false);
        *piece.slot = Slot{{int32_t(x), int32_t(y)}, 0, 0};
        ranges.emplace(key, std::move(piece));
        return;
    }
    const bool isNew = found == ranges.end();
    if (isNew) {
        Piece piece = take(CacheType::Range, mImgMapTile, nullptr);
        mWtMapTile->addChild(piece.widget, Map_range_order);
        piece.widget->setPosition(base->getPosition());
        piece.widget->setTouchEnabled(false);
        // The faction returned by ownOrFirst is drawn with picture 5 whatever its number, so the
        // player's land looks the same in every faction.
        const int64_t n = record->campId == ownOrFirst() ? 5 : record->campId;
        setPicture(piece.widget, fmt::format("campLandMap.camp{}.png", n));
        *piece.slot = Slot{{int32_t(x), int32_t(y)}, record->stationId, record->campId};
        if (edit.isEditModel()) {
            // Edit mode hides the base tile beneath: the tap on the tile lands here.
            piece.widget->setTouchEnabled(true);
            bindTileClick(piece);
        }
        if (edit.isShowSize()) {
            setTileLabel(*piece.widget, fmt::format("{}\n{}\n{}", x, y, record->stationId), {42, 40});
            // Blanks the base tile's own label, so the two texts don't overlap.
            if (auto label = base->seek<engine::Label>("TestLabel")) {
                label->setText("");
            }
        } else if (auto label = piece.widget->seekByName("TestLabel")) {
            // Hides a label the pooled piece may have kept from a time when sizes were shown.
            label->setVisible(false);
        }
        found = ranges.emplace(key, std::move(piece)).first;
    }
    engine::Widget& tile = *found->second.widget;
    // Undoes the dimming a pooled piece may have kept from wild land or from a selection tile.
    tile.setOpacity(1);
    const StationRemoteVo* remote = land().getRemoteStation(record->stationId);
    const StationVo* vo = land().getStationVo(record->stationId);
    // A station without configuration counts as level 1.
    const int64_t level = vo ? vo->getLevel() : 1;
    // The neutral base shows outside edit mode while the camp level is below the station's level
    // or the server has sent no record. With camp level 2 and station level 3 it shows; at level 3
    // with a record it is hidden.
    base->setVisible(!edit.isEditModel() && (ownCampLevel() < level || !remote));
    // The colour shows once a faction holds the station, so a free station's land stays neutral. A
    // freshly built tile also shows while sizes are displayed, because its label hangs on it.
    tile.setVisible((remote && remote->getCampId() > 0) || (isNew && edit.isShowSize()));
}

// Draws the border lines of a station's range tile. The edges come ready from the range record; a
// tile outside the station ranges has no record and gets no line.
void CampLandMapView::createNeighberGird(int64_t x, int64_t y) {
    const WidgetPtr base = getLivingTileItem(x, y);
    const CampLandManager::RangeInfo* record = base ? land().getRangeInfo(x, y) : nullptr;
    if (!record) {
        return;
    }
    drawBorderLines(*base, record->list, Slot{{int32_t(x), int32_t(y)}, record->stationId, record->campId});
}

void CampLandMapView::drawBorderLines(const engine::Widget& base, const std::vector<int64_t>& edges, const Slot& slot) {
    const uint64_t key = gridKey(slot.tile);
    for (int64_t edge : edges) {
        // Each tile key spans eight line keys, so key 3 with edge 2 gives 26 and key 4 starts at
        // 32. Edges therefore have to stay within 0 to 7, or two tiles would share a line.
        const uint64_t k = lineKey(key, int(edge));
        auto it = mLines.find(k);
        if (it == mLines.end()) {
            Piece piece = take(CacheType::Line, mImgMapTile, nullptr);
            mWtMapTile->addChild(piece.widget, Map_line_order);
            piece.widget->setTouchEnabled(false);
            *piece.slot = slot;
            it = mLines.emplace(k, std::move(piece)).first;
        }
        // Runs for old lines too: a line kept from an earlier visit may be hidden, and its tile
        // may have been rebuilt since.
        it->second.widget->setVisible(true);
        it->second.widget->setPosition(base.getPosition());
        setPicture(it->second.widget, fmt::format("campLandMap.shape{}.png", edge));
    }
}

// Puts the station piece on the tile that carries the station's icon. The piece is locked, filled
// from the server's record, or left without progress when there is no record. At the end it asks
// for fresh data, and the answers come back through onStationPreStateHandler and the station list.
void CampLandMapView::createStationTile(int64_t x, int64_t y) {
    const WidgetPtr base = getLivingTileItem(x, y);
    if (!base) {
        return;
    }
    const uint64_t key = gridKey(x, y);
    Living& stations = livingOf(CacheType::Station);
    if (stations.count(key) != 0) {
        return;
    }
    CampLandEditModelManager& edit = editor();
    const StationVo* vo = land().getStationVoByMapIdx(x, y);
    // In test mode a piece is built even where no station is configured, with a random icon from 1
    // to 6 and station id 0.
    if (!vo && !edit.getTestModel()) {
        return;
    }
    Piece piece = take(CacheType::Station, mImgStation, nullptr);
    mWtMapTile->addChild(piece.widget, Map_station_order);
    engine::Widget& w = *piece.widget;
    w.setPosition(base->getPosition());
    int64_t icon = vo ? vo->getIcon() : 0;
    if (edit.getTestModel()) {
        icon = std::uniform_int_distribution<int64_t>(1, 6)(app().random());
    }
    setPicture(child(w, "imgStationIcon"), URLManager::getLandStationMapIcon(std::to_string(icon)));
    *piece.slot = Slot{{int32_t(x), int32_t(y)}, vo ? vo->getId() : 0, vo ? vo->getCampId() : 0};
    // A pooled piece whose click is still connected needs no new one: its handler reads the slot,
    // which has just been rewritten for this tile.
    if (!piece.click.connected()) {
        bindStationClick(piece);
    }
    if (!vo) {
        stations.emplace(key, std::move(piece));
        return;
    }
    if (vo->getShowItemTid() > 0) {
        addProp(piece, *vo);
    }
    const std::optional<int64_t> own = ownCamp();
    // Without an own faction no station counts as own, so the level lock below does not apply.
    const bool ownStation = own && *own == vo->getCampId();
    auto limit = child(w, "wtLimit");
    auto button = child(w, "btnStation");
    // The lock concerns stations of the own faction only: with camp level 2, a station that needs
    // 3 turns grey and names that level, while another faction's station takes the other branch.
    if (ownStation && ownCampLevel() < vo->getCampLevel()) {
        showChild(w, "wtLimit", true);
        showChild(w, "wtLiving", false);
        if (limit) {
            limit->setGrey(true);
        }
        if (button) {
            button->setGrey(true);
        }
        if (auto lab = child<engine::Label>(w, "labLev")) {
            std::string text = LanguageUtil::getLanguage(kLockText);
            if (auto at = text.find("{0}"); at != std::string::npos) {
                // The 3 is the length of "{0}", and only the first placeholder is replaced.
                text.replace(at, 3, std::to_string(vo->getCampLevel()));
            }
            lab->setText(text);
        }
    } else {
        // Undoes the grey look that a pooled piece may bring from a locked station.
        if (limit) {
            limit->setGrey(false);
        }
        if (button) {
            button->setGrey(false);
        }
        showChild(w, "wtLimit", false);
        showChild(w, "wtLiving", true);
        if (const StationRemoteVo* remote = land().getRemoteStation(vo->getId())) {
            setStationData(w, *remote);
        } else {
            // Hides the progress bar, which would otherwise still show the values of the station
            // this piece served before.
            showChild(w, "wtpb", false);
        }
    }
    // With sizes shown, both panels are hidden so that the tile labels can be read; this has to
    // come after the branches above, which turn one of them on.
    if (edit.isShowSize()) {
        showChild(w, "wtLimit", false);
        showChild(w, "wtLiving", false);
        if (limit) {
            limit->setGrey(false);
        }
        if (button) {
            button->setGrey(false);
        }
    }
    // The piece is filed before the requests go out, so a handler that answers during the dispatch
    // can already find it.
    stations.emplace(key, std::move(piece));
    land().dispatchEvent(E::CS_STATION_PRE_STATE, vo->getId(), false);
    land().dispatchEvent(E::CS_STATION_LIST, vo->getAreaId());
}

// Hangs the station's item on its piece. The prop piece stays with its station piece and is
// refilled when that piece moves to another station, so one station piece never carries two items.
void CampLandMapView::addProp(Piece& piece, const StationVo& vo) {
    if (!piece.prop) {
        piece.prop = std::make_unique<Piece>(take(CacheType::Props, mStationItemTemplate, piece.widget));
    }
    Piece& prop = *piece.prop;
    // Moves the prop only if it hangs elsewhere; it has to leave the old parent before it can join
    // the new one.
    if (prop.widget->getParent() != piece.widget.get()) {
        prop.widget->removeFromParent();
        piece.widget->addChild(prop.widget);
    }
    prop.widget->setPosition(49, -29);
    prop.widget->setVisible(true);
    // The prop's slot is separate from the station piece's slot, and its click handler needs only
    // the station id.
    prop.slot->stationId = vo.getId();
    const PropsBaseVo* item = app().modules().get<PropsManager>().getPropsBaseVoByTid(vo.getShowItemTid());
    // Picture numbers start at 4: colour 2 and a missing item both use ItemColor4, while colour 6
    // uses ItemColor6.
    const int64_t colour = std::max<int64_t>(item ? item->getColor() : 0, 4);
    setPicture(child(*prop.widget, "imgColor"), fmt::format("campLandMap.ItemColor{}.png", colour));
    auto icon = child(*prop.widget, "imgIcon");
    setPicture(icon, item ? URLManager::getPropsIconURL(item->getIcon(item->getPlayerSex())) : std::string());
    if (icon && !prop.click.connected()) {
        icon->setTouchEnabled(true);
        prop.click = icon->connect(engine::WidgetEvents::Clicked, [this, slot = prop.slot](const engine::WidgetEvent&) {
            // Looks up station and item at the time of the tap, so a reused prop shows the tip of
            // the station it hangs on now.
            const StationVo* station = land().getStationVo(slot->stationId);
            const PropsBaseVo* base =
                station ? app().modules().get<PropsManager>().getPropsBaseVoByTid(station->getShowItemTid()) : nullptr;
            if (!base) {
                return;
            }
            auto record = std::make_shared<PropsVo>();
            record->setBaseData(*base);
            TipsHelper::showTips(TipsConst::TipsType::NormalProps, nullptr, TipsConst::NormalPropsData{record});
        });
    }
}

// Listens on the button if the piece has one, otherwise on the whole piece. The handler copies the
// slot pointer, not the slot's contents, and so follows the piece to a new tile.
void CampLandMapView::bindStationClick(Piece& piece) {
    auto button = child(*piece.widget, "btnStation");
    engine::Widget& target = button ? *button : *piece.widget;
    piece.click = target.connect(engine::WidgetEvents::Clicked,
                                 [this, slot = piece.slot](const engine::WidgetEvent&) { onStationButton(*slot); });
}

void CampLandMapView::bindMainCityClick(Piece& piece) {
    auto button = child(*piece.widget, "btnStation");
    engine::Widget& target = button ? *button : *piece.widget;
    piece.click = target.connect(engine::WidgetEvents::Clicked,
                                 [this, slot = piece.slot](const engine::WidgetEvent&) { onClickMainCityHandler(slot->camp); });
}

void CampLandMapView::bindTileClick(Piece& piece) {
    piece.click = piece.widget->connect(engine::WidgetEvents::Clicked, [this, slot = piece.slot](const engine::WidgetEvent&) {
        // Copies the position first, so the edit handler and the label below work on the same tile
        // whatever happens to the slot meanwhile.
        const GridPos p = slot->tile;
        const int answer = onClickMapTileHandler(p.x, p.y);
        // Looked up after the edit, because the label belongs on the base tile as it stands then.
        WidgetPtr tile = getLivingTileItem(p.x, p.y);
        if (!tile || answer == 2) {
            return;
        }
        // An unmarked tile shows its coordinates only, as two lines such as 12 and 7; a newly
        // marked one adds the station being edited as a third line.
        if (answer == 1) {
            setTileLabel(*tile, fmt::format("{}\n{}", p.x, p.y), {43, 40});
        } else {
            setTileLabel(*tile, fmt::format("{}\n{}\n{}", p.x, p.y, editor().getSelectStaion()), {43, 40});
        }
    });
}

void CampLandMapView::onStationButton(const Slot& slot) {
    const StationVo* vo = land().getStationVo(slot.stationId);
    if (!vo) {
        return;
    }
    const StationRemoteVo* remote = land().getRemoteStation(vo->getId());
    const std::optional<int64_t> own = ownCamp();
    // Another faction's station can be opened once somebody holds it; while it is free, or has no
    // record, the tap ends in a message.
    if (own && *own != vo->getCampId() && (!remote || remote->getCampId() <= 0)) {
        toast(LanguageUtil::getLanguage(kOtherStationText));
        return;
    }
    // Comes after the foreign-station check, so that message appears during the guide too. It also
    // stops stations that have no server record yet.
    if (isStationGuiding(remote)) {
        return;
    }
    onClickStationHandler(vo->getId());
}

// Dresses a station piece as a main city: panels hidden, faction icon added, effect started. The
// city's surrounding land is drawn separately by createMainCityRangeTile.
void CampLandMapView::createMainCityTile(int64_t x, int64_t y) {
    const WidgetPtr base = getLivingTileItem(x, y);
    if (!base) {
        return;
    }
    const std::optional<int64_t> camp = land().getMainCityCfgInfo(x, y);
    const uint64_t key = gridKey(x, y);
    Living& cities = livingOf(CacheType::MainCity);
    if (!camp || cities.count(key) != 0) {
        return;
    }
    Piece piece = take(CacheType::MainCity, mImgStation, nullptr);
    engine::Widget& w = *piece.widget;
    auto campIcon = w.seek<engine::Picture>("campIcon");
    // No campIcon child means the piece has not served as a city before, so the one-time setup
    // runs. A reused piece keeps the child and only gets a new picture below.
    if (!campIcon) {
        showChild(w, "wtLimit", false);
        showChild(w, "wtLiving", false);
        campIcon = engine::Picture::create("campIcon");
        campIcon->loadTexture(URLManager::getCampIcon("1"));
        campIcon->sizeToImage();
        w.addChild(campIcon, 10);
        campIcon->setPosition(45, 52);
    }
    const std::string effectKey = fmt::format("{}_{}", x, y);
    if (mMainCityEffects.count(effectKey) == 0) {
        // A null effect is not remembered, so the next build of this tile tries again.
        if (WidgetPtr effect = app().modules().get<UIEffectManager>().play(kMainCityEffect, piece.widget)) {
            effect->setPosition(50, 52);
            effect->setOrder(11);
            mMainCityEffects.emplace(effectKey, effect);
        }
    }
    campIcon->loadTexture(URLManager::getCampIcon(std::to_string(*camp)));
    // Replaces the position given at creation, so new and reused icons end at the same place.
    campIcon->setPosition(50, 130);
    setPicture(child(w, "imgStationIcon"), URLManager::getLandMainCityIcon(std::to_string(*camp)), true);
    mWtMapTile->addChild(piece.widget, Map_station_order);
    w.setPosition(base->getPosition());
    *piece.slot = Slot{{int32_t(x), int32_t(y)}, 0, *camp};
    if (!piece.click.connected()) {
        bindMainCityClick(piece);
    }
    cities.emplace(key, std::move(piece));
}

// Colours the land around a main city and draws its border in the same pass. A tile that is
// already built is left alone, since a main city's land does not change hands here as a station's
// can.
void CampLandMapView::createMainCityRangeTile(int64_t x, int64_t y) {
    const WidgetPtr base = getLivingTileItem(x, y);
    if (!base) {
        return;
    }
    const CampLandManager::MainCityRange* record = land().getMainCityRangeInfo(x, y);
    const uint64_t key = gridKey(x, y);
    Living& ranges = livingOf(CacheType::MainCityRange);
    if (!record || ranges.count(key) != 0) {
        return;
    }
    Piece piece = take(CacheType::MainCityRange, mImgMapTile, nullptr);
    mWtMapTile->addChild(piece.widget, Map_range_order);
    base->setVisible(false);
    piece.widget->setPosition(base->getPosition());
    piece.widget->setTouchEnabled(false);
    const int64_t n = record->campId == ownOrFirst() ? 5 : record->campId;
    setPicture(piece.widget, fmt::format("campLandMap.camp{}.png", n));
    if (editor().isShowSize()) {
        setTileLabel(*piece.widget, fmt::format("{}\n{}\n{}", x, y, record->campId), {42, 40});
    } else if (auto label = piece.widget->seekByName("TestLabel")) {
        // A pooled tile may still carry a label from an earlier use with sizes shown.
        label->setVisible(false);
    }
    *piece.slot = Slot{{int32_t(x), int32_t(y)}, 0, record->campId};
    ranges.emplace(key, std::move(piece));
    // The slot names the faction but no station, because this land belongs to the city.
    drawBorderLines(*base, record->list, Slot{{int32_t(x), int32_t(y)}, 0, record->campId});
}

// --- selection ---------------------------------------------------------------------------------

void CampLandMapView::createSelectTile(int64_t x, int64_t y) {
    const WidgetPtr base = getLivingTileItem(x, y);
    const uint64_t key = gridKey(x, y);
    Living& tiles = livingOf(CacheType::Select);
    if (!base || tiles.count(key) != 0) {
        return;
    }
    Piece piece = take(CacheType::Select, mImgMapTile, nullptr);
    mWtMapTile->addChild(piece.widget, Map_select_order);
    setPicture(piece.widget, "campLandMap.camp6.png");
    piece.widget->setOpacity(kSelectAlpha);
    piece.widget->setPosition(base->getPosition());
    piece.widget->setTouchEnabled(false);
    // One pulse takes a second: 0.5 down to invisible and 0.5 back to kSelectAlpha. It repeats
    // without end, so it lasts for as long as the piece keeps its actions.
    piece.widget->runAction(engine::act::repeatForever(
        engine::act::sequence(engine::act::fadeTo(0.5, 0), engine::act::fadeTo(0.5, kSelectAlpha))));
    *piece.slot = Slot{{int32_t(x), int32_t(y)}, 0, 0};
    tiles.emplace(key, std::move(piece));
}

// Marks a station's icon tile and its whole range, then lets the guide point at it if the arrival
// effect has finished. It doesn't clear an earlier selection; onClickStationHandler calls
// unSelectStation first.
void CampLandMapView::setSelectStation(int64_t stationId, bool hideArrow) {
    const StationVo* vo = land().getStationVo(stationId);
    if (!vo) {
        return;
    }
    // Set before any tile lookup, so the choice counts for initMapPosition even while the
    // station's tiles are not living yet.
    mStationSelected = true;
    const GridPos icon = vo->getSubPostion();
    adjustMapPosition(icon.x, icon.y, false, hideArrow);
    for (const GridPos& p : vo->getStationPointList()) {
        createSelectTile(p.x, p.y);
    }
    addStationGuide(stationId);
}

// Moves the selection marker and its arrow to a tile; it does not scroll the map. If the tile is
// not living, the old marker, its animations and mSelectedTile all stay as they were.
void CampLandMapView::adjustMapPosition(int64_t x, int64_t y, bool isMainCity, bool hideArrow) {
    const WidgetPtr base = getLivingTileItem(x, y);
    if (!base) {
        return;
    }
    mSelectAnim.stop();
    mArrowAnim.stop();
    mSelectedTile = GridPos{int32_t(x), int32_t(y)};
    // A main city gets no marker or arrow, but mSelectedTile still records it as the selected
    // tile.
    if (isMainCity) {
        mImgSelect->setVisible(false);
        mImgSelectArrow->setVisible(false);
        return;
    }
    const engine::Vector2 at = base->getPosition();
    mImgSelect->setVisible(true);
    mImgSelect->setPosition(at);
    mSelectAnim = UIAnim::playNodeAnim(UIDefine::NODE_ANIM_FLASH, mImgSelect);
    if (hideArrow) {
        mImgSelectArrow->setVisible(false);
        return;
    }
    mImgSelectArrow->setVisible(true);
    // The arrow sits half the marker's height off the tile's position: with a marker 80 high, 40
    // less in y.
    mImgSelectArrow->setPosition(at.x, at.y - mImgSelect->getSize().height / 2);
    mArrowAnim = UIAnim::playNodeAnim(UIDefine::NODE_ANIM_BREATHING, mImgSelectArrow);
}

// Stops the marker animations, hides the markers and returns the selection tiles to their pool. It
// can be called when nothing is selected, and mStationSelected keeps its value.
void CampLandMapView::unSelectStation() {
    mSelectAnim.stop();
    mArrowAnim.stop();
    // Skips the markers as long as their widgets have not been set; the check on the first stands
    // for both.
    if (mImgSelect) {
        mImgSelect->setVisible(false);
        mImgSelectArrow->setVisible(false);
    }
    Living& tiles = livingOf(CacheType::Select);
    for (auto& [key, piece] : tiles) {
        // The table is cleared after the loop and not inside it, because erasing entries while
        // walking the map would break the iteration.
        give(CacheType::Select, std::move(piece));
    }
    tiles.clear();
    mSelectedTile.reset();
}

void CampLandMapView::initMapPosition() {
    ++mInitRuns;
    // A guide waiting at step five goes first: it moves the map to its station, and marking the
    // main city would work against that.
    if (reStartGuide()) {
        return;
    }
    const std::optional<int64_t> own = ownCamp();
    if (!own) {
        return;
    }
    // Marks the own city and its land only while no station has been chosen, so a station selected
    // earlier keeps its marks.
    if (!mStationSelected) {
        unSelectStation();
        if (std::optional<GridPos> city = land().getMainCityPosition(*own)) {
            adjustMapPosition(city->x, city->y, true, true);
        }
        StationTiles::forEach(land().getMainCityRangeList(*own), [this](const cfg::View& tile) {
            createSelectTile(tile.getInt("posX"), tile.getInt("posY"));
        });
    }
    // Runs last, because guide step three points at the main city's piece, which has to exist by
    // then.
    checkGuide();
}

// Opens the station page on the next frame, once the current tap has been handled. The callback
// ends early if the view was closed or opened anew in between.
void CampLandMapView::onClickStationHandler(int64_t stationId) {
    app().game().timer().delayToNextFrame(
        [life = mOpenCount, stationId](CampLandMapView& self, double) {
            if (!self.lifeOk(life)) {
                return;
            }
            UI& ui = app().game().ui();
            if (ui.isOpened(kStationView)) {
                // A page still open for another station is closed first, so the event below opens
                // it for the new one.
                ui.close(kStationView);
            }
            // Advances the guide before the selection changes. This ends mGuiding, so the old step
            // does not act on the tap again.
            self.updateGuide();
            CampLandManager& m = self.land();
            m.dispatchEvent(E::CS_STATION_DETAIL, stationId);
            // Stored before OPEN_STATION_VIEW goes out, so its listener can already read which
            // station to show.
            m.setSelectStationId(stationId);
            m.dispatchEvent(E::OPEN_STATION_VIEW);
            m.setLandViewFlagState(false);
            self.unSelectStation();
            // Clearing comes first because selecting only adds tiles; the other order would wipe
            // the new marks. The arrow stays hidden, as the page opens on top.
            self.setSelectStation(stationId, true);
        },
        this);
}

void CampLandMapView::onClickMainCityHandler(int64_t camp) {
    // At guide step five the player has to tap the station, so a tap on any main city is reported
    // as a tap on the guide mask and goes no further.
    if (mGuiding && guideIs(GuideConst::GuideStep::Five)) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        return;
    }
    if (ownCamp() && *ownCamp() == camp) {
        // The guide moves on before the page opens: at step three this tap is the awaited one and
        // leads to step four.
        updateGuide();
        land().dispatchEvent(E::OPEN_MAP_STATION_VIEW);
        return;
    }
    toast(LanguageUtil::getLanguage(kOtherMainCityText));
}

// --- station data -----------------------------------------------------------------------------

void CampLandMapView::setStationData(engine::Widget& piece, const StationRemoteVo& record) {
    const std::optional<int64_t> own = ownCamp();
    const StationVo* vo = land().getStationVo(record.getId());
    if (!own || !vo) {
        return;
    }
    const bool ownStation = *own == vo->getCampId();
    // A prerequisite that is not known yet counts as not met, so a free own station without
    // progress reads Waste until the answer arrives and onStationPreStateHandler redraws it.
    const int state = stationState(ownStation, record.getCampId(), record.getValue(),
                                   land().getPreState(record.getId()).value_or(false));
    // Progress is shown on the own faction's stations only. With value 250 of 2000, v is 1250, the
    // bar stands at 12.5 and the label reads "12.5%".
    if (record.getValue() > 0 && ownStation) {
        showChild(piece, "wtpb", true);
        const int64_t v = progressValue(record.getValue(), vo->getMaxValue());
        if (auto bar = piece.seek<engine::ProgressBar>("pb")) {
            bar->setPercent(double(v) / 100);
        }
        if (auto label = piece.seek<engine::Label>("labValue")) {
            label->setText(progressLabel(v));
        }
    } else {
        showChild(piece, "wtpb", false);
    }
    // This is the lookup in CampLandMapConst, not the member of the same name. Its result is used
    // at once, so a state added to the rule above needs an entry in that table too.
    const CampLandMapConst::StationStateInfo* info = CampLandMapConst::stationState(state);
    if (auto label = piece.seek<engine::Label>("labState")) {
        label->setText(LanguageUtil::getLanguage(info->landId));
        label->setTextColor(Color::convertToColor(info->color));
    }
    setPicture(piece.seekByName("imgStateIcon"), fmt::format("campLandMap.state{}.png", info->icon), true);
}

// Redraws stations from a list of records. Null records and unknown stations are skipped, and
// stations outside the living area cost little, because the piece lookup and the range method both
// stop when the tile is absent.
void CampLandMapView::onStationListHandler(const std::vector<const StationRemoteVo*>& list) {
    for (const StationRemoteVo* record : list) {
        if (!record) {
            continue;
        }
        const StationVo* vo = land().getStationVo(record->getId());
        if (!vo) {
            continue;
        }
        const GridPos icon = vo->getSubPostion();
        if (WidgetPtr piece = stationPiece(icon.x, icon.y)) {
            setStationData(*piece, *record);
        }
        for (const GridPos& p : vo->getStationPointList()) {
            // Receives only the position and reads the record again from the manager, so the
            // manager has to hold the new data before this runs.
            createStationRangeTile(p.x, p.y);
        }
    }
}

void CampLandMapView::onStationDataChangeHandler(const StationRemoteVo& record) {
    // A later record for the same station replaces the earlier one: three changes before the next
    // flush leave one redraw with the newest values.
    mPendingStations.insert_or_assign(record.getId(), record);
}

void CampLandMapView::updateStationList() {
    if (mPendingStations.empty()) {
        return;
    }
    // The waiting records are moved out first, so a change that arrives during the redraw lands in
    // the member for the next flush and does not disturb this loop.
    const std::unordered_map<int64_t, StationRemoteVo> pending = std::move(mPendingStations);
    // A moved-from map may hold anything, so it is emptied explicitly.
    mPendingStations.clear();
    std::vector<const StationRemoteVo*> list;
    list.reserve(pending.size());
    for (const auto& [id, record] : pending) {
        // The list points into the local map, which stays alive and unchanged until the handler
        // returns.
        list.push_back(&record);
    }
    onStationListHandler(list);
}

// A prerequisite can change without a new server record, for instance from Waste to Open, so the
// piece is drawn again from the record already held.
void CampLandMapView::onStationPreStateHandler(const int64_t& stationId) {
    const StationVo* vo = land().getStationVo(stationId);
    const StationRemoteVo* remote = land().getRemoteStation(stationId);
    if (!vo || !remote) {
        return;
    }
    const GridPos icon = vo->getSubPostion();
    if (WidgetPtr piece = stationPiece(icon.x, icon.y)) {
        setStationData(*piece, *remote);
    }
}

// --- the editor's clicks ----------------------------------------------------------------------

int CampLandMapView::onClickMapTileHandler(int64_t x, int64_t y) {
    const WidgetPtr base = getLivingTileItem(x, y);
    if (!base) {
        return 2;
    }
    CampLandEditModelManager& edit = editor();
    const uint64_t key = gridKey(x, y);
    // Tested before the conflict checks, so a tile marked in this session is unmarked instead of
    // being reported as taken.
    if (edit.isLiving(x, y)) {
        edit.delPostion(x, y);
        if (auto frame = mEditFrames.find(key); frame != mEditFrames.end()) {
            frame->second.widget->setVisible(false);
            mEditFrames.erase(frame);
        }
        return 1;
    }
    // Tiles already given to a station, in the local file or in the configuration table, are
    // refused, and the message names that station and the position.
    if (std::optional<int64_t> id = edit.getStationIdByFile(x, y)) {
        toast(fmt::format("当前格子已被本地配置:{}_{}_{}", *id, x, y));
        return 2;
    }
    if (const int64_t id = land().getStastionIdByPosition(x, y); id > 0) {
        toast(fmt::format("当前格子已被配置表配置:{}_{}_{}", id, x, y));
        return 2;
    }
    // The editor itself may turn the tile down; no frame is drawn then, so the frames match the
    // marked tiles.
    if (!edit.addPostion(x, y)) {
        return 2;
    }
    auto frame = mEditFrames.find(key);
    if (frame == mEditFrames.end()) {
        Piece piece{mImgMapTile->clone(), std::make_shared<Slot>(), {}, nullptr};
        mWtMapTile->addChild(piece.widget, Map_select_order);
        frame = mEditFrames.emplace(key, std::move(piece)).first;
    }
    setPicture(frame->second.widget, "campLandMap.select.png");
    frame->second.widget->setPosition(base->getPosition());
    // Taps have to pass through the frame to the tile beneath, or the tile could not be unmarked
    // again.
    frame->second.widget->setTouchEnabled(false);
    frame->second.widget->setVisible(true);
    return 0;
}

// --- the territory-map guide --------------------------------------------------------------------

bool CampLandMapView::reStartGuide() {
    if (guideIs(GuideConst::GuideStep::Five) && mGuideStation) {
        onAdjustPositionHandler(*mGuideStation, true, true, false);
        return true;
    }
    return false;
}

// Starts the pointer for the current guide step: the own main city at step three, the remembered
// station at step five. Other steps do nothing. Map touch is locked even if the piece or the
// pointer is absent, and updateGuide unlocks it.
void CampLandMapView::checkGuide() {
    if (!mapGuideRunning()) {
        return;
    }
    Guide* pointer = app().modules().find<Guide>();
    if (guideIs(GuideConst::GuideStep::Three)) {
        mGuiding = true;
        // The map must not move while the pointer is shown, or the target would slide away from
        // under it.
        setMapTouch(false);
        const std::optional<int64_t> own = ownCamp();
        std::optional<GridPos> city = own ? land().getMainCityPosition(*own) : std::nullopt;
        WidgetPtr piece = city ? mainCityPiece(city->x, city->y) : nullptr;
        if (piece && pointer) {
            pointer->showGuideView(piece, GuideConst::DirectionType::Right, false, true);
        }
        return;
    }
    if (guideIs(GuideConst::GuideStep::Five) && mGuideStation) {
        const StationVo* vo = land().getStationVo(*mGuideStation);
        // Leaves before the lock is set, so a guide station without configuration doesn't freeze
        // the map.
        if (!vo) {
            log_error("引导城池为空：", *mGuideStation);
            return;
        }
        mGuiding = true;
        setMapTouch(false);
        const GridPos icon = vo->getSubPostion();
        if (WidgetPtr piece = stationPiece(icon.x, icon.y); piece && pointer) {
            pointer->showGuideView(piece, GuideConst::DirectionType::Right, false, true);
        }
    }
}

// Called when the player taps the awaited target: step three leads to four and step five to six,
// then the map is freed. Outside a running map guide it does nothing, so the tap handlers can call
// it every time.
void CampLandMapView::updateGuide() {
    if (!mGuiding || !mapGuideRunning()) {
        return;
    }
    if (guideIs(GuideConst::GuideStep::Three)) {
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, GuideConst::GuideStep::Four,
                                           std::optional<bool>(true), std::optional<bool>(true), std::nullopt);
    } else if (guideIs(GuideConst::GuideStep::Five)) {
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, GuideConst::GuideStep::Six,
                                           std::optional<bool>(true), std::optional<bool>(true), std::nullopt);
        // The guide station has served its purpose; keeping it would let a later selection of the
        // same station call checkGuide again.
        mGuideStation.reset();
    }
    setMapTouch(true);
    mGuiding = false;
}

// Decides whether a station tap is swallowed, and reports a swallowed tap as a tap on the guide
// mask. At step three every station is refused, since the main city is awaited. At step five only
// a station that is free and has its prerequisites met gets through.
bool CampLandMapView::isStationGuiding(const StationRemoteVo* record) {
    // A missing record swallows the tap even without a guide. Testing it first also keeps the step
    // five check from reading a null record.
    bool swallow = !record || (mGuiding && guideIs(GuideConst::GuideStep::Three));
    if (!swallow && mGuiding && guideIs(GuideConst::GuideStep::Five)) {
        swallow = record->getCampId() > 0 || !land().getPreState(record->getId()).value_or(false);
    }
    if (swallow) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
    }
    return swallow;
}

// Shows the guide pointer after the arrival effect, if this is the guide's station. A selection
// made before the effect has finished changes nothing here.
void CampLandMapView::addStationGuide(int64_t stationId) {
    if (!mEffectFinished) {
        return;
    }
    if (mGuideStation && *mGuideStation == stationId) {
        checkGuide();
    }
    // Cleared for other stations as well, so a finished effect counts for the first selection
    // after it and no later one.
    mEffectFinished = false;
}

void CampLandMapView::changeStationEffectFinish(int64_t stationId) {
    // The flag has to be set before the call, which returns at once without it.
    mEffectFinished = true;
    addStationGuide(stationId);
}
