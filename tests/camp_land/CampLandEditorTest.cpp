/*
 * Picks a station, collects tiles into the current list, finishes them into the stored stations
 * and exports those as CSV, then checks the written lines, toasts, log and bus events. The order
 * of calls matters: addPostion and finishOpt need a selected station, and finishFile writes what
 * finishOpt has stored. Export names carry the clock's whole second, so a test has to build the
 * expected name in the same second as the export. Station 90001 is unknown to the station table,
 * so its borders depend on the tiles a test adds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/utils/PlatformUtil.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "game/campLand/model/CampLandEditModelManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

using Edit = CampLandEditModelManager;
using GridPos = CampLandMapConst::GridPos;

// Column, row and station as numbers, then the quoted braces of ascending edges 1..6, no
// trailing comma.
bool wellFormed(const std::string& line) {
    // Three reads up to a comma take the numbers; the rest of the line stays together, with the
    // commas inside the braces.
    std::istringstream in(line);
    std::string x, y, id;
    if (!std::getline(in, x, ',') || !std::getline(in, y, ',') || !std::getline(in, id, ',')) {
        return false;
    }
    for (const std::string* n : {&x, &y, &id}) {
        if (n->empty() || n->find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
    }
    std::string dirs;
    std::getline(in, dirs);
    // The length test has to come first: with fewer than two characters, size() - 2 would wrap
    // round and substr would throw. Four characters is the empty case, "{}" with its quotes.
    if (dirs.size() < 4 || dirs.substr(0, 2) != "\"{" || dirs.substr(dirs.size() - 2) != "}\"") {
        return false;
    }
    const std::string inner = dirs.substr(2, dirs.size() - 4);
    int last = 0;
    // Digits sit at even indexes and commas at odd ones, hence the step of two. For 1,4,5 the loop
    // reads 1, 4 and 5; since last starts at 0, the one comparison rejects 0, a repeat and a
    // descending edge.
    for (size_t i = 0; i < inner.size(); i += 2) {
        const int d = inner[i] - '0';
        if (d <= last || d > 6 || (i + 1 < inner.size() && inner[i + 1] != ',')) {
            return false;
        }
        last = d;
    }
    // An odd length rules out a comma at the end: "1,2," passes the loop but has four characters.
    return inner.empty() || inner.size() % 2 == 1;
}

// Googletest builds a new fixture object per test, so the client and the toast counter start over
// together.
struct CampLandEditor : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    Edit& edit() { return t.module<Edit>(); }
    CampLandManager& land() { return t.module<CampLandManager>(); }
    // The toasts shown since the last call.
    size_t mSeenToasts = 0;
    // A second apart: the toasts queue 0.4 s apart and one text repeats only after 0.5 s.
    std::vector<std::string> fresh() {
        // Advancing also moves the clock a second on, so path() called after fresh() no longer
        // names a file exported before it.
        t.advance(1.0);
        const std::vector<std::string> all = t.toasts();
        // The min keeps the start iterator inside the list should it have become shorter than the
        // count seen before; the result is then empty.
        std::vector<std::string> out(all.begin() + long(std::min(mSeenToasts, all.size())), all.end());
        mSeenToasts = all.size();
        return out;
    }

    // Collects and finishes one station of these tiles.
    void finish(int64_t stationId, const std::vector<GridPos>& tiles) {
        // A failed ASSERT leaves this helper but not the calling test, which would then go on with
        // the station unfinished.
        edit().setSelectStation(stationId);
        for (GridPos p : tiles) {
            ASSERT_TRUE(edit().addPostion(p.x, p.y));
        }
        edit().finishOpt();
    }
    // Rebuilds the export's name from the current second, so no time may pass between the export
    // and this call.
    std::string path(const std::string& prefix) {
        return PlatformUtil::getWriteableDir() + prefix + std::to_string(t.ctx().engine().clock().epochSeconds()) + ".csv";
    }
    // A file that can't be opened gives an empty vector. getline drops the line break, so expected
    // strings have none.
    static std::vector<std::string> lines(const std::string& file) {
        std::ifstream in(file);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) {
            out.push_back(line);
        }
        return out;
    }
    // Index 0 is a valid hit, so callers compare with -1 instead of testing for truth.
    long logAt(const std::string& part) {
        const auto& all = t.log().lines;
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].text.find(part) != std::string::npos) {
                return long(i);
            }
        }
        return -1;
    }
};

TEST_F(CampLandEditor, TheSwitchesSetTheirFlagsAndTestModeStays) {
    edit().startEditModel();
    EXPECT_TRUE(edit().isEditModel());
    EXPECT_TRUE(edit().isShowSize());
    edit().hideSize();
    EXPECT_FALSE(edit().isShowSize());
    // Turned on again so that the false below comes from closeEditModel and not from the earlier
    // hideSize.
    edit().showSize();
    edit().closeEditModel();
    EXPECT_FALSE(edit().isEditModel());
    EXPECT_FALSE(edit().isShowSize());
    edit().startTestModel();
    edit().closeEditModel();
    EXPECT_TRUE(edit().getTestModel());
}

TEST_F(CampLandEditor, AnUnknownStationIsTakenWithAWarningAndEmptiesTheList) {
    edit().setSelectStation(14001);
    // Puts a tile in the list first, otherwise the check that it is empty later would prove
    // nothing.
    ASSERT_TRUE(edit().addPostion(100000, 100001));
    fresh();
    edit().setSelectStation(90001);
    EXPECT_EQ(fresh(), std::vector<std::string>{"领地id异常，配置表找不到对应的领地,error id = 90001"});
    EXPECT_EQ(edit().getSelectStaion(), 90001);
    EXPECT_TRUE(edit().getCurrentList().empty());
    edit().setSelectStation(14002);
    EXPECT_TRUE(fresh().empty()) << "a station of the table takes no warning";
}

TEST_F(CampLandEditor, WithoutAStationNothingIsAddedOrStored) {
    BusRecorder ear(edit(), Edit::LocalEvent::STATION_FINISH);
    EXPECT_FALSE(edit().addPostion(100000, 100001));
    EXPECT_EQ(fresh(), std::vector<std::string>{"请确认领地ID"});
    // An id missing from the table is still stored, and finishing resets the selection to 0, which
    // is what makes the next finishOpt fail.
    finish(90001, {{100000, 100001}});
    EXPECT_EQ(ear.lines.size(), 1u);
    EXPECT_EQ(edit().getSelectStaion(), 0);
    fresh();
    edit().finishOpt();
    EXPECT_EQ(fresh(), std::vector<std::string>{"请确认领地ID"});
    EXPECT_EQ(ear.lines.size(), 1u) << "the second finish stores nothing";
    EXPECT_EQ(edit().getFinishedStations().size(), 1u);
    EXPECT_EQ(edit().getStationIdByFile(100000, 100001), 90001);
    EXPECT_FALSE(edit().getStationIdByFile(100001, 100001));
}

TEST_F(CampLandEditor, TheCurrentListAddsAndRemovesTiles) {
    edit().setSelectStation(90001);
    edit().addPostion(100000, 100001);
    edit().addPostion(100000, 100003);
    // isLiving gives the tile's place in the list counted from 1, and a false value when it is
    // absent. Removing the first tile therefore moves the second from 2 to 1.
    EXPECT_EQ(edit().isLiving(100000, 100003), 2u);
    edit().delPostion(100000, 100001);
    EXPECT_EQ(edit().isLiving(100000, 100003), 1u);
    EXPECT_FALSE(edit().isLiving(100000, 100001));
    // Removing a tile that is already gone leaves the list as it was.
    edit().delPostion(100000, 100001);
    EXPECT_EQ(edit().getCurrentList().size(), 1u);
}

TEST_F(CampLandEditor, TwoNeighbouringTilesOfOneStationExportNoEdgeBetweenThem) {
    // Both tiles must be free in the table, or the expected edges towards wild land would not
    // hold.
    ASSERT_FALSE(land().getRangeInfo(100000, 100001));
    ASSERT_FALSE(land().getRangeInfo(100001, 100001));
    finish(90001, {{100000, 100001}, {100001, 100001}});
    BusRecorder ear(edit(), Edit::LocalEvent::ALL_FINISH);
    fresh();
    edit().finishFile();
    // Every other side faces wild land; the finished export ends its lines with a comma.
    EXPECT_EQ(lines(path("map_land_eidt_new_")),
              (std::vector<std::string>{"x, y, stationId, dirs", "100000,100001,90001,\"{1,2,4,5,6}\",",
                                        "100001,100001,90001,\"{1,2,3,4,5}\","}));
    EXPECT_EQ(fresh(), std::vector<std::string>{"导出文件成功"});
    EXPECT_EQ(ear.lines.size(), 1u);
    EXPECT_NE(logAt("dump "), -1);
}

TEST_F(CampLandEditor, ASharedBorderIsListedOnTheStationVisitedFirst) {
    finish(90001, {{100000, 100001}});
    finish(90002, {{100001, 100001}});
    edit().finishFile();
    // Unlike two tiles of one station, the pair has a border here. It is written once, as edge 3
    // of 90001, and 90002 leaves out its edge 6.
    EXPECT_EQ(lines(path("map_land_eidt_new_")),
              (std::vector<std::string>{"x, y, stationId, dirs", "100000,100001,90001,\"{1,2,3,4,5,6}\",",
                                        "100001,100001,90002,\"{1,2,3,4,5}\","}));
}

TEST_F(CampLandEditor, ATileInsideItsStationExportsEmptyBraces) {
    const GridPos c{100000, 100001};
    std::vector<GridPos> tiles{c};
    for (int edge = 1; edge <= 6; ++edge) {
        tiles.push_back(CampLandMapConst::neighbour(c, edge));
    }
    finish(90001, tiles);
    edit().finishFile();
    const std::vector<std::string> written = lines(path("map_land_eidt_new_"));
    ASSERT_EQ(written.size(), 8u);
    EXPECT_EQ(written[1], "100000,100001,90001,\"{}\",");
    for (size_t i = 2; i < written.size(); ++i) {
        EXPECT_NE(written[i].find("\"{"), std::string::npos);
        EXPECT_EQ(written[i].find("\"{}\""), std::string::npos) << written[i] << ": an outer tile faces wild land";
    }
}

TEST_F(CampLandEditor, TheTableExportAgreesWithTheTableAndEndsWithoutAComma) {
    edit().exprotConfigNeighbor();
    const std::vector<std::string> written = lines(path("map_land_eidt_config_"));
    size_t tiles = 0;
    for (const auto& [id, vo] : land().getAllStations()) {
        tiles += vo->getStationPointList().size();
    }
    ASSERT_EQ(written.size(), tiles + 1);
    EXPECT_EQ(written[0], "x, y, stationId, dirs");
    // Starts after the header, which wellFormed would reject because its fields are not digits.
    for (size_t i = 1; i < written.size(); ++i) {
        EXPECT_TRUE(wellFormed(written[i])) << written[i];
    }
    // The station of 14001's first tile lies inside its station.
    EXPECT_NE(std::find(written.begin(), written.end(), "99975,100021,14001,\"{}\""), written.end());
    EXPECT_EQ(fresh(), std::vector<std::string>{"导出文件成功"});
}

TEST_F(CampLandEditor, TheNeighbourMapHoldsOnlyEdgesBetweenStations) {
    std::map<int64_t, const StationVo*> two{{14001, land().getStationVo(14001)}, {14002, land().getStationVo(14002)}};
    edit().parseGridNeighbor(two);
    EXPECT_TRUE(edit().getGridNeighborInfo(99975, 100021).empty());
    // A tile that belongs to neither station is answered with an empty list as well.
    EXPECT_TRUE(edit().getGridNeighborInfo(1, 1).empty());
    // The border of 14001 faces wild land only: the exported dirs list it, the map does not.
    edit().exprotConfigNeighbor();
    EXPECT_TRUE(edit().getGridNeighborInfo(99976, 100021).empty());
    const std::vector<std::string> written = lines(path("map_land_eidt_config_"));
    EXPECT_NE(std::find(written.begin(), written.end(), "99976,100021,14001,\"{2,3}\""), written.end());
}

TEST(CampLandEditorEdges, EdgesBetweenStationsLandOnTheFirstVisited) {
    using CampLandEdit::StationTileList;
    const GridPos a{100000, 100001};
    const GridPos b = CampLandMapConst::neighbour(a, 3);
    const GridPos c = CampLandMapConst::neighbour(a, 4);
    const GridPos top = CampLandMapConst::neighbour(a, 1);
    // a and b in station 1, c in station 2. Of the other stations, one more holds b under the
    // visited id 1 (it never counts) and one holds the tile above a (it counts).
    const auto edges = CampLandEdit::edgesBetweenStations({{1, {a, b}}, {2, {c}}}, {{1, {b}}, {3, {c, top}}});
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0][0], (std::vector<int>{1, 4})) << "one edge per neighbour, however many stations hold it";
    EXPECT_EQ(edges[0][1], (std::vector<int>{5}));
    EXPECT_EQ(edges[1][0], (std::vector<int>{})) << "the border with station 1 stays on station 1";
}

TEST_F(CampLandEditor, AFileThatCannotBeOpenedOnlyWarns) {
    finish(90001, {{100000, 100001}});
    BusRecorder ear(edit(), Edit::LocalEvent::ALL_FINISH);
    fresh();
    t.log().clear();
    const std::string blocked = path("map_land_eidt_new_");
    // A directory with the export's name makes opening the file for writing fail. It works because
    // no time passes between building the name and finishFile.
    std::filesystem::create_directories(blocked);
    edit().finishFile();
    EXPECT_NE(logAt("can't open file: \t" + blocked), -1);
    EXPECT_EQ(logAt("dump "), -1);
    EXPECT_TRUE(fresh().empty());
    EXPECT_TRUE(ear.lines.empty());
    // The finished station survives the failed export.
    EXPECT_EQ(edit().getFinishedStations().size(), 1u);
}

TEST_F(CampLandEditor, ExportsInDifferentSecondsKeepBothFiles) {
    finish(90001, {{100000, 100001}});
    edit().finishFile();
    const std::string first = path("map_land_eidt_new_");
    // Names differ by whole seconds, so a full second has to pass for the second export to get its
    // own file.
    t.advance(1.0);
    edit().finishFile();
    EXPECT_NE(path("map_land_eidt_new_"), first);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(path("map_land_eidt_new_")));
}

} // namespace
