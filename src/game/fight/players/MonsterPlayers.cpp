/*
 * Registers the attack and hit players of monsters and bosses and points skill rows at them.
 * Attack members are either classes added by type or table rows of id, base name and settings,
 * which addRows turns into registry lines. Hit members are added in addHitLines, partly from
 * kBossHitRows, while separate id lists fill the hit side of the skill rows. Order matters
 * throughout: a base has to be registered before a line names it, so classes come first, then rows
 * on the plain base, then rows on another member. Registration and skill row are separate writes,
 * and a new member needs both.
 */
#include "game/fight/players/MonsterPlayers.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/AttackSettings.h"
#include "game/fight/players/HitSettings.h"
#include "game/fight/players/MonsterShotSettings.h"
#include "game/fight/players/attackPlayers/AttackPlayer_7111.h"
#include "game/fight/players/attackPlayers/AttackPlayer_7112.h"
#include "game/fight/players/attackPlayers/AttackPlayer_71120.h"
#include "game/fight/players/attackPlayers/AttackPlayer_9002.h"
#include "game/fight/players/attackPlayers/AttackPlayer_9003.h"
#include "game/fight/players/attackPlayers/AttackPlayer_9010.h"
#include "game/fight/players/attackPlayers/AttackPlayer_9157.h"
#include "game/fight/players/attackPlayers/AttackPlayer_91575.h"
#include "game/fight/players/attackPlayers/AttackPlayer_93701.h"
#include "game/fight/players/attackPlayers/AttackPlayer_9520.h"
#include "game/fight/players/attackPlayers/AttackPlayer_9581.h"
#include "game/fight/players/hitPlayers/HitPlayer_71100.h"
#include "game/fight/players/hitPlayers/HitPlayer_9001.h"
#include "game/fight/players/hitPlayers/HitPlayer_930002.h"
#include "game/fight/players/hitPlayers/HitPlayer_9024.h"
#include "game/fight/players/hitPlayers/HitPlayer_9002.h"
#include "game/fight/players/hitPlayers/HitPlayer_9003.h"
#include "game/fight/players/hitPlayers/HitPlayer_900001.h"
#include "game/fight/players/hitPlayers/HitPlayer_930001.h"
#include "game/fight/players/hitPlayers/HitPlayer_90200.h"
#include "game/fight/players/hitPlayers/HitPlayer_91575.h"
#include "game/fight/players/hitPlayers/HitPlayer_93510.h"
#include "game/fight/players/hitPlayers/HitPlayer_91571.h"
#include "game/fight/players/hitPlayers/HitPlayer_95630.h"
#include "game/fight/players/hitPlayers/HitPlayer_900101.h"
#include "game/fight/players/hitPlayers/HitPlayer_9016.h"
#include "game/fight/players/hitPlayers/HitPlayer_9017.h"
#include "game/fight/players/hitPlayers/HitPlayer_9901.h"
#include "game/fight/players/hitPlayers/HitPlayer_8001.h"
#include "game/fight/players/hitPlayers/HitPlayer_8500.h"
#include "game/fight/players/hitPlayers/HitPlayer_8508.h"
#include "game/fight/players/hitPlayers/HitPlayer_8527.h"
#include "game/fight/players/hitPlayers/HitPlayer_8559.h"
#include "game/fight/players/hitPlayers/HitPlayer_89350.h"
#include "game/fight/players/hitPlayers/HitPlayer_8980.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

namespace {

// Name of the plain attack base. addRows compares it with a row's base to sort the rows into two
// passes. It is not added in this function's own lines, so the registry must already know it when
// the first table row arrives.
constexpr std::string_view kBase = "BaseAttackPlayer";

// A member that only sets constructor fields: its skill id, the class it derives from and what
// it sets (an absent field keeps the base's value).
struct MonsterAttackRow {
    // Does three jobs in addRows: it is the suffix of the registered name, the key of the skill
    // row and the text stored in that row. For 7100 these are AttackPlayer_7100, Players[7100] and
    // "7100".
    int64_t skillId;
    // Either kBase or the full registered name of another member, prefix included. In these tables
    // a member used as base is itself a row on kBase or one of the classes in kClassSkills, so two
    // passes are enough. A row based on another family row would also have to stand after it,
    // because the second pass walks the tables in order.
    std::string_view base;
    // With nothing set, a member is its base under a new name: 9020 keeps effect 4501 and the root
    // attachment of 9008. 900102 puts effect 6021 and a reset time of 2000 over 900101 and leaves
    // the attachment alone. Designators must follow the declaration order of AttackSettings, or
    // the table does not compile.
    AttackSettings settings;
};

// Skills 7100 to 9173 with 71120, 91575, 91600, 900101 and 900102.
constexpr MonsterAttackRow kRows7100To9173[] = {
    {7100, kBase, {.effectId = 4989, .isEffectAttachRoot = true}},
    {7101, kBase, {.effectId = 4990, .isEffectAttachRoot = true}},
    {7102, kBase, {.effectId = 4991, .isEffectAttachRoot = true}},
    {7103, kBase, {.effectId = 4992, .isEffectAttachRoot = true}},
    {8001, kBase, {}},
    {8995, kBase, {.effectId = 4704, .isEffectAttachRoot = true}},
    {9001, kBase, {}},
    {9008, kBase, {.effectId = 4501, .isEffectAttachRoot = true}},
    {9009, kBase, {.effectId = 4505, .isEffectAttachRoot = true}},
    {9011, kBase, {.effectId = 4515, .isEffectAttachRoot = true}},
    {9012, kBase, {.effectId = 4520}},
    {9020, "AttackPlayer_9008", {}},
    {9021, "AttackPlayer_9009", {}},
    {9022, "AttackPlayer_9010", {}},
    {9023, "AttackPlayer_9011", {}},
    {9031, "AttackPlayer_9008", {.effectId = 4530, .isEffectAttachRoot = true}},
    {9032, "AttackPlayer_9009", {.effectId = 4531, .isEffectAttachRoot = true}},
    {9033, "AttackPlayer_9010", {.effectId = 4532, .isEffectAttachRoot = true}},
    {9034, "AttackPlayer_9012", {.effectId = 4533, .isEffectAttachRoot = true}},
    {9040, "AttackPlayer_9008", {.effectId = 4540, .isEffectAttachRoot = true}},
    {9041, "AttackPlayer_9009", {.effectId = 4541, .isEffectAttachRoot = true}},
    {9042, "AttackPlayer_9011", {.effectId = 4542, .isEffectAttachRoot = true}},
    {9043, "AttackPlayer_9012", {.effectId = 4543, .isEffectAttachRoot = true}},
    {9045, "AttackPlayer_9009", {.effectId = 4560, .isEffectAttachRoot = true}},
    {9046, "AttackPlayer_9010", {.effectId = 4561, .isEffectAttachRoot = true}},
    {9047, "AttackPlayer_9011", {.effectId = 4562, .isEffectAttachRoot = true}},
    {9048, "AttackPlayer_9012", {.effectId = 4563, .isEffectAttachRoot = true}},
    {9100, kBase, {.effectId = 4550, .isEffectAttachRoot = true}},
    {9101, kBase, {.effectId = 4551, .isEffectAttachRoot = true}},
    {9102, kBase, {.effectId = 4552, .isEffectAttachRoot = true}},
    {9103, kBase, {.effectId = 4553, .isEffectAttachRoot = true}},
    {9110, "AttackPlayer_9100", {.effectId = 4557, .isEffectAttachRoot = true}},
    {9111, "AttackPlayer_9101", {.effectId = 4558, .isEffectAttachRoot = true}},
    {9112, kBase, {.effectId = 4559, .isEffectAttachRoot = true}},
    {9113, kBase, {.effectId = 4566, .isEffectAttachRoot = true}},
    {9120, "AttackPlayer_9101", {.effectId = 4568, .isEffectAttachRoot = true}},
    {9121, "AttackPlayer_9112", {.effectId = 4569, .isEffectAttachRoot = true}},
    {9122, "AttackPlayer_9102", {.effectId = 4575, .isEffectAttachRoot = true}},
    {9123, "AttackPlayer_9103", {.effectId = 4576, .isEffectAttachRoot = true}},
    {9130, "AttackPlayer_9100", {.effectId = 4579, .isEffectAttachRoot = true}},
    {9131, "AttackPlayer_9101", {.effectId = 4585, .isEffectAttachRoot = true}},
    {9132, "AttackPlayer_9112", {.effectId = 4586, .isEffectAttachRoot = true}},
    {9133, "AttackPlayer_9102", {.effectId = 4587, .isEffectAttachRoot = true}},
    {9150, kBase, {.effectId = 4570, .isEffectAttachRoot = true}},
    {9151, kBase, {.effectId = 4571, .isEffectAttachRoot = true}},
    {9152, kBase, {.effectId = 4572, .isEffectAttachRoot = true}},
    {9153, kBase, {.effectId = 4573, .isEffectAttachRoot = true}},
    {9155, kBase, {.effectId = 4580, .isEffectAttachRoot = true}},
    {9156, kBase, {.effectId = 4581, .isEffectAttachRoot = true}},
    {9158, kBase, {.effectId = 4583, .isEffectAttachRoot = true}},
    {9159, "AttackPlayer_9150", {.effectId = 4620, .isEffectAttachRoot = true}},
    {9160, "AttackPlayer_9157", {.effectId = 4621, .isEffectAttachRoot = true}},
    {9161, "AttackPlayer_9152", {.effectId = 4623, .isEffectAttachRoot = true}},
    {9170, "AttackPlayer_9150", {.effectId = 4625, .isEffectAttachRoot = true}},
    {9171, "AttackPlayer_9151", {.effectId = 4626, .isEffectAttachRoot = true}},
    {9172, "AttackPlayer_9157", {.effectId = 4627, .isEffectAttachRoot = true}},
    {9173, "AttackPlayer_9153", {.effectId = 4628, .isEffectAttachRoot = true}},
    {91600, "AttackPlayer_91575", {}},
    {900101, kBase, {}},
    {900102, "AttackPlayer_900101", {.effectId = 6021, .resetTime = 2000}},
};

// Skills 9180 to 9423 and 93701.
constexpr MonsterAttackRow kRows9180To9423[] = {
    {9180, "AttackPlayer_9200", {.effectId = 4630, .isEffectAttachRoot = true}},
    {9181, "AttackPlayer_9201", {.effectId = 4631, .isEffectAttachRoot = true}},
    {9182, kBase, {.effectId = 4632, .isEffectAttachRoot = true}},
    {9183, "AttackPlayer_9203", {.effectId = 4633, .isEffectAttachRoot = true}},
    {9190, kBase, {.effectId = 4636, .isEffectAttachRoot = true}},
    {9191, kBase, {.effectId = 4637, .isEffectAttachRoot = true}},
    {9192, kBase, {.effectId = 4638, .isEffectAttachRoot = true}},
    {9193, kBase, {.effectId = 4639, .isEffectAttachRoot = true}},
    {9200, kBase, {.effectId = 4590, .isEffectAttachRoot = true}},
    {9201, kBase, {.effectId = 4591, .isEffectAttachRoot = true}},
    {9202, kBase, {.effectId = 4592, .isEffectAttachRoot = true}},
    {9203, kBase, {.effectId = 4593, .isEffectAttachRoot = true}},
    {9210, "AttackPlayer_9200", {.effectId = 4595, .isEffectAttachRoot = true}},
    {9211, "AttackPlayer_9201", {.effectId = 4596, .isEffectAttachRoot = true}},
    {9212, kBase, {.effectId = 4597, .isEffectAttachRoot = true}},
    {9213, "AttackPlayer_9202", {.effectId = 4598, .isEffectAttachRoot = true}},
    {9220, "AttackPlayer_9200", {.effectId = 4600, .isEffectAttachRoot = true}},
    {9221, "AttackPlayer_9201", {.effectId = 4601, .isEffectAttachRoot = true}},
    {9222, "AttackPlayer_9212", {.effectId = 4602, .isEffectAttachRoot = true}},
    {9223, "AttackPlayer_9202", {.effectId = 4603, .isEffectAttachRoot = true}},
    {9230, kBase, {.effectId = 4605, .isEffectAttachRoot = true}},
    {9231, kBase, {.effectId = 4606, .isEffectAttachRoot = true}},
    {9232, kBase, {.effectId = 4607, .isEffectAttachRoot = true}},
    {9233, kBase, {.effectId = 4608, .isEffectAttachRoot = true}},
    {9240, kBase, {.effectId = 4611, .isEffectAttachRoot = true}},
    {9241, kBase, {.effectId = 4612, .isEffectAttachRoot = true}},
    {9242, kBase, {.effectId = 4613, .isEffectAttachRoot = true}},
    {9243, kBase, {.effectId = 4614, .isEffectAttachRoot = true}},
    {9250, kBase, {.effectId = 4641, .isEffectAttachRoot = true}},
    {9251, kBase, {.effectId = 4642, .isEffectAttachRoot = true}},
    {9252, kBase, {.effectId = 4644, .isEffectAttachRoot = true}},
    {9253, kBase, {.effectId = 4645, .isEffectAttachRoot = true}},
    {9270, kBase, {.effectId = 4650, .isEffectAttachRoot = true}},
    {9272, kBase, {.effectId = 4651, .isEffectAttachRoot = true}},
    {9300, kBase, {.effectId = 4665, .isEffectAttachRoot = true}},
    {9301, kBase, {.effectId = 4666, .isEffectAttachRoot = true}},
    {9302, kBase, {.effectId = 4667, .isEffectAttachRoot = true}},
    {9303, kBase, {.effectId = 4668, .isEffectAttachRoot = true}},
    {9340, kBase, {.effectId = 4670, .isEffectAttachRoot = true}},
    {9341, kBase, {.effectId = 4671, .isEffectAttachRoot = true}},
    {9342, kBase, {.effectId = 4672, .isEffectAttachRoot = true}},
    {9343, kBase, {.effectId = 4673, .isEffectAttachRoot = true}},
    {9350, kBase, {.effectId = 4655, .isEffectAttachRoot = true}},
    {9351, "AttackPlayer_9157", {.effectId = 4656, .isEffectAttachRoot = true}},
    {9352, kBase, {.effectId = 4657, .isEffectAttachRoot = true}},
    {9353, kBase, {.effectId = 4658, .isEffectAttachRoot = true}},
    {9360, kBase, {.effectId = 4660, .isEffectAttachRoot = true}},
    {9361, kBase, {.effectId = 4661, .isEffectAttachRoot = true}},
    {9362, kBase, {.effectId = 4662, .isEffectAttachRoot = true}},
    {9363, kBase, {.effectId = 4663, .isEffectAttachRoot = true}},
    {9370, kBase, {.effectId = 4695, .isEffectAttachRoot = true}},
    {9371, kBase, {.effectId = 4696, .isEffectAttachRoot = true}},
    {9372, kBase, {.effectId = 4697, .isEffectAttachRoot = true}},
    {9373, kBase, {.effectId = 4698, .isEffectAttachRoot = true}},
    {9380, kBase, {.effectId = 4710, .isEffectAttachRoot = true}},
    {9381, kBase, {.effectId = 4711, .isEffectAttachRoot = true}},
    {9382, kBase, {.effectId = 4712, .isEffectAttachRoot = true}},
    {9383, kBase, {.effectId = 4713, .isEffectAttachRoot = true}},
    {9390, kBase, {.effectId = 4715, .isEffectAttachRoot = true}},
    {9391, kBase, {.effectId = 4716, .isEffectAttachRoot = true}},
    {9392, kBase, {.effectId = 4717, .isEffectAttachRoot = true}},
    {9393, kBase, {.effectId = 4718, .isEffectAttachRoot = true}},
    {9400, kBase, {.effectId = 4720, .isEffectAttachRoot = true}},
    {9401, kBase, {.effectId = 4721, .isEffectAttachRoot = true}},
    {9402, kBase, {.effectId = 4722, .isEffectAttachRoot = true}},
    {9403, kBase, {.effectId = 4723, .isEffectAttachRoot = true}},
    {9410, kBase, {.effectId = 4725, .isEffectAttachRoot = true}},
    {9411, kBase, {.effectId = 4726, .isEffectAttachRoot = true}},
    {9412, kBase, {.effectId = 4727, .isEffectAttachRoot = true}},
    {9413, kBase, {.effectId = 4728, .isEffectAttachRoot = true}},
    {9420, kBase, {.effectId = 4730, .isEffectAttachRoot = true}},
    {9421, kBase, {.effectId = 4731, .isEffectAttachRoot = true}},
    {9422, kBase, {.effectId = 4732, .isEffectAttachRoot = true}},
    {9423, kBase, {.effectId = 4733, .isEffectAttachRoot = true}},
};

// Skills 9431 to 9613.
constexpr MonsterAttackRow kRows9431To9613[] = {
    {9431, kBase, {.effectId = 4737, .isEffectAttachRoot = true}},
    {9432, kBase, {.effectId = 4738, .isEffectAttachRoot = true}},
    {9434, kBase, {.effectId = 4739, .isEffectAttachRoot = true}},
    {9435, kBase, {.effectId = 47350, .isEffectAttachRoot = true}},
    {9436, kBase, {.effectId = 47360, .isEffectAttachRoot = true}},
    {9437, kBase, {.effectId = 47370, .isEffectAttachRoot = true}},
    {9440, kBase, {.effectId = 4741, .isEffectAttachRoot = true}},
    {9441, kBase, {.effectId = 4742, .isEffectAttachRoot = true}},
    {9442, kBase, {.effectId = 4743, .isEffectAttachRoot = true}},
    {9443, kBase, {.effectId = 4744, .isEffectAttachRoot = true}},
    {9450, kBase, {.effectId = 4746, .isEffectAttachRoot = true}},
    {9451, kBase, {.effectId = 4747, .isEffectAttachRoot = true}},
    {9452, kBase, {.effectId = 4748, .isEffectAttachRoot = true}},
    {9453, kBase, {.effectId = 4749, .isEffectAttachRoot = true}},
    {9460, kBase, {.effectId = 4750, .isEffectAttachRoot = true}},
    {9461, kBase, {.effectId = 4751, .isEffectAttachRoot = true}},
    {9462, kBase, {.effectId = 4752, .isEffectAttachRoot = true}},
    {9463, kBase, {.effectId = 4753, .isEffectAttachRoot = true}},
    {9470, kBase, {.effectId = 4754, .isEffectAttachRoot = true}},
    {9471, kBase, {.effectId = 4755, .isEffectAttachRoot = true}},
    {9472, kBase, {.effectId = 4756, .isEffectAttachRoot = true}},
    {9473, kBase, {.effectId = 4757, .isEffectAttachRoot = true}},
    {9480, kBase, {.effectId = 4758, .isEffectAttachRoot = true}},
    {9481, kBase, {.effectId = 4759, .isEffectAttachRoot = true}},
    {9482, kBase, {.effectId = 4760, .isEffectAttachRoot = true}},
    {9483, kBase, {.effectId = 4761, .isEffectAttachRoot = true}},
    {9490, kBase, {.effectId = 4762, .isEffectAttachRoot = true}},
    {9491, kBase, {.effectId = 4763, .isEffectAttachRoot = true}},
    {9492, kBase, {.effectId = 4764, .isEffectAttachRoot = true}},
    {9493, kBase, {.effectId = 4765, .isEffectAttachRoot = true}},
    {9500, kBase, {.effectId = 4766, .isEffectAttachRoot = true}},
    {9501, kBase, {.effectId = 4767, .isEffectAttachRoot = true}},
    {9502, kBase, {.effectId = 4768, .isEffectAttachRoot = true}},
    {9503, kBase, {.effectId = 4769, .isEffectAttachRoot = true}},
    {9510, kBase, {.effectId = 4771, .isEffectAttachRoot = true}},
    {9511, kBase, {.effectId = 4772, .isEffectAttachRoot = true}},
    {9512, kBase, {.effectId = 4773, .isEffectAttachRoot = true}},
    {9513, kBase, {.effectId = 4774, .isEffectAttachRoot = true}},
    {9521, kBase, {.effectId = 4791, .isEffectAttachRoot = true}},
    {9522, kBase, {.effectId = 4793, .isEffectAttachRoot = true}},
    {9523, kBase, {.effectId = 4794, .isEffectAttachRoot = true}},
    {9530, kBase, {.effectId = 4775, .isEffectAttachRoot = true}},
    {9531, kBase, {.effectId = 4776, .isEffectAttachRoot = true}},
    {9532, kBase, {.effectId = 4777, .isEffectAttachRoot = true}},
    {9533, kBase, {.effectId = 4778, .isEffectAttachRoot = true}},
    {9540, kBase, {.effectId = 4780, .isEffectAttachRoot = true}},
    {9541, kBase, {.effectId = 4781, .isEffectAttachRoot = true}},
    {9542, kBase, {.effectId = 4782, .isEffectAttachRoot = true}},
    {9543, kBase, {.effectId = 4783, .isEffectAttachRoot = true}},
    {9550, kBase, {.effectId = 4784, .isEffectAttachRoot = true}},
    {9551, kBase, {.effectId = 4785, .isEffectAttachRoot = true}},
    {9552, kBase, {.effectId = 4786, .isEffectAttachRoot = true}},
    {9553, kBase, {.effectId = 4787, .isEffectAttachRoot = true}},
    {9560, kBase, {.effectId = 4795, .isEffectAttachRoot = true}},
    {9561, kBase, {.effectId = 4796, .isEffectAttachRoot = true}},
    {9562, kBase, {.effectId = 4797, .isEffectAttachRoot = true}},
    {9563, kBase, {.effectId = 4798, .isEffectAttachRoot = true}},
    {9570, kBase, {.effectId = 4801, .isEffectAttachRoot = true}},
    {9571, kBase, {.effectId = 4802, .isEffectAttachRoot = true}},
    {9572, kBase, {.effectId = 4803, .isEffectAttachRoot = true}},
    {9573, kBase, {.effectId = 4804, .isEffectAttachRoot = true}},
    {9580, kBase, {.effectId = 4807, .isEffectAttachRoot = true}},
    {9582, kBase, {.effectId = 4810, .isEffectAttachRoot = true}},
    {9583, kBase, {.effectId = 4811, .isEffectAttachRoot = true}},
    {9590, kBase, {.effectId = 4815, .isEffectAttachRoot = true}},
    {9591, kBase, {.effectId = 4816, .isEffectAttachRoot = true}},
    {9592, kBase, {.effectId = 4817, .isEffectAttachRoot = true}},
    {9593, kBase, {.effectId = 4818, .isEffectAttachRoot = true}},
    {9600, kBase, {.effectId = 4819, .isEffectAttachRoot = true}},
    {9601, kBase, {.effectId = 4820, .isEffectAttachRoot = true}},
    {9602, kBase, {.effectId = 4821, .isEffectAttachRoot = true}},
    {9603, kBase, {.effectId = 4822, .isEffectAttachRoot = true}},
    {9610, kBase, {.effectId = 4823, .isEffectAttachRoot = true}},
    {9611, kBase, {.effectId = 4824, .isEffectAttachRoot = true}},
    {9612, kBase, {.effectId = 4825, .isEffectAttachRoot = true}},
    {9613, kBase, {.effectId = 4826, .isEffectAttachRoot = true}},
};

// Skills 9620 to 9803.
constexpr MonsterAttackRow kRows9620To9803[] = {
    {9620, kBase, {.effectId = 4827, .isEffectAttachRoot = true}},
    {9621, kBase, {.effectId = 4828, .isEffectAttachRoot = true}},
    {9622, kBase, {.effectId = 4829, .isEffectAttachRoot = true}},
    {9623, kBase, {.effectId = 4830, .isEffectAttachRoot = true}},
    {9630, kBase, {.effectId = 4831, .isEffectAttachRoot = true}},
    {9631, kBase, {.effectId = 4832, .isEffectAttachRoot = true}},
    {9632, kBase, {.effectId = 4833, .isEffectAttachRoot = true}},
    {9633, kBase, {.effectId = 4834, .isEffectAttachRoot = true}},
    {9640, kBase, {.effectId = 4835, .isEffectAttachRoot = true}},
    {9641, kBase, {.effectId = 4836, .isEffectAttachRoot = true}},
    {9642, kBase, {.effectId = 4837, .isEffectAttachRoot = true}},
    {9643, kBase, {.effectId = 4838, .isEffectAttachRoot = true}},
    {9650, kBase, {.effectId = 4839, .isEffectAttachRoot = true}},
    {9651, kBase, {.effectId = 4840, .isEffectAttachRoot = true}},
    {9652, kBase, {.effectId = 4841, .isEffectAttachRoot = true}},
    {9653, kBase, {.effectId = 4842, .isEffectAttachRoot = true}},
    {9660, kBase, {.effectId = 4843, .isEffectAttachRoot = true}},
    {9661, kBase, {.effectId = 4844, .isEffectAttachRoot = true}},
    {9662, kBase, {.effectId = 4845, .isEffectAttachRoot = true}},
    {9663, kBase, {.effectId = 4846, .isEffectAttachRoot = true}},
    {9670, kBase, {.effectId = 4847, .isEffectAttachRoot = true}},
    {9671, kBase, {.effectId = 4849, .isEffectAttachRoot = true}},
    {9672, kBase, {.effectId = 4850, .isEffectAttachRoot = true}},
    {9673, kBase, {.effectId = 4851, .isEffectAttachRoot = true}},
    {9680, kBase, {.effectId = 4852, .isEffectAttachRoot = true}},
    {9681, kBase, {.effectId = 4853, .isEffectAttachRoot = true}},
    {9682, kBase, {.effectId = 4854, .isEffectAttachRoot = true}},
    {9683, kBase, {.effectId = 4855, .isEffectAttachRoot = true}},
    {9690, kBase, {.effectId = 4856, .isEffectAttachRoot = true}},
    {9691, kBase, {.effectId = 4857, .isEffectAttachRoot = true}},
    {9692, kBase, {.effectId = 4858, .isEffectAttachRoot = true}},
    {9693, kBase, {.effectId = 4859, .isEffectAttachRoot = true}},
    {9700, kBase, {.effectId = 4861, .isEffectAttachRoot = true}},
    {9701, kBase, {.effectId = 4863, .isEffectAttachRoot = true}},
    {9702, kBase, {.effectId = 4864, .isEffectAttachRoot = true}},
    {9703, kBase, {.effectId = 4865, .isEffectAttachRoot = true}},
    {9710, kBase, {.effectId = 4867, .isEffectAttachRoot = true}},
    {9711, kBase, {.effectId = 4868, .isEffectAttachRoot = true}},
    {9712, kBase, {.effectId = 4869, .isEffectAttachRoot = true}},
    {9713, kBase, {.effectId = 4870, .isEffectAttachRoot = true}},
    {9720, kBase, {.effectId = 4871, .isEffectAttachRoot = true}},
    {9721, kBase, {.effectId = 4872, .isEffectAttachRoot = true}},
    {9722, kBase, {.effectId = 4873, .isEffectAttachRoot = true}},
    {9723, kBase, {.effectId = 4874, .isEffectAttachRoot = true}},
    {9730, kBase, {.effectId = 4875, .isEffectAttachRoot = true}},
    {9731, kBase, {.effectId = 4876, .isEffectAttachRoot = true}},
    {9732, kBase, {.effectId = 4877, .isEffectAttachRoot = true}},
    {9733, kBase, {.effectId = 4878, .isEffectAttachRoot = true}},
    {9740, kBase, {.effectId = 4879, .isEffectAttachRoot = true}},
    {9741, kBase, {.effectId = 4880, .isEffectAttachRoot = true}},
    {9742, kBase, {.effectId = 4881, .isEffectAttachRoot = true}},
    {9743, kBase, {.effectId = 4882, .isEffectAttachRoot = true}},
    {9750, kBase, {.effectId = 4883, .isEffectAttachRoot = true}},
    {9751, kBase, {.effectId = 4884, .isEffectAttachRoot = true}},
    {9752, kBase, {.effectId = 4885, .isEffectAttachRoot = true}},
    {9753, kBase, {.effectId = 4886, .isEffectAttachRoot = true}},
    {9760, kBase, {.effectId = 4887, .isEffectAttachRoot = true}},
    {9761, kBase, {.effectId = 4888, .isEffectAttachRoot = true}},
    {9762, kBase, {.effectId = 4889, .isEffectAttachRoot = true}},
    {9763, kBase, {.effectId = 4890, .isEffectAttachRoot = true}},
    {9770, kBase, {.effectId = 4891, .isEffectAttachRoot = true}},
    {9771, kBase, {.effectId = 4892, .isEffectAttachRoot = true}},
    {9772, kBase, {.effectId = 4893, .isEffectAttachRoot = true}},
    {9773, kBase, {.effectId = 4894, .isEffectAttachRoot = true}},
    {9780, kBase, {.effectId = 4895, .isEffectAttachRoot = true}},
    {9781, kBase, {.effectId = 4896, .isEffectAttachRoot = true}},
    {9782, kBase, {.effectId = 4897, .isEffectAttachRoot = true}},
    {9783, kBase, {.effectId = 4898, .isEffectAttachRoot = true}},
    {9790, kBase, {.effectId = 4899, .isEffectAttachRoot = true}},
    {9791, kBase, {.effectId = 4900, .isEffectAttachRoot = true}},
    {9792, kBase, {.effectId = 4901, .isEffectAttachRoot = true}},
    {9793, kBase, {.effectId = 4902, .isEffectAttachRoot = true}},
    {9800, kBase, {.effectId = 4903, .isEffectAttachRoot = true}},
    {9801, kBase, {.effectId = 4904, .isEffectAttachRoot = true}},
    {9802, kBase, {.effectId = 4905, .isEffectAttachRoot = true}},
    {9803, kBase, {.effectId = 4906, .isEffectAttachRoot = true}},
};

// Skills 9810 to 9993.
constexpr MonsterAttackRow kRows9810To9993[] = {
    {9810, kBase, {.effectId = 4907, .isEffectAttachRoot = true}},
    {9811, kBase, {.effectId = 4908, .isEffectAttachRoot = true}},
    {9812, kBase, {.effectId = 4909, .isEffectAttachRoot = true}},
    {9813, kBase, {.effectId = 4910, .isEffectAttachRoot = true}},
    {9820, kBase, {.effectId = 4911, .isEffectAttachRoot = true}},
    {9821, kBase, {.effectId = 4912, .isEffectAttachRoot = true}},
    {9822, kBase, {.effectId = 4913, .isEffectAttachRoot = true}},
    {9823, kBase, {.effectId = 4914, .isEffectAttachRoot = true}},
    {9830, kBase, {.effectId = 4915, .isEffectAttachRoot = true}},
    {9831, kBase, {.effectId = 4916, .isEffectAttachRoot = true}},
    {9832, kBase, {.effectId = 4917, .isEffectAttachRoot = true}},
    {9833, kBase, {.effectId = 4918, .isEffectAttachRoot = true}},
    {9840, kBase, {.effectId = 4919, .isEffectAttachRoot = true}},
    {9841, kBase, {.effectId = 4920, .isEffectAttachRoot = true}},
    {9842, kBase, {.effectId = 4921, .isEffectAttachRoot = true}},
    {9843, kBase, {.effectId = 4922, .isEffectAttachRoot = true}},
    {9850, kBase, {.effectId = 4923, .isEffectAttachRoot = true}},
    {9851, kBase, {.effectId = 4924, .isEffectAttachRoot = true}},
    {9852, kBase, {.effectId = 4925, .isEffectAttachRoot = true}},
    {9853, kBase, {.effectId = 4926, .isEffectAttachRoot = true}},
    {9860, kBase, {.effectId = 4927, .isEffectAttachRoot = true}},
    {9861, kBase, {.effectId = 4928, .isEffectAttachRoot = true}},
    {9862, kBase, {.effectId = 4929, .isEffectAttachRoot = true}},
    {9863, kBase, {.effectId = 4930, .isEffectAttachRoot = true}},
    {9870, kBase, {.effectId = 4932, .isEffectAttachRoot = true}},
    {9871, kBase, {.effectId = 4933, .isEffectAttachRoot = true}},
    {9872, kBase, {.effectId = 4934, .isEffectAttachRoot = true}},
    {9873, kBase, {.effectId = 4935, .isEffectAttachRoot = true}},
    {9880, kBase, {.effectId = 4936, .isEffectAttachRoot = true}},
    {9881, kBase, {.effectId = 4937, .isEffectAttachRoot = true}},
    {9882, kBase, {.effectId = 4938, .isEffectAttachRoot = true}},
    {9883, kBase, {.effectId = 4939, .isEffectAttachRoot = true}},
    {9890, kBase, {.effectId = 4940, .isEffectAttachRoot = true}},
    {9891, kBase, {.effectId = 4941, .isEffectAttachRoot = true}},
    {9892, kBase, {.effectId = 4942, .isEffectAttachRoot = true}},
    {9893, kBase, {.effectId = 4943, .isEffectAttachRoot = true}},
    {9900, kBase, {.effectId = 4944, .isEffectAttachRoot = true}},
    {9902, kBase, {.effectId = 4947, .isEffectAttachRoot = true}},
    {9903, kBase, {.effectId = 4948, .isEffectAttachRoot = true}},
    {9910, kBase, {.effectId = 4949, .isEffectAttachRoot = true}},
    {9911, kBase, {.effectId = 4950, .isEffectAttachRoot = true}},
    {9912, kBase, {.effectId = 4951, .isEffectAttachRoot = true}},
    {9913, kBase, {.effectId = 4952, .isEffectAttachRoot = true}},
    {9920, kBase, {.effectId = 4953, .isEffectAttachRoot = true}},
    {9921, kBase, {.effectId = 4954, .isEffectAttachRoot = true}},
    {9922, kBase, {.effectId = 4955, .isEffectAttachRoot = true}},
    {9923, kBase, {.effectId = 4956, .isEffectAttachRoot = true}},
    {9930, kBase, {.effectId = 4957, .isEffectAttachRoot = true}},
    {9931, kBase, {.effectId = 4958, .isEffectAttachRoot = true}},
    {9932, kBase, {.effectId = 4959, .isEffectAttachRoot = true}},
    {9933, kBase, {.effectId = 4960, .isEffectAttachRoot = true}},
    {9940, kBase, {.effectId = 4961, .isEffectAttachRoot = true}},
    {9941, kBase, {.effectId = 4962, .isEffectAttachRoot = true}},
    {9942, kBase, {.effectId = 4963, .isEffectAttachRoot = true}},
    {9943, kBase, {.effectId = 4964, .isEffectAttachRoot = true}},
    {9950, kBase, {.effectId = 4965, .isEffectAttachRoot = true}},
    {9951, kBase, {.effectId = 4966, .isEffectAttachRoot = true}},
    {9952, kBase, {.effectId = 4967, .isEffectAttachRoot = true}},
    {9953, kBase, {.effectId = 4968, .isEffectAttachRoot = true}},
    {9960, kBase, {.effectId = 4971, .isEffectAttachRoot = true}},
    {9961, kBase, {.effectId = 4972, .isEffectAttachRoot = true}},
    {9962, kBase, {.effectId = 4973, .isEffectAttachRoot = true}},
    {9963, kBase, {.effectId = 4974, .isEffectAttachRoot = true}},
    {9966, kBase, {.effectId = 4975, .isEffectAttachRoot = true}},
    {9967, kBase, {.effectId = 4976, .isEffectAttachRoot = true}},
    {9970, kBase, {.effectId = 4977, .isEffectAttachRoot = true}},
    {9971, kBase, {.effectId = 4978, .isEffectAttachRoot = true}},
    {9972, kBase, {.effectId = 4979, .isEffectAttachRoot = true}},
    {9973, kBase, {.effectId = 4980, .isEffectAttachRoot = true}},
    {9980, kBase, {.effectId = 4981, .isEffectAttachRoot = true}},
    {9981, kBase, {.effectId = 4982, .isEffectAttachRoot = true}},
    {9982, kBase, {.effectId = 4983, .isEffectAttachRoot = true}},
    {9983, kBase, {.effectId = 4984, .isEffectAttachRoot = true}},
    {9990, kBase, {.effectId = 4985, .isEffectAttachRoot = true}},
    {9991, kBase, {.effectId = 4986, .isEffectAttachRoot = true}},
    {9992, kBase, {.effectId = 4987, .isEffectAttachRoot = true}},
    {9993, kBase, {.effectId = 4988, .isEffectAttachRoot = true}},
};

// The members with steps of their own.
constexpr int64_t kClassSkills[] = {7111, 7112, 71120, 9002, 9003, 9010, 9157, 91575, 93701, 9520, 9581};

// The list addRows walks. The spans only view the arrays above and copy nothing. A new table has
// to be named here, or its rows are neither registered nor bound to a skill.
constexpr std::span<const MonsterAttackRow> kTables[] = {kRows7100To9173, kRows9180To9423, kRows9431To9613,
                                                         kRows9620To9803, kRows9810To9993};

// Makes one pass over the tables and handles just one kind of row: with false those on kBase, with
// true those on another member. Both passes are needed to cover a table, and the false pass has to
// run first, so that the bases named in the second are registered by then.
void addRows(FightPlayerClassRegistry& players, PlayerDefine& define, bool onFamilyBase) {
    for (std::span<const MonsterAttackRow> table : kTables) {
        for (const MonsterAttackRow& row : table) {
            // Skips the rows of the other pass; the comparison is by text. For 9180, based on
            // AttackPlayer_9200, the left side is true: the first pass skips it and the second
            // adds it. For 9200, on kBase, it is false: the first pass adds it and the second
            // skips it.
            if ((row.base != kBase) != onFamilyBase) {
                continue;
            }
            // Built once and used for both the class name and the skill row, so the two cannot
            // drift apart.
            const std::string id = std::to_string(row.skillId);
            // The name formed here is what later rows give as their base, such as
            // AttackPlayer_9008 for the row of 9020. A changed prefix would therefore break the
            // base names written out in the tables.
            players.add(std::string(FightPlayerClassRegistry::AttackPrefix) + id, row.base, row.settings);
            // Writes only the attack side. Skills such as 8001, 9001 and 900101 also have a hit
            // member, whose side is filled separately by the loops in registerMonsterPlayers.
            define.Players[row.skillId].attack = id;
        }
    }
}

// Every skill of the field monsters' hit members: the shots, the slowing field, the charge hit,
// the freeze shatter and the delayed settlement.
constexpr int64_t kHitSkills[] = {
    8500,  85000, 8501,  85010, 8502,  85020, 8503,  85030, 8504,  8505,  8506,  8507,  8512,  8513,
    85130, 8514,  85140, 8515,  85150, 8516,  85160, 8522,  8523,  8524,  8525,  8526,  8517,  8518,
    8519,  8520,  8521,  8508,  8509,  8510,  8511,  8527,  8529,  8531,  8533,  8559,  8561,  8563,
    8565,  8560,  8562,  8564,  8566,  89350, 89210, 89310, 89330, 89360, 89300, 89320, 89340, 89460,
    89370, 89380, 89450, 71100, 71120, 8001,  8980,
};

// The bosses' hit members: the timed hits, the meteors, the per-target hits, the charge push,
// the split texts, the hit at the caster, the balls, spears, bombs and the beam, then the
// members that only set constructor values.
constexpr int64_t kBossHitSkills[] = {
    9001,  930002, 9024,  9002,  9003,  900001, 930001, 90200, 91575, 93510, 91571, 95630, 90210, 90220,
    90230, 90310,  90400, 90410, 90450, 90460,  91000,  91101, 91201, 91210, 91301, 91500, 91551, 91590,
    91602, 91610,  91701, 91801, 91900, 92000,  92100,  92202, 92301, 92320, 92401, 92500, 92510, 92700,
    93400, 93410,  93900, 94000, 94100, 94200,  94321,  94400, 95001, 95200, 95210, 95300, 95501, 95600,
    95701, 95730,  95810, 95830, 96700, 96910,  97000,  97010, 900101, 9016, 9017, 9866, 9901,
};

// A member that only sets its hit effect, where it sits and whether it follows the target.
struct BossHitRow {
    // Becomes the suffix of the HitPlayer_ name. The loop that reads these rows does not touch the
    // skill rows, so the id must be listed in kBossHitSkills too.
    int64_t skillId;
    // One of the two names below. Whatever it names has to be registered before the loop over
    // kBossHitRows runs.
    std::string_view base;
    // Effects may be shared: 91201 and 91210 both use 4578, and 91590, 91602 and 91610 all use
    // 4624.
    int64_t hitEffectId;
    // Handed on as isEffectAttachRoot. It stands before the chest flag here but after it in
    // HitSettings, so the two are easily swapped when a row is edited.
    bool attachToNode;
    // Handed on as isHitBosom. The two flags are independent: 94321 has true, false and so
    // attaches without the chest, while 95200 has false, true and uses the chest without
    // attaching.
    bool chest;
};

// The plain hit base, used by the rows below and by HitPlayer_92401. Like its attack counterpart
// it is not added here, so the registry must know it beforehand.
constexpr std::string_view kHitBase = "BaseHitPlayer";
// A class with its own steps, added by type just before the row loop. Rows 95730 and 95830 take
// its behaviour and change the effect and the flags.
constexpr std::string_view kAtCaster = "HitPlayer_95630";

// Each row sets all the fields it can, so nothing about effect, chest or attachment is left to the
// base. The table order is free as far as bases go, because no row names another row.
constexpr BossHitRow kBossHitRows[] = {
    {90210, kHitBase, 4522, true, true},   {90220, kHitBase, 4523, true, true},   {90230, kHitBase, 4524, true, true},
    {90310, kHitBase, 4535, true, true},   {90400, kHitBase, 4545, true, true},   {90410, kHitBase, 4546, true, true},
    {90450, kHitBase, 4564, true, true},   {90460, kHitBase, 4565, true, true},   {91000, kHitBase, 4555, true, true},
    {91101, kHitBase, 4567, true, true},   {91201, kHitBase, 4578, true, true},   {91210, kHitBase, 4578, true, true},
    {91301, kHitBase, 4588, true, true},   {91500, kHitBase, 4574, true, true},   {91551, kHitBase, 4584, true, true},
    {91590, kHitBase, 4624, true, true},   {91602, kHitBase, 4624, true, true},   {91610, kHitBase, 4624, true, true},
    {91701, kHitBase, 4629, true, true},   {91801, kHitBase, 4634, true, true},   {91900, kHitBase, 4640, true, true},
    {92000, kHitBase, 4594, true, true},   {92100, kHitBase, 4599, true, true},   {92202, kHitBase, 4604, true, true},
    {92301, kHitBase, 4609, true, true},   {92320, kHitBase, 4610, true, true},   {92500, kHitBase, 4646, true, true},
    {92510, kHitBase, 4643, false, false}, {92700, kHitBase, 4652, true, true},   {93400, kHitBase, 4674, true, true},
    {93410, kHitBase, 4675, true, true},   {93900, kHitBase, 4719, true, true},   {94000, kHitBase, 4724, true, true},
    {94100, kHitBase, 4729, true, true},   {94200, kHitBase, 4734, true, true},   {94321, kHitBase, 4740, true, false},
    {94400, kHitBase, 4745, true, true},   {95001, kHitBase, 4770, true, true},   {95200, kHitBase, 4790, false, true},
    {95210, kHitBase, 4792, false, false}, {95300, kHitBase, 4779, true, true},   {95501, kHitBase, 4788, true, true},
    {95600, kHitBase, 4800, true, true},   {95701, kHitBase, 4806, true, true},   {95730, kAtCaster, 4805, false, false},
    {95810, kHitBase, 4809, false, false}, {95830, kAtCaster, 4812, false, false}, {96700, kHitBase, 4848, false, false},
    {96910, kHitBase, 4860, false, false}, {97000, kHitBase, 4862, false, false}, {97010, kHitBase, 4866, false, false},
};

// Adds the hit members in order of dependence, not of skill id: first the classes, then the lines
// built on them, then the bosses. Lines based on a line have to follow it, as 8517 follows 8523.
// The skill rows are not written here but from kHitSkills and kBossHitSkills afterwards.
void addHitLines(FightPlayerClassRegistry& players) {
    using S = MonsterShotSettings;
    // Root of the straight shots below: their chains of bases all end here, so a change to this
    // class's constructor values reaches each line that does not override them.
    players.add<HitPlayer_8500>();
    // Base of the charged shots 8509, 8510 and 8511.
    players.add<HitPlayer_8508>();
    // Base of the thrown shots 8529, 8531 and 8533.
    players.add<HitPlayer_8527>();
    // Base of the flat shots, directly for the odd ids 8561 to 8565 and through 8560 for the even
    // ones.
    players.add<HitPlayer_8559>();
    // Base of the lobbed shots, some of them through 89360 or 89460, which carry a different
    // delay.
    players.add<HitPlayer_89350>();
    // No line below builds on this class, but two skills use it: its own 71100 and 71130, whose
    // row is pointed at it at the end of registerMonsterPlayers.
    players.add<HitPlayer_71100>();
    players.add<HitPlayer_8001>();
    players.add<HitPlayer_8980>();

    // Each line after the one it names as base.
    // ---- the straight shots
    players.add("HitPlayer_85000", "HitPlayer_8500", S{.delay = 1000});
    // Replaces both effects and keeps the delay of 8500. Its partner 85010 uses the same pair,
    // 4403 and 4402, on base 85000, so the two differ only in delay.
    players.add("HitPlayer_8501", "HitPlayer_8500", S{.hitEffectId = 4403, .flyEffectId = 4402});
    // Takes its delay of 1000 from 85000, which is why that line has to come before this one. The
    // lines for 85020 and 85030 follow the same pattern.
    players.add("HitPlayer_85010", "HitPlayer_85000", S{.hitEffectId = 4403, .flyEffectId = 4402});
    players.add("HitPlayer_8502", "HitPlayer_8500", S{.hitEffectId = 4405, .flyEffectId = 4404});
    players.add("HitPlayer_85020", "HitPlayer_85000", S{.hitEffectId = 4405, .flyEffectId = 4404});
    players.add("HitPlayer_8503", "HitPlayer_8500", S{.hitEffectId = 4407, .flyEffectId = 4406});
    players.add("HitPlayer_85030", "HitPlayer_85000", S{.hitEffectId = 4407, .flyEffectId = 4406});
    // Sets a delay of 300 that 8505, 8506 and 8507 inherit by naming this line as base. Changing
    // it here moves all four.
    players.add("HitPlayer_8504", "HitPlayer_8500", S{.hitEffectId = 4862, .delay = 300, .flyEffectId = 4408});
    // Changes only the effects: the delay of 300 comes from 8504, and the rest from 8500 behind
    // it.
    players.add("HitPlayer_8505", "HitPlayer_8504", S{.hitEffectId = 4535, .flyEffectId = 4409});
    players.add("HitPlayer_8506", "HitPlayer_8504", S{.hitEffectId = 4806, .flyEffectId = 4410});
    players.add("HitPlayer_8507", "HitPlayer_8504", S{.hitEffectId = 4521, .flyEffectId = 4411});
    // Leaves from the right-hand weapon, slower.
    players.add("HitPlayer_8512", "HitPlayer_8500",
                S{.hitEffectId = 4729, .delay = 780, .flyEffectId = 4420, .flySpeed = 800, .fireNode = FireNode::RightHang});
    // Head of a second family with a delay of 950. 8514, 8515 and 8516 build on it directly, and
    // 85130 starts the slower branch.
    players.add("HitPlayer_8513", "HitPlayer_8500", S{.hitEffectId = 4588, .delay = 950, .flyEffectId = 4412});
    // Changes nothing but the delay, from 950 to 1000, so it still shows effects 4588 and 4412 of
    // 8513. It is in turn the base of 85140, 85150 and 85160.
    players.add("HitPlayer_85130", "HitPlayer_8513", S{.delay = 1000});
    // Paired with 85140 below: both use effects 4415 and 4414, but this one waits 950 through 8513
    // and the other 1000 through 85130.
    players.add("HitPlayer_8514", "HitPlayer_8513", S{.hitEffectId = 4415, .flyEffectId = 4414});
    // Has to repeat the two effect ids of 8514, because its base is 85130, which still carries
    // those of 8513.
    players.add("HitPlayer_85140", "HitPlayer_85130", S{.hitEffectId = 4415, .flyEffectId = 4414});
    players.add("HitPlayer_8515", "HitPlayer_8513", S{.hitEffectId = 4599, .flyEffectId = 4416});
    players.add("HitPlayer_85150", "HitPlayer_85130", S{.hitEffectId = 4599, .flyEffectId = 4416});
    players.add("HitPlayer_8516", "HitPlayer_8513", S{.hitEffectId = 4419, .flyEffectId = 4418});
    players.add("HitPlayer_85160", "HitPlayer_85130", S{.hitEffectId = 4419, .flyEffectId = 4418});
    // Stands alone: it sets its own delay of 700 on 8500, and no other line takes it as base.
    players.add("HitPlayer_8522", "HitPlayer_8500", S{.hitEffectId = 2083, .delay = 700, .flyEffectId = 4448});
    // Sets effects and a delay of 1000, which 8524, 8525 and 8526 keep. 8517 and 8518 also build
    // on it but replace the delay, so a change to 1000 here does not reach them.
    players.add("HitPlayer_8523", "HitPlayer_8500", S{.hitEffectId = 4450, .delay = 1000, .flyEffectId = 4449});
    players.add("HitPlayer_8524", "HitPlayer_8523", S{.hitEffectId = 4452, .flyEffectId = 4451});
    players.add("HitPlayer_8525", "HitPlayer_8523", S{.hitEffectId = 4454, .flyEffectId = 4453});
    players.add("HitPlayer_8526", "HitPlayer_8523", S{.hitEffectId = 4456, .flyEffectId = 4455});
    // Listed after 8523 despite its lower id, because that line is its base. It overrides the
    // delay of 1000 with 750.
    players.add("HitPlayer_8517", "HitPlayer_8523", S{.hitEffectId = 4770, .delay = 750, .flyEffectId = 4438});
    // Opens a third level: 8500, then 8523, then this line, then 8519, 8520 and 8521. Those three
    // take the delay of 750 from here and not the 1000 of 8523.
    players.add("HitPlayer_8518", "HitPlayer_8523", S{.hitEffectId = 1202, .delay = 750, .flyEffectId = 4440});
    // Resolves to a delay of 750 from 8518 with its own effects 4443 and 4442.
    players.add("HitPlayer_8519", "HitPlayer_8518", S{.hitEffectId = 4443, .flyEffectId = 4442});
    players.add("HitPlayer_8520", "HitPlayer_8518", S{.hitEffectId = 4419, .flyEffectId = 4445});
    // Names hit effect 1202 again although 8518 already has it, so only the projectile differs
    // from its base. It would keep 1202 if the effect of 8518 were changed.
    players.add("HitPlayer_8521", "HitPlayer_8518", S{.hitEffectId = 1202, .flyEffectId = 4447});
    // ---- the charged shots
    players.add("HitPlayer_8509", "HitPlayer_8508", S{.hitEffectId = 4427, .flyEffectId = 4426, .attackEffectId = 4425});
    // A charged shot has a third effect beside hit and projectile, the attack effect, and each of
    // these lines replaces all three together. Leaving one out would show that of 8508.
    players.add("HitPlayer_8510", "HitPlayer_8508", S{.hitEffectId = 4430, .flyEffectId = 4429, .attackEffectId = 4428});
    players.add("HitPlayer_8511", "HitPlayer_8508", S{.hitEffectId = 4433, .flyEffectId = 4432, .attackEffectId = 4431});
    // ---- the thrown shots
    players.add("HitPlayer_8529", "HitPlayer_8527", S{.hitEffectId = 4465, .flyEffectId = 4464});
    // Only the two effects change; how the throw runs and how long it waits stay with 8527.
    players.add("HitPlayer_8531", "HitPlayer_8527", S{.hitEffectId = 4467, .flyEffectId = 4466});
    players.add("HitPlayer_8533", "HitPlayer_8527", S{.hitEffectId = 4469, .flyEffectId = 4468});
    // ---- the flat shots: the members show no hit effect
    const S quiet{.isNeedPlayHitEffect = false, .isHitBosom = false, .isEffectAttachRoot = false};
    // Builds the settings of a flat shot from the shared quiet ones and two effect ids. The
    // arguments are both integers in the order hit, projectile, so a swap would compile unnoticed.
    auto quietWith = [&](int64_t hitEffectId, int64_t flyEffectId) {
        // Works on a copy, so one call's ids do not reach the next. The delay is left absent,
        // which lets the result serve for both 8559 and 8560 as base.
        S s = quiet;
        // The id is stored although quiet turns the hit effect off; it would matter again only if
        // that flag were set.
        s.hitEffectId = hitEffectId;
        s.flyEffectId = flyEffectId;
        return s;
    };
    // Gives hit effect 4489 and projectile 4488 with the delay of 8559. 8562 below passes the same
    // two ids on the base 8560.
    players.add("HitPlayer_8561", "HitPlayer_8559", quietWith(4489, 4488));
    players.add("HitPlayer_8563", "HitPlayer_8559", quietWith(1246, 4490));
    players.add("HitPlayer_8565", "HitPlayer_8559", quietWith(4492, 4491));
    // Changes only the delay, to 570, and does not use the quiet settings, so the effect flags are
    // those of 8559. It must stand before 8562, 8564 and 8566, which take their delay from it.
    players.add("HitPlayer_8560", "HitPlayer_8559", S{.delay = 570});
    // Same ids as 8561, but with the delay of 570 from 8560. The next two lines mirror 8563 and
    // 8565 in the same way.
    players.add("HitPlayer_8562", "HitPlayer_8560", quietWith(4489, 4488));
    players.add("HitPlayer_8564", "HitPlayer_8560", quietWith(1246, 4490));
    players.add("HitPlayer_8566", "HitPlayer_8560", quietWith(4492, 4491));
    // ---- the lobbed shots
    players.add("HitPlayer_89210", "HitPlayer_89350", S{.hitEffectId = 4477, .flyEffectId = 4476});
    // Keeps the delay of 89350. Its effects 4475 and 4474 return in 89320, which has the longer
    // chain through 89360.
    players.add("HitPlayer_89310", "HitPlayer_89350", S{.hitEffectId = 4475, .flyEffectId = 4474});
    players.add("HitPlayer_89330", "HitPlayer_89350", S{.hitEffectId = 4473, .flyEffectId = 4472});
    // Delay variant of 89350 with its effects untouched. It carries 870 over to 89300, 89320 and
    // 89340.
    players.add("HitPlayer_89360", "HitPlayer_89350", S{.delay = 870});
    // Uses the effects of 89210, 4477 and 4476, with the delay of 870 from 89360. The lower id
    // does not allow it to move above its base.
    players.add("HitPlayer_89300", "HitPlayer_89360", S{.hitEffectId = 4477, .flyEffectId = 4476});
    players.add("HitPlayer_89320", "HitPlayer_89360", S{.hitEffectId = 4475, .flyEffectId = 4474});
    players.add("HitPlayer_89340", "HitPlayer_89360", S{.hitEffectId = 4473, .flyEffectId = 4472});
    // Starts a group with its own delay of 700, built on 89350 and not on 89360, so the 870 plays
    // no part in it.
    players.add("HitPlayer_89460", "HitPlayer_89350", S{.hitEffectId = 4479, .delay = 700, .flyEffectId = 4478});
    // Inherits 700 from 89460 and replaces both effects, as do the two lines after it.
    players.add("HitPlayer_89370", "HitPlayer_89460", S{.hitEffectId = 4485, .flyEffectId = 4484});
    players.add("HitPlayer_89380", "HitPlayer_89460", S{.hitEffectId = 4483, .flyEffectId = 4482});
    players.add("HitPlayer_89450", "HitPlayer_89460", S{.hitEffectId = 4481, .flyEffectId = 4480});
    // ---- the charge hit: the hit at once
    players.add("HitPlayer_71120", "BaseHitPlayer", HitSettings{.isNeedPlayHitEffect = true, .hitEffectId = 15503});

    // ---- the bosses
    players.add<HitPlayer_9001>();
    // The boss classes added by type may stand in any order among themselves as far as this
    // function's lines go; of them, only HitPlayer_95630 and HitPlayer_9017 are named as a base
    // further down.
    players.add<HitPlayer_930002>();
    players.add<HitPlayer_9024>();
    players.add<HitPlayer_9002>();
    players.add<HitPlayer_9003>();
    players.add<HitPlayer_900001>();
    players.add<HitPlayer_930001>();
    players.add<HitPlayer_90200>();
    players.add<HitPlayer_91575>();
    players.add<HitPlayer_93510>();
    players.add<HitPlayer_91571>();
    // Must stay above the loop, whose rows 95730 and 95830 name this class through kAtCaster.
    players.add<HitPlayer_95630>();
    // Adds the members that differ only in values. Their ids are bound to skills later from
    // kBossHitSkills, so a row added to the table alone would be registered without its skill
    // pointing to it.
    for (const BossHitRow& row : kBossHitRows) {
        // Switches the hit effect on for each row, whatever the base has. Row 95200 thus becomes
        // HitPlayer_95200 with effect 4790, on the chest and not attached to the root. The
        // designators keep the declaration order of HitSettings, which C++ requires, and so
        // reverse the two flags of the row.
        players.add("HitPlayer_" + std::to_string(row.skillId), row.base,
                    HitSettings{.isNeedPlayHitEffect = true,
                                .hitEffectId = row.hitEffectId,
                                .isHitBosom = row.chest,
                                .isEffectAttachRoot = row.attachToNode});
    }
    // Runs as the base, with no hit effect.
    players.add("HitPlayer_92401", kHitBase, HitSettings{});
    players.add<HitPlayer_900101>();
    players.add<HitPlayer_9016>();
    // Also the base of HitPlayer_9866 below, which changes its effects and its fire node, so it
    // has to come first.
    players.add<HitPlayer_9017>();
    // The bomb from the fire node.
    players.add("HitPlayer_9866", "HitPlayer_9017",
                S{.hitEffectId = 4970, .flyEffectId = 4969, .fireNode = FireNode::RightFire});
    players.add<HitPlayer_9901>();
}

} // namespace

// Fills the registry and the skill rows in dependence order: attack classes, their rows, the
// tables in two passes, then the hits. It writes rows one side at a time, where the gunner's and
// mage's functions assign whole rows. That lets a skill such as 71120 get its attack from
// kClassSkills and its hit from kHitSkills without one erasing the other.
void registerMonsterPlayers(FightPlayerClassRegistry& players, PlayerDefine& define) {
    players.add<AttackPlayer_7111>();
    players.add<AttackPlayer_7112>();
    players.add<AttackPlayer_71120>();
    players.add<AttackPlayer_9002>();
    players.add<AttackPlayer_9003>();
    // Has to be registered before the second addRows pass, where 9022, 9033 and 9046 name it as
    // base. The same holds for 9157, base of 9160, 9172 and 9351, and for 91575, base of 91600.
    players.add<AttackPlayer_9010>();
    players.add<AttackPlayer_9157>();
    players.add<AttackPlayer_91575>();
    players.add<AttackPlayer_93701>();
    players.add<AttackPlayer_9520>();
    players.add<AttackPlayer_9581>();
    // Covers the classes added above, which are not in the tables and so get no row from addRows.
    // A new class needs its line above and its id in kClassSkills.
    for (int64_t id : kClassSkills) {
        // The stored text is the class suffix, so 9002 leads to AttackPlayer_9002.
        define.Players[id].attack = std::to_string(id);
    }
    // Two more skills of the strike, told apart by their id.
    define.Players[7114].attack = "7111";
    // A row may name another skill's class: 7115 has no player of its own and uses
    // AttackPlayer_7111. No AttackPlayer_7115 is registered, so writing its own id here would name
    // nothing.
    define.Players[7115].attack = "7111";
    // A base is resolved when a line is added, and some members come before their family
    // base in skill order (9180 before 9200): the members on the base class first.
    addRows(players, define, false);
    // Adds the rows left out by the first pass. By now both kinds of base exist: table rows such
    // as 9200 from the first pass and classes such as 9010 from the lines at the top.
    addRows(players, define, true);

    // ---- the hits: only the hit side of a row, so that the attack lines' stays.
    addHitLines(players);
    // Binds the field monsters' hit members by their own ids. The list has to match the lines in
    // addHitLines: an id listed without such a line would name a class not registered here.
    for (int64_t id : kHitSkills) {
        // Leaves the attack side alone: 8001 keeps the "8001" that addRows stored and gains "8001"
        // as its hit, leading to AttackPlayer_8001 and HitPlayer_8001.
        define.Players[id].hit = std::to_string(id);
    }
    // Same step for the bosses. The list takes in the classes, the ids of kBossHitRows and the
    // separately added 92401 and 9866, so each of those sources has to be kept in step with it.
    for (int64_t id : kBossHitSkills) {
        // Skills with a cast and a hit of the same number, such as 9001, 9002 and 91575, have both
        // sides filled after this loop, while 9010 has only its attack set here.
        define.Players[id].hit = std::to_string(id);
    }
    // The stronger field shares the slowing field's player.
    define.Players[71130].hit = "71100";
}
