/*
 * Compares the registries with the source tree, so that a class, folder or event added in one
 * place and forgotten in another fails a test. Headers are read as plain text, line by line, and
 * the names found are looked up in the controller, model and view rows of a started client. Two
 * further tests pin the order in which controllers are made and feature folders are listed. As a
 * text scan that finds nothing would pass silently, minimum counts guard the scans of classes and
 * events. The last test checks that a table is read on first use and not at start-up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "StartupPolicy.h"
#include "core/framework/Controller.h"
#include "core/framework/Model.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIList.h"
#include "game/fight/model/FlyEffectManager.h"
#include "support/client/ClientFixture.h"

namespace fs = std::filesystem;

namespace {

// The source folder is the sibling of the tests folder: /a/tests gives /a/src. The configured path
// must have no trailing slash, as parent_path would then remove just the slash and yield
// /a/tests/src.
const fs::path kSourceRoot = fs::path(CLIENT_TESTS_DIR).parent_path() / "src";

// A file that can't be opened gives an empty string and no error, so a caller has to notice the
// missing text itself.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The classes of the game and the program, each with the base it names first, and the view
// classes (those that declare GAME_VIEW). The core's own bases are not features.
struct Classes {
    // Keyed by the bare class name. If two headers declare the same name, the one scanned later
    // replaces the earlier entry.
    std::map<std::string, std::string> baseOf;
    std::set<std::string> views;

    Classes() {
        for (const auto& e : fs::recursive_directory_iterator(kSourceRoot)) {
            const fs::path& p = e.path();
            // Compares the start of the path relative to the source root, so just the top-level
            // core folder is left out. A folder named core further down would still be scanned.
            if (!e.is_regular_file() || p.extension() != ".h" ||
                p.lexically_relative(kSourceRoot).string().rfind("core/", 0) == 0) {
                continue;
            }
            std::istringstream text(readFile(p));
            // Each line is judged alone. A declaration broken before its base class is not
            // recognised, so class heads have to stay on one line for this test to see them.
            for (std::string line; std::getline(text, line);) {
                scanLine(line);
            }
        }
    }
    // "class A : public B {", "struct A final : public B {" and "GAME_VIEW(A, B);".
    void scanLine(const std::string& line) {
        // Splitting on white space makes indentation irrelevant, but the colon must stand as a
        // word of its own: "class A: public B" is not matched.
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) {
            w.push_back(word);
        }
        if (w.size() >= 5 && (w[0] == "class" || w[0] == "struct")) {
            // The position of the colon fixes the rest. In "class A : public B {" it is word 2 and
            // the base is word 4; with "final" it is word 3 and the base is word 5.
            size_t colon = w[2] == "final" ? 3 : 2;
            // The size has to be checked again because the form with "final" needs six words, one
            // more than the test above guarantees.
            if (colon + 2 < w.size() && w[colon] == ":" && w[colon + 1] == "public") {
                std::string base = w[colon + 2];
                // Strips what is attached to the end of the name, so "B{" and "B," both become
                // "B". Of several bases just the first is kept. The cast matters because isalnum
                // is undefined for negative char values.
                while (!base.empty() && !std::isalnum(static_cast<unsigned char>(base.back())) && base.back() != '_') {
                    base.pop_back();
                }
                baseOf[w[1]] = base;
            }
        }
        size_t at = line.find("GAME_VIEW(");
        // The line that defines the macro contains the same text and would otherwise add its
        // parameter name as a view.
        if (at != std::string::npos && line.find("#define") == std::string::npos) {
            // 10 is the length of "GAME_VIEW(". For "GAME_VIEW(A, B);" the name starts at 10, the
            // comma is at 11, and the one character between them is "A".
            size_t start = at + 10;
            views.insert(line.substr(start, line.find(',', start) - start));
        }
    }
    // Whether the class derives, through the classes seen, from the core base.
    bool derivesFrom(std::string name, const std::set<std::string>& roots) const {
        // The limit ends the walk if bare names shared by several classes form a loop. It also
        // means that a root more than 20 links away is not found.
        for (int depth = 0; depth < 20; ++depth) {
            auto it = baseOf.find(name);
            if (it == baseOf.end()) {
                // Bases declared under core/ are not in the map, so the walk stops there. A core
                // class between a feature and its root therefore has to be passed as a root too.
                return false;
            }
            if (roots.count(it->second)) {
                return true;
            }
            name = it->second;
        }
        return false;
    }
};

struct RegistryTest : ::testing::Test {
    ClientFixture app;
    ModulesDefine& modules() { return app.ctx().modules(); }
};

} // namespace

// Model classes that are bases only: their derived models have the rows.
const std::set<std::string> kModelBasesOnly{"BagBaseManager", "BossBaseManager", "GrowWeaponManager"};
// Controller classes that are bases only: the HUD's sub-controllers derive from it, the faction
// base's activities from `CampActivityController`.
const std::set<std::string> kControllerBasesOnly{"SubUIBaseController", "GrowWeaponController",
                                                 "CampActivityController"};
// Controller classes their owner makes on first use, one per context: the auto-battle
// strategies, made by the auto-battle controller.
const std::set<std::string> kControllersMadeByOwners{"AutoFightBaseCtrl",      "AsynOneVsOneAutoFightCtrl",
                                                     "OneVsManyAutoFightCtrl", "ThreeVsThreeAutoFightCtrl",
                                                     "TitanDupAutoFightCtrl",  "XuanwoDupAutoFightCtrl",
                                                     "BossAutoFightCtrl",      "SingleBossAutoFightCtrl",
                                                     "CampWarAutoFightCtr",
                                                     // Chosen by no scene: made where it is used.
                                                     "AsynBossAutoFightCtrl",
                                                     // The boss modes, made by the boss mode registry.
                                                     "BossModeController", "PersonalBossController",
                                                     "SingleBossController", "DemonsController",
                                                     "TreasureBossController", "WorldBossController",
                                                     "DevilSquareController"};

// Runs in one direction: each class found needs a row, but a row without a class is not reported.
// A new class that is a mere base, or is created by its owner, has to be added to the exemption
// sets above or this test fails.
TEST_F(RegistryTest, EveryControllerModelAndViewClassHasItsRow) {
    Classes classes;
    size_t controllers = 0, models = 0;
    for (const auto& [name, base] : classes.baseOf) {
        // Controllers are tested first, so a class that reaches Controller is not also judged as a
        // model.
        if (classes.derivesFrom(name, {"Controller"})) {
            // Counted before the exemptions are applied, so this total includes exempt
            // controllers. The model total below leaves the exempt bases out, because its
            // condition has already rejected them.
            ++controllers;
            if (kControllersMadeByOwners.count(name) || kControllerBasesOnly.count(name)) {
                continue;
            }
            EXPECT_TRUE(modules().Controllers.contains(name)) << name << " has no controller row";
        } else if (classes.derivesFrom(name, {"Model", "NewOpenTipSource"}) && !kModelBasesOnly.count(name)) {
            ++models;
            EXPECT_TRUE(modules().Models.contains(name)) << name << " has no model row";
        }
    }
    // The scan itself found what the program has (a broken scan would pass vacuously).
    EXPECT_GE(controllers, 6u);
    EXPECT_GE(models, 12u);
    // Unlike the two checks above, this one ends the test, so the view rows are not compared on
    // the strength of an incomplete scan.
    ASSERT_GE(classes.views.size(), 8u);

    std::set<std::string> registeredViews;
    for (const auto& [name, row] : app.ctx().uiList().rows()) {
        // Keeps the part after the last slash: "a/b/SomeView" gives "SomeView". With no slash,
        // find_last_of returns npos, and adding 1 wraps to 0, which keeps the whole name.
        registeredViews.insert(row.filename.substr(row.filename.find_last_of('/') + 1));
    }
    for (const std::string& view : classes.views) {
        EXPECT_TRUE(registeredViews.count(view)) << view << " has no view row";
    }
}

TEST_F(RegistryTest, ControllersAreMadeFirstRowsFirstThenInFolderOrder) {
    // Asks the start-up policy for the order without checking here that the controllers were
    // created in it.
    std::vector<std::string> order = StartupPolicy::controllerOrder(app.ctx());
    // The first rows that exist, in the start-up table's order, then the rest as entered.
    const std::vector<std::string> expected{"GameController",
                                            "FrameOptimizeHelper",
                                            "LogoController",
                                            "LoadingController",
                                            "LoginController",
                                            "LoginStaticsController",
                                            "CgController",
                                            "FlyController",
                                            "DebugController",
                                            "Alert",
                                            "Guide",
                                            "CommonController",
                                            "FollowController",
                                            "JumpController",
                                            "BattleController",
                                            "FightController",
                                            "TargetController",
                                            "PetFightController",
                                            "CounterAttackController",
                                            "MainUIController",
                                            "MainIconController",
                                            "CollectViewController",
                                            "SingBarController",
                                            "JoystickController",
                                            "NoticeController",
                                            "PlayerHeadController",
                                            "RadarController",
                                            "MainRightTopController",
                                            "SkillHoldController",
                                            "TargetHeadController",
                                            "MiniMapController",
                                            "DupMainController",
                                            "DupPlotCtroller",
                                            "TowerMainController",
                                            "TowersController",
                                            "GrowDupController",
                                            "ColosseumController",
                                            "AutoFightController",
                                            "ChatController",
                                            "PetRideController",
                                            "TeamFollowController",
                                            "Message",
                                            "DemonsMessage",
                                            "BlessMessage",
                                            "InspireMessage",
                                            "ImgMessage",
                                            "FriendController",
                                            "PlotController",
                                            "DupPlotPresenter",
                                            "MailController",
                                            "BagController",
                                            "AudioController",
                                            "SceneBGMController",
                                            "BossBGMController",
                                            "FigureController",
                                            "GrowRightWeaponController",
                                            "GrowLeftWeaponController",
                                            "WingController",
                                            "BossController",
                                            "WorldBossExtraController",
                                            "EquipDataController",
                                            "EquipController",
                                            "AsynOneVsOneController",
                                            "PersonExamController",
                                            "ActivityController",
                                            "LimitActivityController",
                                            "DailyDoController",
                                            "TavrinController",
                                            "FindResourcesController",
                                            "FirstRechargeController",
                                            "TowersActivityController",
                                            "TodayMoneyController",
                                            "SevenDayActivityController",
                                            "StoneController",
                                            "OneVsManyController",
                                            "GuideController",
                                            "TaskDupGuideController",
                                            "CampController",
                                            "CampStudyController",
                                            "CampRedPacketController",
                                            "CampMineController",
                                            "CampAssistController",
                                            "CampTaskController",
                                            "GetResNotifiController",
                                            "AuctionController",
                                            "CampBossController",
                                            "CampWarController",
                                            "CampWarGuideController",
                                            "ActivityCenterController",
                                            "FashionController",
                                            "InvestmentActivityController",
                                            "MoonCardController",
                                            "CampQuestionController",
                                            "FightUpController",
                                            "CampHallController",
                                            "CampfireDanceController",
                                            "CampLandController",
                                            "CampLandInformationController",
                                            "CampLandDupController",
                                            "HolidayActivityController",
                                            "EquipEnchantController",
                                            "EquipExerciseController",
                                            "EquipWashController",
                                            "SuperPetController"};
    // Length and position both count, so a new controller row has to be entered in the list above
    // at the exact place where it is made.
    EXPECT_EQ(order, expected);
}

// The folder list holds every feature folder once: those of the fixed load order in that
// order, then the folders it does not name.
TEST(FeatureList, FollowsTheFixedFolderOrder) {
    // Names without a folder on disk are allowed here, since they are skipped when the wanted list
    // is built. The table can therefore keep an entry's place before its folder exists.
    const std::vector<std::string> fixedOrder{"subpackage",
                                              "moduleOpen",
                                              "role",
                                              "debug",
                                              "buff",
                                              "pkModel",
                                              "scene",
                                              "effect",
                                              "common",
                                              "model",
                                              "makeUp",
                                              "skill",
                                              "fight",
                                              "att",
                                              "mainui",
                                              "cool",
                                              "props",
                                              "tips",
                                              "miniMap",
                                              "duplicate",
                                              "dup",
                                              "relive",
                                              "roleInfo",
                                              "shop",
                                              "autoFight",
                                              "chat",
                                              "task",
                                              "pet",
                                              "team",
                                              "roleMenu",
                                              "message",
                                              "login",
                                              "loginStatics",
                                              "friend",
                                              "queryInfo",
                                              "npc",
                                              "transfer",
                                              "plot",
                                              "mail",
                                              "bag",
                                              "audio",
                                              "rank",
                                              "reward",
                                              "figure",
                                              "boss",
                                              "zhuansheng",
                                              // The forge's piece records load before the forge.
                                              "equipData",
                                              "equip",
                                              "treasureMap",
                                              "base",
                                              "asynOneVsOne",
                                              "exam",
                                              "synthesis",
                                              "activity",
                                              "vip",
                                              "stone",
                                              "transform",
                                              "placeBoss",
                                              "playerInfo",
                                              "welfare",
                                              "tip",
                                              "oneVsMany",
                                              "threeVsThree",
                                              "guide",
                                              "camp",
                                              "getResNotifi",
                                              "playOrder",
                                              "auction",
                                              "campBoss",
                                              "campWar",
                                              "title",
                                              "activitycenter",
                                              "fashion",
                                              "investmentActivity",
                                              "campQuestion",
                                              "petAlchemy",
                                              "warOrder",
                                              "soulcard",
                                              "treasureMapDup",
                                              "access",
                                              "timeDreamland",
                                              "fightUp",
                                              "skyPreferential",
                                              "campHall",
                                              "campLand",
                                              "ring",
                                              "holidayActivity"};
    // Guards the table itself. Losing a name whose folder does not exist would change nothing in
    // the comparisons below, so this count is what catches it.
    ASSERT_EQ(fixedOrder.size(), 87u);
    // Folders the order does not name, in this order, after its last entry.
    const std::vector<std::string> after{"loading", "logoui", "cg",       "pool",      "setting",   "sdk",
                                         "web",     "move",   "findPath", "growArmor", "growShield",
                                         "equipWash", "singleBoss", "superPet", "debugTools"};

    std::vector<std::string> listed;
    const std::string def = readFile(kSourceRoot / "game/Features.def");
    std::istringstream in(def);
    for (std::string l; std::getline(in, l);) {
        // The first condition also protects the call to back(), which must not be made on an empty
        // line. The line has to end in the closing bracket, so a comment after it sends the line
        // to the failing branch.
        if (l.rfind("FEATURE(", 0) == 0 && l.back() == ')' && l.find(", ") != std::string::npos) {
            // FEATURE(folder, registration, tier[, prerequisites])
            size_t comma = l.find(", ");
            // 8 is the length of "FEATURE(". In "FEATURE(bag, registerBag, x)" the first comma is
            // at 11, so the folder is the 3 characters from 8, "bag".
            std::string folder = l.substr(8, comma - 8);
            size_t next = l.find(", ", comma + 2);
            // Takes the second argument. In the same line it starts at 13 and the next comma is at
            // 24, which leaves 24 - 11 - 2 = 11 characters, "registerBag". If no further argument
            // follows, the end is the last character, so the closing bracket is dropped.
            std::string fn = l.substr(comma + 2, (next == std::string::npos ? l.size() - 1 : next) - comma - 2);
            listed.push_back(folder);
            std::string cap = folder;
            // Raises the first letter and leaves the others alone: "petAlchemy" becomes
            // "PetAlchemy". Both the expected function name and the module's file name are built
            // from this.
            cap[0] = char(std::toupper(static_cast<unsigned char>(cap[0])));
            EXPECT_EQ(fn, "register" + cap) << folder;
            fs::path module = kSourceRoot / "game" / folder / (cap + "Module.cpp");
            // Covers two failures at once, since a missing module file reads as empty text and so
            // lacks the definition as well. The search is literal, so the definition must use this
            // spacing and keep the parameter type on the same line.
            EXPECT_NE(readFile(module).find("void " + fn + "(FeatureRegistry&"), std::string::npos)
                << module << " does not define " << fn;
        } else {
            // A folder without a registration (FOLDER) has only its tier there.
            EXPECT_TRUE(l.empty() || l.rfind("//", 0) == 0 || l.rfind("FOLDER(", 0) == 0) << "not a folder line: " << l;
        }
    }

    // The wanted list: the existing folders of the fixed order, in order, then the others.
    std::set<std::string> folders;
    for (const auto& e : fs::directory_iterator(kSourceRoot / "game")) {
        // The event folder is left out so that the size check at the end does not demand a place
        // for it in either list.
        if (e.is_directory() && e.path().filename() != "event") {
            folders.insert(e.path().filename().string());
        }
    }
    std::vector<std::string> wanted;
    // The order comes from the table and the existence from the disk. Walking the set of folders
    // instead would give alphabetical order.
    for (const std::string& f : fixedOrder) {
        if (folders.count(f)) {
            wanted.push_back(f);
        }
    }
    for (const std::string& f : after) {
        if (folders.count(f)) {
            wanted.push_back(f);
        }
    }
    // Catches a folder that is listed at the wrong place, is missing from the definitions, or is
    // listed there without existing.
    EXPECT_EQ(listed, wanted);
    // A folder that neither table names is absent from the wanted list, which then comes out
    // shorter than the set of folders. The comparison above might not show this, because the
    // definitions could lack the folder too.
    EXPECT_EQ(wanted.size(), folders.size()) << "a folder is neither in the fixed order nor after it";
}

// Names appear in logs and dumps: a global event's text is declared once across the folders.
// A model's private events (`struct LocalEvent`, or a store's `struct EventName`) are per
// event set and may repeat.
TEST(EventNames, NoGlobalEventTextIsDeclaredTwice) {
    // Maps each event text to the header where it was first met, so that a failure can name both
    // places.
    std::map<std::string, std::string> declaredIn;
    size_t seen = 0;
    for (const auto& e : fs::recursive_directory_iterator(kSourceRoot)) {
        // Headers under core/ are included here, unlike in the class scan, so a feature's event
        // may not reuse a text declared by the core either.
        if (!e.is_regular_file() || e.path().extension() != ".h") {
            continue;
        }
        std::istringstream text(readFile(e.path()));
        // Reset for each file, so a private struct whose end was not recognised can't hide the
        // events of the next header.
        bool local = false;
        for (std::string line; std::getline(text, line);) {
            if (line.find("struct LocalEvent") != std::string::npos ||
                line.find("struct EventName") != std::string::npos) {
                local = true;
            } else if (local && line.find_first_not_of(' ') != std::string::npos &&
                       line.compare(line.find_first_not_of(' '), 2, "};") == 0) {
                // The struct's own closing line; a declaration inside it ends in "};" too.
                local = false;
            }
            // An event counts when its text follows the opening brace directly and on the same
            // line. With a space between brace and quote, the declaration would go unseen.
            size_t open = line.find("{\"");
            bool isEvent = line.find("constexpr") != std::string::npos &&
                           (line.find("EventName<") != std::string::npos || line.find("Event ") != std::string::npos);
            if (local || open == std::string::npos || !isEvent) {
                continue;
            }
            // Takes what stands between the quotes. For {"ABC"} the text begins 2 after the brace
            // and the closing quote is at 5, so 5 - 0 - 2 = 3 characters are kept.
            std::string name = line.substr(open + 2, line.find('"', open + 2) - open - 2);
            std::string where = e.path().lexically_relative(kSourceRoot).string();
            // emplace does not overwrite, so on a repeat the entry still holds the first header
            // and the message can show both. A text declared twice in one header is reported too,
            // with the same path given twice.
            auto [it, added] = declaredIn.emplace(name, where);
            EXPECT_TRUE(added) << name << " is declared in " << it->second << " and in " << where;
            ++seen;
        }
    }
    // A floor and not an exact number, so new events need no change here, while a scan that stops
    // recognising declarations fails.
    EXPECT_GE(seen, 80u) << "the scan found the event tables";
}

// The fight models are made at start-up; the fly effects wait for their first lookup to read
// their table.
TEST(FightModels, StartUpMakesThemWithoutReadingTheFlyTable) {
    // Uses a client that has finished loading, since the claim is about what the whole start-up
    // leaves undone.
    ClientFixture app{Start::Loaded};
    EXPECT_TRUE(app.log().contains("init model : FightManager"));
    EXPECT_TRUE(app.log().contains("init model : FlyEffectManager"));
    EXPECT_FALSE(app.log().contains("config/eff_fly"));
    // Taken after start-up, so tables already read by other modules do not disturb the comparison.
    const size_t loads = app.ctx().configTables().loads();
    // Called for its side effect, and the returned value is ignored. The lookup itself is what
    // makes the manager read its table.
    app.module<FlyEffectManager>().getFlyEffectBaseVo(1);
    // Exactly one more load is expected, so a lookup that read nothing, or that pulled in a second
    // table, would fail.
    EXPECT_EQ(app.ctx().configTables().loads(), loads + 1);
}
