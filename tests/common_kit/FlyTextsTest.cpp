/*
 * Checks the floating messages: blessings, inspire lines, image entries and demon texts. Their
 * modules take a text through show and open the window for it on demand; blessings and images that
 * come too fast wait in a queue that a timer releases one by one into the view. The view animates
 * its live entries and pushes older ones up as new ones arrive, so the tests read counts and
 * heights at chosen times. Closing the window or returning to login in between shows what becomes
 * of the queue: blessings are dropped, images are kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/Timer.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/RichText.h"
#include "game/message/BlessMessage.h"
#include "game/message/DemonsMessage.h"
#include "game/message/ImgMessage.h"
#include "game/message/ImgMessageConst.h"
#include "game/message/InspireMessage.h"
#include "game/message/view/BlessMessageView.h"
#include "game/message/view/DemonsMessageView.h"
#include "game/message/view/ImgMessageView.h"
#include "game/message/view/InspireMessageView.h"
#include "support/client/ClientFixture.h"

namespace {

// The row of the fixture's language table that holds the blessing; a record carries this id, not
// the text.
constexpr int64_t kBlessText = 30001;

// Row 17158 is the pattern of the inspire line: the name goes into the first slot, the percentage
// into the second.
struct FlyTextsTest : ::testing::Test {
    ClientFixture app{FixtureOptions{.files = {{"config/language.tbl", R"(
return {
    [17158] = { show = 1, string = "{0}鼓舞全员，伤害提升{1}%" },
    [30001] = { show = 1, string = "祝大家篝火愉快" },
}
)"}}},
                      Start::Loaded};

    BlessMessageView* blessView() { return app.ui().getView<BlessMessageView>("BlessMessageView"); }
    InspireMessageView* inspireView() { return app.ui().getView<InspireMessageView>("InspireMessageView"); }
    ImgMessageView* imgView() { return app.ui().getView<ImgMessageView>("ImgMessageView"); }
    // The entries that have shown themselves (the first frame of their animation has run).
    template <class V>
    size_t shown(V* view) {
        size_t n = 0;
        for (const auto& e : view->liveEntries()) {
            n += e->isVisible() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(FlyTextsTest, BlessingsAlternateLeftAndRightAndSlideUpNinetyApart) {
    auto& bless = app.module<BlessMessage>();
    // Start-up's own delayed calls end first, so the count below is the kit's alone.
    app.advance(1.0);
    // The baseline for the check at the end that the release timer was removed again.
    const size_t timers = app.game().timer().intervalTimerCount();
    // The first blessing appears inside the call and the next two wait, which gives the one live
    // and two waiting entries below.
    bless.show(BlessRecord{"甲", 10011, kBlessText});
    bless.show(BlessRecord{"乙", 10012, kBlessText});
    bless.show(BlessRecord{"丙", 10011, kBlessText});
    bless.show(std::nullopt, true); // ignored
    BlessMessageView* view = blessView();
    ASSERT_NE(view, nullptr);
    const double areaY = view->areaY();
    ASSERT_EQ(view->liveEntries().size(), 1u);
    EXPECT_EQ(bless.waitingCount(), 2u);
    // An entry holds both halves and shows one of them. The lambda also checks that they are never
    // both visible or both hidden; it uses EXPECT because a fatal ASSERT cannot stand in a
    // function that returns a value.
    auto half = [](const engine::Widget::Ptr& e) {
        const bool left = e->seekByName("wtLeft")->isVisible();
        EXPECT_NE(left, e->seekByName("wtRight")->isVisible());
        return left ? "wtLeft" : "wtRight";
    };
    // A reference to the view's own list, so the later size checks see entries come without asking
    // again.
    const auto& live = view->liveEntries();
    EXPECT_STREQ(half(live[0]), "wtLeft");
    auto left = live[0]->seekByName("wtLeft");
    EXPECT_EQ(left->seek<engine::Label>("labName")->getText(), "甲");
    EXPECT_EQ(left->seek<engine::Picture>("HeadIcon")->getTexture(), "image/headIcon/circular/10011.png");
    EXPECT_EQ(left->seek<engine::Label>("labBless")->getText(), "祝大家篝火愉快");

    // The release ticks fall a frame after each 0.4 s.
    app.advance(0.35);
    // 0.35 s is short of the first release, 0.45 s is just past it, and the third blessing follows
    // by 0.85 s.
    EXPECT_EQ(live.size(), 1u);
    app.advance(0.1);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_STREQ(half(live[1]), "wtRight");
    EXPECT_EQ(live[1]->seekByName("wtRight")->seek<engine::Label>("labName")->getText(), "乙");
    app.advance(0.4);
    ASSERT_EQ(live.size(), 3u);
    EXPECT_STREQ(half(live[2]), "wtLeft");
    EXPECT_EQ(bless.waitingCount(), 0u);
    // The slide takes 0.1 s; the second was still rising when it began.
    app.advance(0.1);
    // An entry rises 90 for itself and 90 more for each one after it. The first has made three
    // steps, 270, and the second two, 180.
    EXPECT_DOUBLE_EQ(live[0]->getPositionY(), areaY - 270);
    EXPECT_DOUBLE_EQ(live[1]->getPositionY(), areaY - 180);
    app.advance(0.3);
    // Nothing arrived since, so the height must not have drifted.
    EXPECT_DOUBLE_EQ(live[1]->getPositionY(), areaY - 180);
    EXPECT_GT(live[2]->getOrder(), live[1]->getOrder());

    // Each lives 2.2 s; the pooled entries keep alternating.
    app.advance(2.2);
    // 3.45 s since the first show. The third blessing came shortly after 0.8 s and so was gone
    // soon after 3.0 s.
    EXPECT_TRUE(view->liveEntries().empty());
    EXPECT_EQ(view->pooledEntries(), 3u);
    EXPECT_FALSE(bless.releasing());
    EXPECT_EQ(app.game().timer().intervalTimerCount(), timers) << "the release timer is gone";
    bless.show(BlessRecord{"丁", 10011, kBlessText});
    // Left, right and left came before, so the fourth is right. The side follows a running turn,
    // not the list, which was empty just now.
    EXPECT_STREQ(half(view->liveEntries().back()), "wtRight");
    // One of the three pooled entries went back into use instead of a new one being built.
    EXPECT_EQ(view->pooledEntries(), 2u);
}

TEST_F(FlyTextsTest, AClosedBlessingWindowDropsWhatWaitsAtTheNextTick) {
    auto& bless = app.module<BlessMessage>();
    bless.show(BlessRecord{"甲", 1, kBlessText});
    bless.show(BlessRecord{"乙", 1, kBlessText});
    // The second blessing is still in the queue at this point.
    app.ui().close("BlessMessageView");
    EXPECT_FALSE(bless.hasView());
    // The window is forgotten at once, but the queue is emptied by the next release tick, after
    // 0.4 s.
    app.advance(0.45);
    EXPECT_EQ(bless.waitingCount(), 0u);
    EXPECT_FALSE(bless.releasing());
    bless.show(BlessRecord{"丙", 1, kBlessText});
    ASSERT_TRUE(bless.hasView());
    // Shown at once; "乙" never was.
    auto last = blessView()->liveEntries().back();
    // The right half, because only the first blessing took a turn: the dropped one used up none.
    EXPECT_EQ(last->seekByName("wtRight")->seek<engine::Label>("labName")->getText(), "丙");
    EXPECT_EQ(bless.waitingCount(), 0u);
    // A return to login forgets the window in the same way.
    bless.show(BlessRecord{"丁", 1, kBlessText});
    app.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(bless.hasView());
    app.advance(0.45);
    // The last blessing came straight after another, so it was waiting when the restart hit and
    // was dropped at the tick.
    EXPECT_EQ(bless.waitingCount(), 0u);
}

TEST_F(FlyTextsTest, TheInspireLineShowsTheBonusInPercentAndTheNameAsWritten) {
    struct Case {
        std::string name;
        int64_t hurtRate;
        std::string line;
    };
    // The rate is in hundredths of a percent: 2000 gives 20, 1550 gives 15.5 and 100 gives 1,
    // without trailing zeros. Markup characters in the name come out escaped, since the line goes
    // into a rich label.
    const Case cases[] = {
        {"甲", 2000, "甲鼓舞全员，伤害提升20%"},
        {"乙", 1550, "乙鼓舞全员，伤害提升15.5%"},
        {"<img src='x.png'/><font color='#ff0000'>", 100,
         "&lt;img src=&apos;x.png&apos;/&gt;&lt;font color=&apos;#ff0000&apos;&gt;鼓舞全员，伤害提升1%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InspireMessageView::lineOf(InspireRecord{c.name, c.hurtRate, 1001}), c.line) << c.name;
    }
    auto& inspire = app.module<InspireMessage>();
    inspire.show(InspireRecord{"甲", 2000, 1001});
    // An absent record is ignored, so the view below still holds one entry.
    inspire.show(std::nullopt);
    InspireMessageView* view = inspireView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->liveEntries().size(), 1u);
    // Refers into the live list, so it must not be used once the entry has finished, at about 1.2
    // s.
    const auto& entry = view->liveEntries()[0];
    EXPECT_EQ(entry->seek<engine::RichLabel>("richDesc")->getText(), "甲鼓舞全员，伤害提升20%");
    // The portrait of head 1001 is image 10011.
    EXPECT_EQ(entry->seek<engine::Picture>("heacIcon")->getTexture(), "image/headIcon/circular/10011.png");
    EXPECT_EQ(inspire.waitingCount(), 0u);
    // It rises 80 in 0.3 s, holds 0.6 s and fades out in 0.3 s.
    app.advance(0.35);
    // Just after the 0.3 s rise and within the hold, so the height is exact.
    EXPECT_DOUBLE_EQ(entry->getPositionY(), view->areaY() - 80);
    app.advance(1);
    EXPECT_TRUE(view->liveEntries().empty());

    // A name holding markup shows as written: no picture, no colour.
    const std::string name = "<img src='x.png'/><font color='#ff0000'>";
    inspire.show(InspireRecord{name, 100, 1001});
    auto desc = view->liveEntries().back()->seek<engine::RichLabel>("richDesc");
    EXPECT_EQ(desc->getPlainText(), name + "鼓舞全员，伤害提升1%");
    // A tag that was parsed would show up as a run of another type or as a run with a colour.
    for (const engine::RichRun& run : desc->getRuns()) {
        EXPECT_EQ(run.type, engine::RichRun::Type::Text);
        EXPECT_FALSE(run.color.has_value());
    }
}

TEST_F(FlyTextsTest, AnImageEntryShowsAfterThreeTenthsAndHidesAnAbsentPicture) {
    auto& img = app.module<ImgMessage>();
    img.show(ImgMessageConst::BgType::Bg_Task_Finish);
    ImgMessageView* view = imgView();
    ASSERT_NE(view, nullptr);
    // Unlike a blessing, even the first image entry waits for a release tick.
    EXPECT_TRUE(view->liveEntries().empty());
    app.advance(0.25);
    EXPECT_TRUE(view->liveEntries().empty());
    app.advance(0.1);
    ASSERT_EQ(view->liveEntries().size(), 1u);
    const auto& entry = view->liveEntries()[0];
    auto bg = entry->seek<engine::Picture>("bgImg");
    EXPECT_TRUE(bg->isVisible());
    EXPECT_EQ(bg->getTexture(), "imgMessage.bg_3.png");
    // No decoration was passed, so its picture is hidden instead of keeping what the layout holds.
    EXPECT_FALSE(entry->seek<engine::Picture>("decImg")->isVisible());

    // Index 0 selects picture 0; nothing at all hides both.
    img.show(0, ImgMessageConst::DecType::Dec_Equip_Compose);
    img.show();
    // Two entries wait and one leaves every 0.3 s, so each advance brings exactly one more.
    app.advance(0.3);
    ASSERT_EQ(view->liveEntries().size(), 2u);
    const auto& second = view->liveEntries()[1];
    EXPECT_EQ(second->seek<engine::Picture>("bgImg")->getTexture(), "imgMessage.bg_0.png");
    EXPECT_EQ(second->seek<engine::Picture>("decImg")->getTexture(), "imgMessage.dec_2.png");
    app.advance(0.3);
    ASSERT_EQ(view->liveEntries().size(), 3u);
    const auto& third = view->liveEntries()[2];
    EXPECT_FALSE(third->seek<engine::Picture>("bgImg")->isVisible());
    EXPECT_FALSE(third->seek<engine::Picture>("decImg")->isVisible());
    // The earlier ones rest 50 apart above the new one's end.
    app.advance(0.1);
    // 180 is 80 for the entry's own rise and twice 50 for the two after it; 130 is 80 and one step
    // of 50.
    EXPECT_DOUBLE_EQ(view->liveEntries()[0]->getPositionY(), view->areaY() - 180);
    EXPECT_DOUBLE_EQ(view->liveEntries()[1]->getPositionY(), view->areaY() - 130);
    // The counter steps down by one per finish.
    const int before = view->order();
    // Takes the time from 1.05 s to 1.65 s, in which only the oldest entry finishes.
    app.advance(0.6);
    EXPECT_EQ(view->liveEntries().size(), 2u);
    EXPECT_EQ(view->order(), before - 1);
}

TEST_F(FlyTextsTest, TheImageWindowClosedWhileEntriesWaitKeepsThemForTheNextShow) {
    auto& img = app.module<ImgMessage>();
    img.show(1, 1);
    img.show(2, 2);
    app.advance(0.35);
    ASSERT_EQ(imgView()->liveEntries().size(), 1u);
    app.ui().close("ImgMessageView");
    // Closing stops the release at once, whereas the blessings stop at their next tick.
    EXPECT_FALSE(img.releasing());
    app.advance(1);
    // One of the two was shown before the closing; the other must outlast any length of time
    // without a window.
    EXPECT_EQ(img.waitingCount(), 1u);
    img.show(5, std::nullopt);
    ImgMessageView* view = imgView();
    ASSERT_NE(view, nullptr);
    app.advance(0.35);
    ASSERT_FALSE(view->liveEntries().empty());
    // The entry left from before stands ahead of the new one, so picture 2 comes first and picture
    // 5 one tick later.
    EXPECT_EQ(view->liveEntries().back()->seek<engine::Picture>("bgImg")->getTexture(), "imgMessage.bg_2.png");
    app.advance(0.3);
    EXPECT_EQ(view->liveEntries().back()->seek<engine::Picture>("bgImg")->getTexture(), "imgMessage.bg_5.png");
    // A return to login stops the release as well; the entries wait.
    img.show(1);
    app.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(img.releasing());
    EXPECT_EQ(img.waitingCount(), 1u);
}

TEST_F(FlyTextsTest, DemonDevourTextsAreToastsOfTheirOwnWindowWithoutBackground) {
    auto& demons = app.module<DemonsMessage>();
    for (int i = 0; i < 3; ++i) {
        // The last argument switches off the duplicate test, without which three equal texts in a
        // row would not all appear.
        demons.show("经验+100", std::nullopt, false);
    }
    auto* view = app.ui().getView<DemonsMessageView>("DemonsMessageView");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(app.ui().isOpened("MessageView"));
    app.advance(0.85);
    EXPECT_EQ(view->shownCount(), 3u);
    const auto& live = view->liveToasts();
    ASSERT_EQ(live.size(), 3u);
    EXPECT_DOUBLE_EQ(live[0]->getPositionX(), DemonsMessageView::kStartX);
    EXPECT_FALSE(live[0]->seekByName("imgBg")->isVisible());
    app.advance(0.1);
    // Older toasts stand 48 apart: 176 is 80 and twice 48, 128 is 80 and once 48.
    EXPECT_DOUBLE_EQ(live[0]->getPositionY(), 373 - 176);
    EXPECT_DOUBLE_EQ(live[1]->getPositionY(), 373 - 128);
    // With the duplicate test on, a repeat within half a second is dropped, as for toasts.
    demons.show("经验+200");
    demons.show("经验+200");
    app.advance(1);
    // Three from before and one of the two equal texts.
    EXPECT_EQ(view->shownCount(), 4u);
}

} // namespace
