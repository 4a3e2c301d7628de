#pragma once
#include <string_view>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/Forward.h"
#include "engine/Forward.h"
#include "engine/scene/Geometry.h"

// The kind of an HP-loss text, passed through to the routine that picks a path.
enum class FlyTextType : int { Normal = 1, NormalAttack = 2 };

// The arguments of the shared rising path, each with its default; 0 is a value, not a default.
struct FlyTextUpFly {
    std::optional<double> flyHeight{};     // 20
    std::optional<int64_t> heightSpread{}; // 10, at least 10
    std::optional<double> sink{};          // 25
    std::optional<double> sideways{};      // 50
    std::optional<double> endScaleX{};     // 0.8
    std::optional<double> endScaleY{};     // 0.8
    std::optional<double> riseTime{};      // 0.3
    std::optional<double> sinkTime{};      // 0.2
    std::optional<double> riseScaleX{};    // 0.8
    std::optional<double> riseScaleY{};    // 0.8
};

// The rules of the floating combat texts: where a text ends in the world, the sideways push
// away from the attacker, the stacking of texts that come quickly one after another into five
// slots, and one motion path per kind of text. The caller takes the label, styles and lays it
// out (the paths read its size), converts points to the screen, calls a path and recycles the
// label in the end callback. Screen points are pixels with y growing downward; offsets said to
// be scaled are multiplied by the text layer's screen-scale factors. The stacking state is one
// per context, shared by every caller.
class FlyTextUtil {
public:
    static constexpr std::string_view kModuleName = "FlyTextUtil";
    // Makes and publishes the one instance, at its place in the core load.
    static FlyTextUtil& load(AppContext& ctx);
    enum class IndexType : int { Normal = 1, Crit = 2 };
    // Texts of one stack type within this many milliseconds of the previous climb a slot.
    static constexpr int64_t Interval = 200;
    struct PosSlot {
        int64_t push; // extra sideways push, up to
        double y;     // vertical offset
    };
    static constexpr std::array<PosSlot, 5> PosList{{{0, 0}, {30, -20}, {30, -40}, {30, -60}, {30, -80}}};

    using Label = std::shared_ptr<engine::Widget>;
    using EndCallback = std::function<void()>;
    // The source of R(a, b): a whole number from a to b, both included.
    using Draw = std::function<int64_t(int64_t a, int64_t b)>;

    explicit FlyTextUtil(AppContext& ctx);

    // By default the draws come from the context's random generator.
    void setDraw(Draw draw) { mDraw = std::move(draw); }
    int64_t random(int64_t a, int64_t b);
    // +1 or -1 with equal chance: a draw of R(0, 1), 1 giving +1.
    int randomSign();

    engine::Vector3 getFlyEndWorldPosition(const engine::Vector3& attackerPos, const engine::Vector3& targetPos,
                                           std::optional<double> length = std::nullopt,
                                           std::optional<int64_t> spread = std::nullopt);
    // The horizontal and vertical offset of a text shown at `endPos` for an attacker at `startPos`.
    std::pair<double, double> getOffXY(const engine::Vector2& startPos, const engine::Vector2& endPos,
                                       std::optional<double> base = std::nullopt,
                                       std::optional<int64_t> spread = std::nullopt,
                                       std::optional<IndexType> type = std::nullopt);
    // The slot, 1 to 5, of a text of the stack type requested now.
    int getFlyIndex(IndexType type);

    // Paths. A path that places the label relative to a given point moves that point in place.
    void newThingNormalHp(const Label& label, const engine::Vector2& startPos, engine::Vector2& endPos, EndCallback cb);
    void thingNormalHp(const Label& label, engine::Vector2& point, EndCallback cb);
    void newNormalAtk(const Label& label, const engine::Vector2& startPos, engine::Vector2& endPos, EndCallback cb,
                      int attackerType);
    void normalAttack(const Label& label, const engine::Vector2& startPos, engine::Vector2& endPos, EndCallback cb);
    void newThingCrit(const Label& label, const engine::Vector2& startPos, engine::Vector2& endPos, EndCallback cb);
    void thingCrit(const Label& label, const engine::Vector2& startPos, engine::Vector2& endPos, EndCallback cb);
    void newRoleNormalHp(const Label& label, const engine::Vector2& startPos, engine::Vector2& endPos, EndCallback cb);
    void roleNormalHp(const Label& label, const engine::Vector2& point, EndCallback cb);
    void roleRecoverHp(const Label& label, engine::Vector2& point, EndCallback cb);
    void thingShield(const Label& label, const engine::Vector2& attackerPos, engine::Vector2& targetPos,
                     EndCallback cb);
    void thingEvade(const Label& label, const engine::Vector2& attackerPos, engine::Vector2& targetPos, EndCallback cb);
    void attUp(const Label& label, const engine::Vector2& point, EndCallback cb);
    // Points in the text layer's own coordinates.
    void uiCombo(const Label& label, const engine::Vector2& startPos, const engine::Vector2& endPos, EndCallback cb);
    void newFlyRail(const Label& label, const engine::Vector2& startPos, engine::Vector2& endPos, EndCallback cb,
                    double offX, double offY, std::optional<double> startScale = std::nullopt,
                    std::optional<double> popScale = std::nullopt);
    void flyRail(const Label& label, const engine::Vector2& startPos, engine::Vector2& endPos, EndCallback cb,
                 double offX, double randomOffX, double offY);
    using UpFly = FlyTextUpFly;
    // The shared rising path from where the label stands.
    void upFly(const Label& label, EndCallback cb, const UpFly& args = {});

private:
    struct StackState {
        int flyIndex = 1;
        std::optional<int64_t> curInterval{}; // none until the first request
    };

    AppContext& mCtx;
    Draw mDraw;
    std::array<StackState, 2> mStacks{};
};
