#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "core/Forward.h"
#include "core/common/EventSet.h"
#include "engine/ui/Widget.h"

class SkillBaseVo;
struct SkillVo;
namespace engine {
class Picture;
} // namespace engine

// The skill cell: a skill icon on its quality background, in a touch area the size of its
// parent. Made on a parent with `framework::make<SkillGrid>(parent)`; a tap opens nothing.
class SkillGrid : public EventSet {
public:
    // What the skill tip reads of a fill besides the record. The cell keeps them: configuration
    // records are shared and read-only.
    struct TipMarks {
        bool isMax = false;
        std::optional<int64_t> level;
        std::optional<int64_t> petId;
    };

    explicit SkillGrid(engine::Widget::Ptr parent) : mParent(std::move(parent)) {}
    ~SkillGrid() override;
    SkillGrid(const SkillGrid&) = delete;
    SkillGrid& operator=(const SkillGrid&) = delete;

    void setUp();
    void destroy();

    // The skill's template from the catalogue; an id it lacks shows nothing.
    void setDataBySkillTid(int64_t tid, std::optional<int64_t> lv = std::nullopt);
    void setDataBySkillBaseVo(const SkillBaseVo* vo, std::optional<int64_t> lv = std::nullopt,
                              std::optional<int64_t> petId = std::nullopt);
    // A learned skill at its own level.
    void setDataBySkillVo(const SkillVo& vo);
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const;

    const SkillBaseVo* getVo() const { return mVo; }
    int64_t getLv() const { return mLv; }
    const TipMarks& getTipMarks() const { return mMarks; }
    const engine::Widget::Ptr& getIconArea() const { return mIconArea; }
    const std::shared_ptr<engine::Picture>& getColorBg() const { return mColorBg; }
    const std::shared_ptr<engine::Picture>& getSkillIcon() const { return mSkillIcon; }

private:
    void configUI();
    void show(const SkillBaseVo* vo);

    engine::Widget::Ptr mParent;
    engine::Widget::Ptr mIconArea;
    std::shared_ptr<engine::Picture> mColorBg;
    std::shared_ptr<engine::Picture> mSkillIcon;
    const SkillBaseVo* mVo = nullptr;
    int64_t mLv = 0;
    TipMarks mMarks;
};
