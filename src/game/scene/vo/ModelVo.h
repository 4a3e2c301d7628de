#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"
#include "engine/math/Vector3.h"

// A model record: the scene model and the model shown on UI stages. Bodies may name their own
// animations for generic actions, and weapons carry glow effects and their display transforms.
// Field names beyond res and view_res are provisional: mapping_action (generic name to own
// name), view_light_effect and light_effect (effect ids, 0 or less for none), and the
// transforms right_rotation, right_position, left_rotation, left_position ({x, y, z}).
class ModelVo : public BaseVo {
public:
    ModelVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {}

    int64_t getId() const { return mId; }
    std::string_view getRes() const { return getString("res"); }
    std::string_view getViewRes() const { return getString("view_res"); }
    // The body's own name for a generic action, or the action itself.
    std::string_view getMappingAction(std::string_view action) const {
        cfg::View mapping = row().getTable("mapping_action");
        return mapping && mapping.has(action) ? mapping.getString(action) : action;
    }
    int64_t getViewLightEffect() const { return getInt("view_light_effect"); }
    int64_t getLightEffect() const { return getInt("light_effect"); }
    // The effect a UI stage shows on the model (ui_effect), 0 for none.
    int64_t getUIEffect() const { return getInt("ui_effect"); }
    // The camera a UI stage looks through (ui_camera_type): the scene's node "CameraNode"n.
    int64_t getUICameraType() const { return getInt("ui_camera_type"); }
    engine::Vector3 getRightTransformRotation() const { return vector("right_rotation"); }
    engine::Vector3 getRightTransformPosition() const { return vector("right_position"); }
    engine::Vector3 getLeftTransformRotation() const { return vector("left_rotation"); }
    engine::Vector3 getLeftTransformPosition() const { return vector("left_position"); }

    // A weapon's presentation in a fight (provisional columns): its cast effects by
    // normal-attack position on foot (atk_effect) and riding (ride_atk_effect), its hit effect
    // (hit_effect) and projectile (fly_effect), and its sounds, names between commas by
    // position: cast on foot (atk_audio), cast riding (ride_atk_audio), hit (hit_audio).
    std::vector<int64_t> getAtkEffectIds() const { return ids("atk_effect"); }
    std::vector<int64_t> getRideAtkEffectIds() const { return ids("ride_atk_effect"); }
    int64_t getHitEffectId() const { return getInt("hit_effect"); }
    int64_t getFlyEffectId() const { return getInt("fly_effect"); }
    std::string_view getAtkAudio(bool mounted) const { return getString(mounted ? "ride_atk_audio" : "atk_audio"); }
    std::string_view getHitAudio() const { return getString("hit_audio"); }

private:
    std::vector<int64_t> ids(std::string_view field) const {
        std::vector<int64_t> out;
        if (cfg::View v = row().getTable(field)) {
            for (size_t i = 1; i <= v.size(); ++i) {
                out.push_back(v.getInt(static_cast<int64_t>(i)));
            }
        }
        return out;
    }
    // (0, 0, 0) when the field is missing.
    engine::Vector3 vector(std::string_view field) const {
        cfg::View v = row().getTable(field);
        return v ? engine::Vector3{v.getReal(1), v.getReal(2), v.getReal(3)} : engine::Vector3{};
    }

    int64_t mId;
};
