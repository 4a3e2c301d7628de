/*
 * Walks the create-role screen through its four steps, from career and sex over hair and head to
 * name and clothes and then the faction, and checks the view's state, its widgets and the events
 * it sends. A rig opens the screen and supplies the taps, swipes and typed names. Step changes
 * glide, so the clock has to be advanced before the next step is read. The name step does not go
 * on by itself: its button sends a check, and the tests call checkNameSuccess to stand for the
 * answer. Joining a faction then sends the record with everything chosen on the way.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/debug/model/DebugManager.h"
#include "core/global/Input.h"
#include "core/utils/LanguageUtil.h"
#include "engine/Engine.h"
#include "engine/host/HostBridge.h"
#include "game/login/LoginEvents.h"
#include "login/RoleScreensKit.h"

using ViewState = LoginCreateRoleView::ViewState;

// Gives the text under which a sent record is compared: name, career/sex, then head, hair, cloth
// and pants, then the faction. A record reads for example "行者 1/1 1305,11,1,11 camp 2".
inline std::string busText(const BusRecorder&, const CreateRoleRecord& r) {
    return r.name + " " + std::to_string(r.career) + "/" + std::to_string(r.sex) + " " + std::to_string(r.head) + "," +
           std::to_string(r.hair) + "," + std::to_string(r.cloth) + "," + std::to_string(r.pants) + " camp " +
           std::to_string(r.camp);
}

namespace {

// The create-role screen open, its first glides ended.
struct CreateRig {
    RoleKit k;
    LoginCreateRoleView* v = nullptr;

    explicit CreateRig(loginkit::Settings s = {}) : k(std::move(s)) {
        // The listeners are set before the screen opens, so events sent while it opens are
        // recorded too. An event missing from these four would not be found in the recorder by a
        // test that asks for it.
        k.bus().listen(Event::CHECK_CREATE_NAME);
        k.bus().listen(Event::CREATE_ROLE);
        k.bus().listen(Event::OPEN_LOGIN_SELECT_ROLE_VIEW);
        k.bus().listen(Event::OPEN_LOGIN_DETAIL_VIEW);
        v = k.openCreate();
        glide();
    }
    // Moves the clock by 0.7 seconds, long enough for the glides of one step change to end.
    void glide() { k.app.advance(0.7); }
    void operate() {
        k.tapOn(v, "btnOperate");
        glide();
    }
    // The texture of the main button's caption, which tells what the next press will do: go on, or
    // pick the missing clothes at random.
    std::string label() { return k.picture(v, "imgBtnLab"); }
    // The ids the shown items of a list carry, in order.
    std::vector<int64_t> offered(int list) {
        std::vector<int64_t> out;
        for (const auto& item : v->getFigureList(list).items) {
            // Item widgets are reused between steps and openings, so an item without an id or one
            // that is hidden is not counted as offered.
            if (item->id && item->widget->isVisible()) {
                out.push_back(*item->id);
            }
        }
        return out;
    }
    void tapItem(int list, int64_t id) {
        for (const auto& item : v->getFigureList(list).items) {
            // An item without an id never equals a number, so it is passed over here. The method
            // returns right after the tap and so does not walk on through a list the tap may have
            // changed.
            if (item->id == id) {
                k.app.tap(*item->widget.shared());
                return;
            }
        }
        // This marks the test as failed but does not stop it, so later checks still run.
        ADD_FAILURE() << "no item " << id;
    }
    // In `NameAndCloth` with cloth and pants chosen from the lists.
    void toNameStep() {
        // One press leaves career and sex for hair and head, the second leads on to the name.
        operate();
        operate();
        // A failed assertion leaves this helper alone; the calling test carries on after it.
        ASSERT_EQ(v->getState(), ViewState::NameAndCloth);
        // Both parts must be chosen here because the default clothes are not in the lists.
        // Otherwise the next press of the button would pick clothes at random and not check the
        // name.
        tapItem(0, offered(0).front());
        tapItem(1, offered(1).front());
    }
    void typeName(const std::string& name) { k.widget<engine::EditBox>(v, "editBoxName")->setText(name); }
    std::string name() { return k.widget<engine::EditBox>(v, "editBoxName")->getText(); }
    // The number is the faction's own and not its place in the carousel, so it names the same
    // picture after any swipe.
    engine::Widget::Ptr campItem(int camp) { return k.widget(v, "campItem_" + std::to_string(camp)); }
    // Along the top strip of the touch area, clear of the faction pictures.
    void swipe(double fromX, double toX) {
        auto area = k.widget(v, "campItemTouchArea");
        k.touch(area, engine::WidgetEvents::TouchBegan, 0, fromX, 20);
        // The finger passes through the midpoint, so a swipe from 300 to 500 reports a move at 400
        // before it ends.
        k.touch(area, engine::WidgetEvents::TouchMoved, 0, (fromX + toX) / 2, 20);
        k.touch(area, engine::WidgetEvents::TouchEnded, 0, toX, 20);
    }
    bool visible(const std::string& name) { return k.widget(v, name)->isVisible(); }
};

} // namespace

TEST(LoginCreateRoleView, OpeningShowsTheWarriorManWithTheRowsDefaultsAndReportsThePage) {
    CreateRig r;
    LoginCreateRoleView& v = *r.v;
    EXPECT_EQ(v.getState(), ViewState::CareerAndSex);
    EXPECT_EQ(v.getCareer(), 1);
    EXPECT_EQ(v.getSex(), 1);
    EXPECT_EQ(v.getHead(), 1305);
    EXPECT_EQ(v.getHair(), 11);
    // The default cloth 7 and pants 19 are worn by the model but are not among the parts offered
    // later, unlike the default head and hair. This is why the clothes step starts with the random
    // button.
    EXPECT_EQ(v.getCloth(), 7);
    EXPECT_EQ(v.getPants(), 19);
    ASSERT_NE(v.getModel(), nullptr);
    const ShowModelComponent* model = v.getModel()->getShowModel();
    ASSERT_NE(model, nullptr);
    const auto& look = model->getAppearance();
    EXPECT_EQ(look.leftWeapon, 11);
    EXPECT_EQ(look.rightWeapon, 11);
    EXPECT_EQ(look.body, 7);
    EXPECT_NE(v.getModel()->getSceneRoot()->getChild("model_node1001"), nullptr);
    EXPECT_TRUE(r.visible("selecCareerArea"));
    EXPECT_TRUE(r.visible("careerShowArea"));
    EXPECT_TRUE(r.visible("btnOperate"));
    EXPECT_TRUE(r.visible("sexArea"));
    EXPECT_FALSE(r.visible("chooseFigureArea"));
    EXPECT_FALSE(r.visible("chooseCampArea"));
    EXPECT_FALSE(r.visible("imgalphaBg"));
    // There is one sex area for all careers; it is hung under the picture of the chosen one, so
    // its parent tells which career is active.
    EXPECT_EQ(r.k.widget(&v, "sexArea")->getParent(), r.k.widget(&v, "imgCareer1").get());
    EXPECT_EQ(r.k.picture(&v, "imgNowCareer"), "unpack/loginCreateRoleCareer1.png");
    EXPECT_EQ(r.k.text(&v, "labCareerDes"), LanguageUtil::getLanguage(203));
    EXPECT_EQ(r.label(), "login.CreateRoleNextStep.png");
    // The camera stands on the first spot.
    EXPECT_EQ(r.k.scenes().CommonSceneData->scene->getMainCamera()->getPosition(),
              r.k.sceneNode("NodeC1")->getPosition());
}

TEST(LoginCreateRoleView, EachOpeningReportsTheCreatePageToTheAccountSdk) {
    RoleKit k(loginkit::Settings{.platform = "Android", .sdk = true});
    // Counted before the screen opens, since calls made while the kit starts must not be taken for
    // the report of the page.
    const size_t before = k.app.engine().host().callsOf("saveRoleInfo").size();
    k.openCreate();
    auto calls = k.app.engine().host().callsOf("saveRoleInfo");
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_TRUE(k.logHas("角色上报"));
}

TEST(LoginCreateRoleView, TheListStepsLabelsTellWhetherTheirPartsAreOffered) {
    CreateRig r;
    r.operate();
    ASSERT_EQ(r.v->getState(), ViewState::HeadAndHair);
    // The view keeps two lists and fills them anew for each step: hair and head here, cloth and
    // pants at the next one. An index therefore means something only together with the state.
    EXPECT_EQ(r.v->getFigureList(0).type, "Hair");
    EXPECT_EQ(r.v->getFigureList(1).type, "Head");
    EXPECT_EQ(r.offered(0), (std::vector<int64_t>{11, 12, 20})) << "entry 1 is never offered";
    EXPECT_EQ(r.offered(1), (std::vector<int64_t>{1305, 1301, 1308}));
    EXPECT_EQ(r.label(), "login.CreateRoleNextStep.png") << "the defaults are offered";
    EXPECT_TRUE(r.visible("chooseFigureArea"));
    EXPECT_FALSE(r.visible("selecCareerArea"));
    const auto& first = r.v->getFigureList(0);
    EXPECT_EQ(first.imgTitle->getTexture(), "login.CreateRoleTitleHair.png");
    // The second item carries id 12, which is the last part of the path.
    EXPECT_EQ(first.items[1]->imgIcon->getTexture(), "image/createRole/Hair/1/12.png");
    EXPECT_TRUE(first.items[0]->imgSelect->isVisible()) << "the chosen hair is marked";
    EXPECT_FALSE(first.items[1]->imgSelect->isVisible());
    // The second list stands below the first, whose height ends at its last item.
    const auto& second = r.v->getFigureList(1);
    // Positions grow downwards here, so the second list begins at the first one's position plus
    // its height, with no gap.
    EXPECT_DOUBLE_EQ(second.area->getPositionY(), first.area->getPositionY() + first.area->getSize().height);
    const auto& last = first.items[2]->widget;
    EXPECT_DOUBLE_EQ(first.area->getSize().height, last->getPositionY() + last->getSize().height);

    r.operate();
    ASSERT_EQ(r.v->getState(), ViewState::NameAndCloth);
    EXPECT_EQ(r.v->getFigureList(0).type, "Cloth");
    EXPECT_EQ(r.offered(0), (std::vector<int64_t>{1, 1901, 1904}));
    EXPECT_EQ(r.offered(1), (std::vector<int64_t>{11, 1901, 1904}));
    // Compare the lists above: 7 is not in {1, 1901, 1904} and 19 is not in {11, 1901, 1904}, so
    // both parts count as missing although the model wears them.
    EXPECT_EQ(r.label(), "login.CreateRoleRandomFashion.png") << "the default body and leg are not offered";
    EXPECT_TRUE(r.visible("nameArea"));
    EXPECT_FALSE(r.name().empty()) << "a random name";
    EXPECT_EQ(r.v->getFigureList(0).items.size(), 3u) << "the items are reused";
}

TEST(LoginCreateRoleView, TheRandomFashionPressChoosesOnlyTheMissingPartsFromTheScriptedSource) {
    CreateRig r;
    r.operate();
    r.operate();
    ASSERT_EQ(r.v->getState(), ViewState::NameAndCloth);
    // Only the cloth is chosen, so the coming press has exactly one part left to draw.
    r.tapItem(0, 1904);
    EXPECT_EQ(r.v->getCloth(), 1904);
    EXPECT_EQ(r.label(), "login.CreateRoleRandomFashion.png") << "pants still missing";
    r.k.app.ctx().random().seed(5);
    // A copy taken after seeding, so it yields the same numbers as the game's source without using
    // any of them up.
    std::mt19937_64 script = r.k.app.ctx().random();
    // One draw from 1 to 3 for the three pants on offer. If the press also drew for the cloth
    // already chosen, the two sources would fall out of step.
    const size_t pick = std::uniform_int_distribution<size_t>(1, 3)(script);
    const std::vector<int64_t> pants = r.offered(1);
    r.operate();
    EXPECT_EQ(r.v->getState(), ViewState::NameAndCloth);
    EXPECT_EQ(r.v->getCloth(), 1904) << "the chosen part stays";
    // The draw counts from 1 and the vector from 0: a pick of 2 means the second entry, 1901.
    EXPECT_EQ(r.v->getPants(), pants[pick - 1]);
    EXPECT_EQ(r.label(), "login.CreateRoleNextStep.png");
    // The press that fills in the clothes is used up by that; it must not check the name in the
    // same go.
    EXPECT_TRUE(r.k.bus().only("CHECK_CREATE_NAME").empty());
    // The next press goes on to the name check.
    r.typeName("行者");
    r.operate();
    EXPECT_EQ(r.k.bus().only("CHECK_CREATE_NAME"), std::vector<std::string>{"CHECK_CREATE_NAME \"行者\""});
}

TEST(LoginCreateRoleView, TheNameChecksRunInTheirOrder) {
    struct Case {
        std::string name;
        std::optional<std::string> toast;
    };
    // The cases also fix which complaint comes first. An empty name and a single space are both
    // too short, yet they get the messages for empty and for white space. Length is counted in
    // characters and not in bytes: "行" takes three bytes in UTF-8 and is still too short, while
    // the full-width space counts as a character and makes the last but one name long enough.
    const Case cases[] = {
        {"", "名字不能为空"},
        {" ", "名字不能包含空白字符"},
        {"行\t者", "名字不能包含空白字符"},
        {"坏 词", "名字不能包含空白字符"},
        {"坏词人", "名字包含不合法的字符"},
        {"行", "名字不能少于2个字"},
        {"\xE3\x80\x80行", std::nullopt}, // a full-width space is no white space
        {"行者", std::nullopt},
    };
    // The word list is replaced by one with a single entry, so the refusal of "坏词人" depends on
    // nothing but this line. The word is found although more text follows it.
    CreateRig r(loginkit::Settings{.files = {{"config/filter_words.tbl", R"(return { "坏词" })"}}});
    r.toNameStep();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.k.bus().clear();
        // Three cases in a row expect the same toast, so the text alone would not show that a new
        // one appeared; the count does.
        const size_t toasts = r.k.app.toasts().size();
        r.typeName(c.name);
        r.k.tapOn(r.v, "btnOperate");
        r.k.app.advance(0.6);
        const auto shown = r.k.app.toasts();
        if (c.toast) {
            ASSERT_EQ(shown.size(), toasts + 1);
            EXPECT_EQ(shown.back(), *c.toast);
            EXPECT_TRUE(r.k.bus().only("CHECK_CREATE_NAME").empty());
        } else {
            EXPECT_EQ(shown.size(), toasts);
            EXPECT_EQ(r.k.bus().only("CHECK_CREATE_NAME").size(), 1u);
        }
        // An accepted name keeps the step as well: sending the check is not yet its answer.
        EXPECT_EQ(r.v->getState(), ViewState::NameAndCloth);
    }
}

TEST(LoginCreateRoleView, CareerOrSexChangesResetThePartsAndMakeANewModelAPartChangesItInPlace) {
    CreateRig r;
    View3DCreatePlayerModelComponent& stage = *r.v->getModel();
    // A part first: the model is changed in place.
    r.operate();
    // The address is kept to tell a changed model from a new one: after a part is chosen, the same
    // object must carry the new hair.
    const ShowModelComponent* model = stage.getShowModel();
    r.tapItem(0, 20);
    EXPECT_EQ(r.v->getHair(), 20);
    EXPECT_EQ(stage.getShowModel(), model);
    EXPECT_EQ(model->getAppearance().hair, 20);
    EXPECT_TRUE(r.v->getFigureList(0).items[2]->imgSelect->isVisible());
    // Back to the first step: a sex change gives the new row's defaults on a new model.
    r.k.tapOn(r.v, "btnBack");
    r.glide();
    ASSERT_EQ(r.v->getState(), ViewState::CareerAndSex);
    r.k.tapOn(r.v, "btnSex2");
    EXPECT_EQ(r.v->getSex(), 2);
    EXPECT_EQ(r.v->getHair(), 21);
    EXPECT_EQ(r.v->getHead(), 2301);
    EXPECT_EQ(r.v->getCloth(), 9);
    EXPECT_EQ(r.v->getPants(), 20);
    ASSERT_NE(stage.getShowModel(), nullptr);
    // The new model is recognised by its content: it has the other sex and stands under a node of
    // another name than at the opening.
    EXPECT_EQ(stage.getShowModel()->getAppearance().sex, 2);
    EXPECT_NE(stage.getSceneRoot()->getChild("model_node1002"), nullptr);
    // Both buttons have a child of this name, so the search has to start from the button and not
    // from the whole view.
    EXPECT_TRUE(r.k.widget(r.v, "btnSex2")->seekByName("imgSelect")->isVisible());
    EXPECT_FALSE(r.k.widget(r.v, "btnSex1")->seekByName("imgSelect")->isVisible());
    // A career change moves the sex buttons and shows the career.
    r.k.tapOn(r.v, "imgCareer3");
    EXPECT_EQ(r.v->getCareer(), 3);
    EXPECT_EQ(r.k.widget(r.v, "sexArea")->getParent(), r.k.widget(r.v, "imgCareer3").get());
    EXPECT_EQ(stage.getShowModel()->getAppearance().rightWeapon, 31);
    EXPECT_EQ(r.k.text(r.v, "labCareerDes"), LanguageUtil::getLanguage(205));
    // Taken after the change to career 3, so that the second tap on the same picture can be shown
    // to leave this very model in place.
    const ShowModelComponent* now = stage.getShowModel();
    r.k.tapOn(r.v, "imgCareer3");
    EXPECT_EQ(stage.getShowModel(), now) << "the same career again changes nothing";
}

TEST(LoginCreateRoleView, BackFromTheFactionStepPutsANewRandomName) {
    CreateRig r;
    r.toNameStep();
    // Stands for a successful answer to the name check; no press of the button is needed to get
    // here.
    r.v->checkNameSuccess();
    r.glide();
    ASSERT_EQ(r.v->getState(), ViewState::ChooseCamp);
    EXPECT_TRUE(r.visible("chooseCampArea"));
    EXPECT_FALSE(r.visible("btnOperate"));
    r.typeName("自定名");
    r.k.tapOn(r.v, "btnBack");
    // Read before the clock moves: the faction area disappears at once, while the name step is
    // checked only after the glides.
    EXPECT_FALSE(r.visible("chooseCampArea")) << "hidden during the glides";
    r.glide();
    EXPECT_EQ(r.v->getState(), ViewState::NameAndCloth);
    EXPECT_NE(r.name(), "自定名");
    EXPECT_FALSE(r.name().empty());
    // Going back also drops the faction, so nothing stays selected from the abandoned step.
    EXPECT_EQ(r.v->getSelectCamp(), std::nullopt);
}

TEST(LoginCreateRoleView, BackFromTheFirstStepLeavesByTheRoleList) {
    // A new rig for each pass, so the recorded events and open windows of one way out cannot show
    // up in the other. Having a role leads to the role list, having none to the login details.
    for (bool hasRoles : {true, false}) {
        SCOPED_TRACE(hasRoles ? "with roles" : "without roles");
        CreateRig r;
        if (hasRoles) {
            r.k.roles({{.id = 8}});
        }
        r.k.login().setUserName(std::string(loginkit::kAccount));
        r.k.tapOn(r.v, "btnBack");
        EXPECT_FALSE(r.k.opened("LoginCreateRoleView"));
        EXPECT_EQ(r.k.bus().only("OPEN_LOGIN_SELECT_ROLE_VIEW").size(), hasRoles ? 1u : 0u);
        EXPECT_EQ(r.k.bus().only("OPEN_LOGIN_DETAIL_VIEW").size(), hasRoles ? 0u : 1u);
        EXPECT_EQ(r.k.opened("LoginSelectRoleView"), hasRoles);
        EXPECT_EQ(r.k.opened("LoginDetailView"), !hasRoles);
    }
}

TEST(LoginCreateRoleView, TheFactionCarouselSelectsSwipesAndWraps) {
    CreateRig r;
    r.toNameStep();
    ASSERT_EQ(r.k.login().getRecommendCamp(), 1) << "the login model's start value";
    r.v->checkNameSuccess();
    r.glide();
    ASSERT_EQ(r.v->getSelectCamp(), 1) << "the recommended faction";
    // Entry n holds the place of faction n+1, and place 2 is the front. {2, 3, 1} thus puts
    // faction 1 in front, faction 2 in place 3 and faction 3 in place 1.
    EXPECT_EQ(r.v->getCampSlots(), (std::array<int, 3>{2, 3, 1}));
    r.k.app.advance(0.4);
    // Read only after the turn has ended, because this position serves below as the measure for
    // whichever faction stands in front.
    const engine::Vector2 front = r.campItem(1)->getPosition();
    EXPECT_EQ(r.campItem(1)->getScale().x, 1);
    EXPECT_NEAR(r.campItem(2)->getScale().x, 0.8, 1e-9);
    EXPECT_GT(r.campItem(1)->getOrder(), r.campItem(2)->getOrder());
    EXPECT_NE(r.v->getSelectEffect(), nullptr);

    // The selected one again: sound and effect again, no move.
    const int sounds = r.k.sounds("sound/ui/ui_qiehuan.ogg");
    const auto effect = r.v->getSelectEffect();
    r.k.app.tap(*r.campItem(1));
    EXPECT_EQ(r.k.sounds("sound/ui/ui_qiehuan.ogg"), sounds + 1);
    EXPECT_NE(r.v->getSelectEffect(), effect);
    r.k.app.advance(0.4);
    EXPECT_EQ(r.campItem(1)->getPosition(), front);

    struct Swipe {
        double from;
        double to;
        int selected;
    };
    // Each swipe starts from the faction the one before left selected, so the rows cannot be
    // reordered or removed singly. The selection runs 1, 3, 1, 1, 2, 1, 2.
    const Swipe swipes[] = {
        {300, 500, 3}, // right on faction 1: the one before, wrapping
        {500, 300, 1}, // left on faction 3: the one after, wrapping
        {400, 400, 1}, // ends where it began: nothing
        {500, 499, 2}, // any offset counts
        {300, 301, 1}, {300, 250, 2},
    };
    for (const Swipe& s : swipes) {
        SCOPED_TRACE(s.selected);
        r.swipe(s.from, s.to);
        // The clock is not advanced between swipes: the selection changes at once, without waiting
        // for the pictures to arrive.
        EXPECT_EQ(r.v->getSelectCamp(), s.selected);
    }
    r.k.app.advance(0.4);
    // Faction 2 now has place 2, the front, with 1 and 3 in the places that carry their numbers.
    EXPECT_EQ(r.v->getCampSlots(), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(r.campItem(2)->getPosition(), front);

    // Join: the record with the choices and the faction.
    r.typeName("行者");
    r.k.tapOn(r.v, "btnJoinCamp");
    // Head 1305 and hair 11 are the defaults, cloth 1 and pants 11 the first ones offered, and the
    // faction is the one the last swipe selected. The name is the text in the box at this moment,
    // not the random one put there earlier.
    EXPECT_EQ(r.k.bus().only("CREATE_ROLE"), std::vector<std::string>{"CREATE_ROLE 行者 1/1 1305,11,1,11 camp 2"});
    EXPECT_EQ(r.k.login().getSelectRoleCareer(), 1);
}

TEST(LoginCreateRoleView, OnlyAFactionOtherThanARecommendedOneShowsCrowdedWhenTheServerSaysSo) {
    struct Case {
        int recommended;
        bool crowded;
        // Indexed by faction number minus one, so {true, false, true} marks factions 1 and 3. With
        // 0 there is no recommended faction to differ from, and none is marked even though the
        // server reports crowding.
        std::array<bool, 3> crow;
    };
    const Case cases[] = {
        {2, true, {true, false, true}},
        {0, true, {false, false, false}},
        {2, false, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recommended);
        CreateRig r;
        // The flag goes in before the recommendation, so it is already known when the new
        // recommendation is set. The screen is still on its first step here, so the pictures are
        // kept current even while their area is hidden.
        r.k.login().setNotRecommendIsCrow(c.crowded);
        r.k.login().setRecommendCamp(c.recommended);
        for (int camp = 1; camp <= 3; ++camp) {
            EXPECT_EQ(r.campItem(camp)->seek<engine::Picture>("imgState")->getTexture(),
                      c.crow[camp - 1] ? "login.CreateRoleCampState.Crow.png" : "login.CreateRoleCampState.Normal.png")
                << camp;
        }
        EXPECT_TRUE(r.k.logHas("当前推荐战盟：" + std::to_string(c.recommended)));
    }
}

TEST(LoginCreateRoleView, PartItemsReactWithTheInputOffButNotAfterDeactivation) {
    CreateRig r;
    r.operate();
    const auto& items = r.v->getFigureList(0).items;
    ASSERT_GE(items.size(), 2u);
    const auto hair = r.v->getHair();
    // Shared pointers keep the item widgets usable for the taps that follow, even after the screen
    // is closed.
    const engine::Widget::Ptr held = items[1]->widget.shared();
    r.k.app.game().input().setEnable(false);
    // The mask takes the tap; an item that keeps on top of it is reached and reacts all the same.
    r.k.app.tapCovered(*held);
    EXPECT_EQ(r.v->getHair(), hair);
    held->setAlwaysOnTop(true);
    r.k.app.tap(*held);
    held->setAlwaysOnTop(false);
    // The second item carries id 12. The tap on the covered item changed nothing, so this value
    // comes from the second tap.
    EXPECT_EQ(r.v->getHair(), 12);
    r.k.app.game().input().setEnable(true);
    const engine::Widget::Ptr item = items[2]->widget.shared();
    r.k.ui().close("LoginCreateRoleView");
    r.k.app.tap(*item);
    // The third item would have given hair 20, so an unchanged 12 shows that the closed screen no
    // longer reacts.
    EXPECT_EQ(r.v->getHair(), 12);
    // Closing the screen also gives up its 3D scene.
    EXPECT_EQ(r.k.scenes().getCount(), 0);
    // Opened again: the first step with the defaults, the items reused and live again.
    r.v = r.k.openCreate();
    r.glide();
    EXPECT_EQ(r.v->getState(), ViewState::CareerAndSex);
    EXPECT_EQ(r.v->getHair(), 11);
    r.operate();
    r.k.app.tap(*item);
    // The widget held since the first opening chooses hair 20 again, which shows both that it was
    // reused and that its reaction came back.
    EXPECT_EQ(r.v->getHair(), 20);
}
