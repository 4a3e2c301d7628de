#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/campLand/CampLandMapConst.h"

class CampLandManager;
class StationVo;

// The developer's tile editor of the territory map: the map's debug switches, the tiles
// collected for one station at a time, and the CSV exports of station tiles with their border
// edges. Nothing of it reaches the server or survives the process.
class CampLandEditModelManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampLandEditModelManager";
    using GridPos = CampLandMapConst::GridPos;

    struct EditTile {
        int64_t x = 0;
        int64_t y = 0;
        int64_t id = 0;
        bool operator==(const EditTile&) const = default;
    };
    struct LocalEvent {
        static constexpr EventName<> ALL_FINISH{"ALL_FINISH"};
        static constexpr EventName<> STATION_FINISH{"STATION_FINISH"};
    };
    static constexpr std::string_view kNoStationText = "请确认领地ID";
    static constexpr std::string_view kBadStationText = "领地id异常，配置表找不到对应的领地,error id = ";
    static constexpr std::string_view kExportedText = "导出文件成功";

    explicit CampLandEditModelManager(AppContext& ctx);

    void showSize() { mShowSize = true; }
    void hideSize() { mShowSize = false; }
    bool isShowSize() const { return mShowSize; }
    void startEditModel();
    void closeEditModel();
    bool isEditModel() const { return mEditModel; }
    // Stays on for the rest of the process.
    void startTestModel() { mTestModel = true; }
    bool getTestModel() const { return mTestModel; }

    void setSelectStation(int64_t stationId);
    int64_t getSelectStaion() const { return mStationId; }
    bool addPostion(int64_t x, int64_t y);
    void delPostion(int64_t x, int64_t y);
    // The tile's place in the current list, from 1.
    std::optional<size_t> isLiving(int64_t x, int64_t y) const;
    bool isHistoryLiving(int64_t x, int64_t y) const { return getStationIdByFile(x, y).has_value(); }
    std::optional<int64_t> getStationIdByFile(int64_t x, int64_t y) const;
    const std::vector<EditTile>& getCurrentList() const { return mList; }
    const std::map<int64_t, std::vector<EditTile>>& getFinishedStations() const { return mFinished; }

    void finishOpt();
    void finishFile();
    void exprotConfigNeighbor();

    void parseGridNeighbor(const std::map<int64_t, const StationVo*>& stations);
    const std::vector<int>& getGridNeighborInfo(int64_t x, int64_t y) const;
    std::set<int> getNoCampTileDir(int64_t x, int64_t y);
    static std::vector<int> concatOrderlyDir(const std::vector<int>& list, std::set<int>& set);

private:
    CampLandManager& land();
    void toast(std::string_view text);
    // The lines written after the header; false when the file could not be opened.
    bool writeFile(std::string_view prefix, const std::vector<std::string>& lines);
    std::string dirsLine(int64_t x, int64_t y, int64_t stationId, const std::vector<int>& stationEdges, bool trailing);

    bool mShowSize = false;
    bool mEditModel = false;
    bool mTestModel = false;
    int64_t mStationId = 0;
    std::vector<EditTile> mList;
    std::map<int64_t, std::vector<EditTile>> mFinished;
    std::map<int64_t, std::map<int64_t, std::vector<int>>> mNeighbor;
};

namespace CampLandEdit {

// The edges of the tile toward its neighbours for which `counts` answers true, in edge order;
// the edge of a pair comes from the two centres, as the map draws the lines.
std::vector<int> edgesToward(CampLandMapConst::GridPos tile,
                             const std::function<bool(CampLandMapConst::GridPos)>& counts);

// One station's tiles to compare.
struct StationTileList {
    int64_t id = 0;
    std::vector<CampLandMapConst::GridPos> tiles;
};

// Visits the stations in list order; a tile's edges toward the stations not yet visited, among
// `visited`, and toward those of `alsoCompared` whose id no visited station had so far. A border
// between two stations lands on the tiles of the one visited first. Answers, per station in
// order, per tile in order, its edges.
std::vector<std::vector<std::vector<int>>> edgesBetweenStations(const std::vector<StationTileList>& visited,
                                                              const std::vector<StationTileList>& alsoCompared);

} // namespace CampLandEdit
