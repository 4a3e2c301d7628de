/*
 * Pins the paths that URLManager builds for sounds, menu icons and UI effects. Sounds go through
 * the audio table, so those tests need a loaded client.
 */
#include <gtest/gtest.h>

#include "FeedbackWindows.h"
#include "game/scene/URLManager.h"
#include "support/ErrorText.h"

TEST(AssetPaths, SoundsByTheirRowOfTheAudioTable) {
    ClientFixture t{feedbackRes(), Start::Loaded};
    EXPECT_EQ(URLManager::getAudioURL(std::nullopt), "");
    EXPECT_EQ(URLManager::getAudioURL(std::string_view("0")), "");
    EXPECT_EQ(URLManager::getAudioURL(std::string_view("")), "");
    EXPECT_EQ(URLManager::getAudioURL(std::string_view("ui_qiehuan")), "sound/ui/ui_qiehuan.ogg");
    EXPECT_EQ(errorOf([] { URLManager::getAudioURL(std::string_view("nope")); }), "无法找到id为nope的音效配置 audio");
    EXPECT_EQ(URLManager::getAudioURL(0), "") << "the number 0 means no sound, as the text \"0\" does";
}

// Row 102 has a number as its key, so the text "102" has to reach the same row as the number does.
TEST(AssetPaths, ANumberedSoundIsFoundByItsNumberOrItsText) {
    ClientFixture t{feedbackRes(), Start::Loaded};
    EXPECT_EQ(URLManager::getAudioURL(102), "sound/music/music_DL.ogg");
    EXPECT_EQ(URLManager::getAudioURL(std::string_view("102")), "sound/music/music_DL.ogg");
}

// No fixture is made here: these paths come from the given text alone, with a fixed folder and,
// for two of them, an extension.
TEST(AssetPaths, MenuIconsAndUIEffectFiles) {
    EXPECT_EQ(URLManager::getMainMenuIconURL("2010"), "image/mainMenu/2010.png");
    EXPECT_EQ(URLManager::getUIEffectURLByEditor("common/ui_click"), "ui/interface/common/ui_click.effect");
    EXPECT_EQ(URLManager::getUIEffectURLBySpines("bones"), "uieffect/bones");
}
