/*
 * Loads quality presets from XML text or a file and checks how the service switches between them,
 * edits the level in force and tells its listeners. A load must come first: before it there is no
 * current level. Switching to a preset notifies listeners, while loading and applying an edited
 * record are silent until a change is announced explicitly. Presets stay as loaded, since edits go
 * to copies, and a load that fails must leave the earlier state in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/QualityService.h"
#include "engine/storage/FileSystem.h"

namespace {
// Level 1 is the current one. Resolution has a range of 0 to 3 in levels 1 and 2 but only the
// value 0 in level 1002, and Shadow has no range. The ids have a gap, so an id cannot pass for a
// position in the list.
const char* kPresets = R"(<?xml version="1.0"?>
<QualityLevels current="1">
  <Level id="1" name="Low">
    <SubLevel index="4" name="Resolution" value="2" min="0" max="3"/>
    <SubLevel index="1" name="Shadow" value="0"/>
    <Setting name="Bloom" value="false"/>
  </Level>
  <Level id="2" name="Medium">
    <SubLevel index="4" name="Resolution" value="1" min="0" max="3"/>
    <Setting name="Bloom" value="true"/>
  </Level>
  <Level id="1002" name="StageMedium">
    <SubLevel index="4" name="Resolution" value="0" min="0" max="0"/>
  </Level>
</QualityLevels>)";

// The service is built on files, so files must be declared first. The listener is in place before
// the presets are loaded, which lets heard show that loading is silent.
struct Fixture {
    engine::FileSystem files{CLIENT_RES_DIR, "/tmp"};
    engine::QualityService quality{files};
    std::vector<int> heard;
    Fixture() {
        quality.addChangeListener([this](int level) { heard.push_back(level); });
    }
    // A failed ASSERT returns from this helper alone; the calling test runs on after it.
    void load() {
        std::string why;
        ASSERT_TRUE(quality.loadPresetsFromText(kPresets, &why)) << why;
    }
};
} // namespace

TEST(QualityService, PresetsAreKeyedByIdAndTheFilesCurrentOneIsInForceUnannounced) {
    Fixture f;
    EXPECT_FALSE(f.quality.getLevel().has_value());
    EXPECT_EQ(f.quality.getCurrentLevelRecord(), nullptr);
    f.load();
    EXPECT_EQ(f.quality.presetIds(), (std::vector<int>{1, 2, 1002}));
    EXPECT_EQ(f.quality.getLevel(), 1);
    EXPECT_TRUE(f.heard.empty());

    const engine::QualityRecord* low = f.quality.getPreset(1);
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->name, "Low");
    EXPECT_EQ(low->getSubLevel(4), 2);
    EXPECT_EQ(low->getSubLevel(1), 0);
    // A sub-level the preset does not have reads as an empty optional, not as 0.
    EXPECT_FALSE(low->getSubLevel(3).has_value());
    EXPECT_EQ(low->getSetting("Bloom"), "false");
    // Without min and max a sub-level offers only its own value.
    EXPECT_TRUE(low->offersSubLevel(1, 0));
    EXPECT_FALSE(low->offersSubLevel(1, 1));
}

TEST(QualityService, SetLevelAnnouncesAndApplyingARecordDoesNot) {
    Fixture f;
    f.load();
    EXPECT_TRUE(f.quality.setLevel(1002));
    EXPECT_EQ(f.heard, (std::vector<int>{1002}));
    EXPECT_TRUE(f.quality.setLevel(2));
    EXPECT_EQ(f.heard, (std::vector<int>{1002, 2}));

    engine::QualityRecord r = *f.quality.getCurrentLevelRecord();
    // The preset's value is 1, but its range of 0 to 3 admits 3. This changes the copy r; the
    // service sees it only through applyRecord.
    EXPECT_TRUE(r.setSubLevel(4, 3));
    f.quality.applyRecord(r);
    EXPECT_EQ(f.quality.getCurrentLevelRecord()->getSubLevel(4), 3);
    EXPECT_EQ(f.quality.getPreset(2)->getSubLevel(4), 1) << "the preset itself stays as loaded";
    EXPECT_EQ(f.heard.size(), 2u);

    // Tells the listeners the level in force, 2, although nothing has switched since the last
    // notice.
    f.quality.announceLevelChanged();
    EXPECT_EQ(f.heard, (std::vector<int>{1002, 2, 2}));

    // A level without a preset changes nothing.
    EXPECT_FALSE(f.quality.setLevel(7));
    EXPECT_EQ(f.quality.getLevel(), 2);
    EXPECT_EQ(f.heard.size(), 3u);
}

TEST(QualityService, ASubLevelTakesOnlyTheValuesThePresetsOffer) {
    Fixture f;
    f.load();
    engine::QualityRecord r = *f.quality.getPreset(1);
    // The nearest values outside the range of 0 to 3.
    for (int bad : {-1, 4}) {
        EXPECT_FALSE(r.setSubLevel(4, bad)) << bad;
    }
    EXPECT_FALSE(r.setSubLevel(9, 0)) << "no such sub-level";
    // The refused calls must leave the record equal to the preset it was copied from.
    EXPECT_EQ(r, *f.quality.getPreset(1));
}

TEST(QualityService, ListenersCanLeaveWhileBeingTold) {
    Fixture f;
    f.load();
    int second = 0;
    int token = 0;
    // The lambda captures token by reference because its value is known only after
    // addChangeListener returns. Removing itself in the middle of a notice must not make the
    // service skip the listener behind it.
    token = f.quality.addChangeListener([&](int) { f.quality.removeChangeListener(token); });
    f.quality.addChangeListener([&](int) { ++second; });
    f.quality.announceLevelChanged();
    f.quality.announceLevelChanged();
    EXPECT_EQ(second, 2);
    // The fixture's own listener and the counting one are left.
    EXPECT_EQ(f.quality.listenerCount(), 2u);
}

TEST(QualityService, ABadPresetsFileIsRefusedAndLeavesTheServiceAsItWas) {
    // Each case pairs a faulty text with a piece of the message it must give, so a text refused
    // for the wrong reason fails too.
    struct Case {
        const char* what;
        std::string xml;
        std::string fault;
    } cases[] = {
        {"not XML", "<QualityLevels><Level", "XML:"},
        {"wrong root", "<Presets/>", "no <QualityLevels> root"},
        {"no levels", "<QualityLevels/>", "no <Level>"},
        {"id not whole", R"(<QualityLevels><Level id="1.5"/></QualityLevels>)", "id is not a whole number"},
        {"id with junk", R"(<QualityLevels><Level id="2x"/></QualityLevels>)", "id is not a whole number"},
        {"id missing", R"(<QualityLevels><Level/></QualityLevels>)", "lacks id"},
        {"id twice", R"(<QualityLevels><Level id="1"/><Level id="1"/></QualityLevels>)", "level 1 given twice"},
        {"current unknown", R"(<QualityLevels current="3"><Level id="1"/></QualityLevels>)",
         "current level 3 has no preset"},
        {"value outside its range",
         R"(<QualityLevels><Level id="1"><SubLevel index="4" value="5" max="3"/></Level></QualityLevels>)",
         "outside min..max"},
        {"sub-level twice",
         R"(<QualityLevels><Level id="1"><SubLevel index="4" value="1"/><SubLevel index="4" value="1"/></Level></QualityLevels>)",
         "sub-level 4 given twice"},
    };
    Fixture f;
    f.load();
    // Moves off the file's own current level, 1. A failed load that reset the level would then
    // show up as something other than 2.
    f.quality.setLevel(2);
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(f.quality.loadPresetsFromText(c.xml, &why)) << c.what;
        EXPECT_NE(why.find(c.fault), std::string::npos) << c.what << ": " << why;
        EXPECT_EQ(f.quality.getLevel(), 2) << c.what;
        EXPECT_EQ(f.quality.presetIds().size(), 3u) << c.what;
    }
    std::string why;
    // An unreadable file is reported by its path, apart from the faults found in its content.
    EXPECT_FALSE(f.quality.loadPresets("config/none.xml", &why));
    EXPECT_EQ(why, "cannot read config/none.xml");
}

TEST(QualityService, TheShippedPresetsOfferTheWorldAndStageLevels) {
    Fixture f;
    std::string why;
    ASSERT_TRUE(f.quality.loadPresets("config/QualityLevels.xml", &why)) << why;
    // Two groups of four, the second numbered 1000 higher; each level needs sub-level 4.
    for (int id : {0, 1, 2, 3, 1000, 1001, 1002, 1003}) {
        const engine::QualityRecord* r = f.quality.getPreset(id);
        ASSERT_NE(r, nullptr) << id;
        EXPECT_TRUE(r->getSubLevel(4).has_value()) << id << " has a resolution";
    }
    EXPECT_EQ(f.quality.getLevel(), 1);
}
