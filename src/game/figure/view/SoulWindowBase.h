#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/base/view/BaseViewT102.h"

class FigureSoulVo;
namespace engine {
class Label;
} // namespace engine

// What the two soul windows share: the three kind buttons ("jingPoCon_1" to "_3", kind i
// carrying i as its parameter "quality"), the tap rule (use the kind's souls, or show where
// to get them when the bag has none), the attribute list with its additions, the used counts,
// the fight and the badges. The twins give their model's answers and their own parts.
class SoulWindowBase : public BaseViewT102 {
public:
    GAME_VIEW_BASE(SoulWindowBase, BaseViewT102);
    static constexpr int kKindCount = 3;
    static constexpr int64_t kUsedText = 2511;
    static constexpr double kAttRowGap = 30;

    using BaseViewT102::BaseViewT102;

    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;

    // Kind i, 1 to 3.
    const std::shared_ptr<engine::Widget>& getKindButton(int kind) const { return mKinds[size_t(kind - 1)]; }
    // The attribute rows shown, top first.
    std::vector<std::shared_ptr<engine::Widget>> getShownAttRows() const { return shown(mAttRows); }

protected:
    // The twins' answers.
    virtual void configOwn() {}
    virtual void bindModel() = 0;
    virtual void unbindModel() = 0;
    // The soul item of kind i (0 without a row).
    virtual int64_t materialTid(int kind) const = 0;
    // The live record of kind i; none when the server has not reported it.
    virtual const FigureSoulVo* liveSoul(int kind) const = 0;
    virtual void sendUse(int kind) = 0;
    virtual int64_t kindEffect(int kind) const = 0;
    virtual const char* kindSound(int kind) const = 0;
    // The freshly computed soul map: kind → souls in the bag.
    virtual std::map<int64_t, int64_t> soulMap() = 0;
    virtual const std::map<int64_t, int64_t>& soulSums() const = 0;
    virtual int64_t soulFight() const = 0;
    virtual std::string attValueText(int64_t type, int64_t value) const = 0;
    // Whether the addition of an attribute shows, and its value.
    virtual bool additionShown(int64_t type) const = 0;
    virtual int64_t additionOf(int64_t type) const = 0;
    // The special attributes' part (a list, or one line).
    virtual void refreshSpecials() = 0;
    // The kind icons, on every soul refresh; the weapon window sets them once.
    virtual void refreshIcons() {}
    // Whether the fight is centred together with its icon.
    virtual bool centresFight() const { return false; }

    // The refreshes, each as its own step: the twins order them as their events ask.
    void refreshAttList();
    void refreshUsedCounts();
    void refreshFight();
    void refreshBadges();

    // An addition part ("conAdd" with "labAdd"): shown with "+<value>" in display form.
    static void showAddition(const std::shared_ptr<engine::Widget>& add, bool shown, int64_t type, int64_t value);
    // The rows of a list: the first n, cloned from the template as they are needed.
    static void takeRows(std::vector<std::shared_ptr<engine::Widget>>& rows, size_t n,
                         const std::shared_ptr<engine::Widget>& temp, const std::shared_ptr<engine::Widget>& con);
    static std::vector<std::shared_ptr<engine::Widget>> shown(const std::vector<std::shared_ptr<engine::Widget>>& rows);

    std::shared_ptr<engine::Widget> mEffectCon;

private:
    void onKindTap(int kind);

    std::array<std::shared_ptr<engine::Widget>, kKindCount> mKinds;
    std::shared_ptr<engine::Widget> mFightCon;
    std::shared_ptr<engine::Label> mLabFight;
    std::shared_ptr<engine::Widget> mAttCon;
    std::shared_ptr<engine::Widget> mAttTemp;
    std::vector<std::shared_ptr<engine::Widget>> mAttRows;
};
