#!/usr/bin/env python3
"""Writes the synthesis recipes, the equipment drop mapping and the armour and shield growth
tables under res/config.

What the design gives of them (see res/config/README.md and each file's first comment) stands
as given; the rows between are ours, made by the design's own rules, until the design's tables
come. Run once; the files are committed.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "config")

CN_DIGITS = "零一二三四五六"
ALL_POS = "{ 2, 3, 4, 5, 6, 7, 8 }"


def band_id(pos, career, color, band, suffix):
    return int("3%02d%d%d%02d%02d" % (pos, career, color, band, suffix))


def star_id(color, star, tier, career, pos):
    return int("3%d%d%02d%02d%02d" % (color, star, tier, career, pos))


def att_list(pairs):
    return "{ " + ", ".join("{ type = %d, val = %d }" % p for p in pairs) + " }" if pairs else "{}"


def text_list(items):
    return "{ " + ", ".join('"%s"' % s for s in items) + " }"


def int_list(items):
    return "{ " + ", ".join(str(v) for v in items) + " }" if items else "{}"


def write(name, rows, notes, keyed=True):
    with open(os.path.join(OUT, name + ".tbl"), "w", encoding="utf-8") as f:
        for line in notes:
            f.write("-- %s\n" % line)
        f.write("local %s = {\n" % name)
        for key, body in rows:
            if keyed:
                f.write("    [%d] = { %s },\n" % (key, body))
            else:
                f.write("    { %s },\n" % body)
        f.write("}\nreturn %s\n" % name)


def consume(pairs):
    return "{ " + ", ".join("{ tid = %d, number = %d }" % p for p in pairs) + " }"


def equip_consume(pairs):
    return "{ " + ", ".join("{ consume = %d, num = %d }" % p for p in pairs) + " }"


def add_list(entries):
    return "{ " + ", ".join("{ pos = %s, default_color = %d, zhuansheng = %d, star = %d, num = %d }"
                            % (ALL_POS, c, z, s, n) for c, z, s, n in entries) + " }"


# ---------------------------------------------------------------- synthesis

def guards():
    rows = []
    levels = [1, 80, 160, 240, 300, 350, 380]
    for g in range(1, 8):
        band, suffix = 2 * g, 10 * g
        name = "%s转守护" % CN_DIGITS[g - 1]
        p4, p2, p5 = band_id(1, 0, 4, band, suffix), band_id(1, 0, 2, band, suffix), band_id(1, 0, 5, band, suffix)
        rows.append((p4, 'equip = %d, num = 1, consume = %s, open_lv = %d, type = %d, name = "%s"'
                     % (p2, consume([(1033101 + 2 * (g - 1), 1)]), levels[g - 1], g, name)))
        rows.append((p5, 'equip = %d, num = 1, consume = %s, open_lv = %d, type = %d, name = "%s"'
                     % (p4, consume([(1033102 + 2 * (g - 1), 1), (1033100, 1)]), levels[g - 1], g, name)))
    write("compose_guard_cfg", rows,
          ["compose_guard_cfg.xlsx: the guard recipes by the product guard, two per rebirth tier; every row the design's."])


def jewelry():
    rows = []
    for pos in (9, 10, 11):
        for tier in range(7):
            band = 2 * tier + 2
            c2, c4, c5, c6 = (band_id(pos, 0, c, band, s) for c, s in ((2, 10), (4, 20), (5, 30), (6, 41)))
            rows.append((c5, "consume = %s, zhuansheng = %d" % (consume([(c2, 1), (c4, 1)]), tier)))
            rows.append((c6, "consume = %s, zhuansheng = %d" % (consume([(c5, 1), (800001 + tier, 1)]), tier)))
    write("compose_jewelry_cfg", rows,
          ["compose_jewelry_cfg.xlsx: the jewelry recipes by the product, two per position 09 to 11 and rebirth",
           "tier 0 to 6, by the design's rule."])


def up_quality_star(tier):
    return {1: 5, 2: 5, 3: 6, 4: 6, 5: 7, 6: 8}[tier]


def up_quality_index():
    rows = []
    for tier in range(1, 7):
        for career in (1, 2, 3):
            for pos in range(2, 9):
                rows.append((star_id(6, up_quality_star(tier), tier, career, pos), "limit_star = 4"))
    write("compose_equip_up_quality_index_cfg", rows,
          ["compose_equip_up_quality_index_cfg.xlsx: the up-quality catalogue, one row per rebirth tier 1 to 6,",
           "career and position, by the design's rule."])


def up_quality_material(tier, pos):
    if tier == 6 and pos == 8:
        return 1035013
    return 1035000 + 2 * (tier - 1) + (1 if pos <= 3 else 2)


def up_quality():
    rows = []
    design = {364010102, 368060308}
    products = [star_id(6, star, 1, 1, pos) for star in (4, 5) for pos in range(2, 9)] + [368060308]
    for p in products:
        star, tier, career, pos = (p // 1000000) % 10, (p // 10000) % 100, (p // 100) % 100, p % 100
        raised = band_id(pos, career, 5, 2 * tier + 2, 31) if star == 4 else p - 10000000
        rows.append((p, "consume = %s, add = %s"
                     % (equip_consume([(raised, 1), (up_quality_material(tier, pos), 1)]), add_list([(4, tier, 0, 2)]))))
    write("compose_equip_up_quality_cfg", rows,
          ["compose_equip_up_quality_cfg.xlsx: the quality raises by the product. 364010102 and 368060308 are the",
           "design's; the other rows are ours, by the design's rule (material items of tiers 2 to 5 ours)."])


def up_star():
    rows = [
        (302150211, "consume = %s, add = %s" % (equip_consume([(302150131, 1)]), add_list([(5, 0, 1, 1), (4, 0, 0, 4)]))),
        # ours: the next step of the same chain
        (302150221, "consume = %s, add = %s" % (equip_consume([(302150211, 1)]), add_list([(5, 0, 1, 2), (4, 0, 0, 4)]))),
    ]
    for star in (5, 6, 7):
        p = star_id(6, star, 6, 3, 8)
        rows.append((p, "consume = %s, add = %s" % (equip_consume([(p - 1000000, 1), (1034001, star - 4)]),
                                                     add_list([(5, 6, 1, star - 4), (4, 6, 0, 10)]))))
    rows.append((368060308, "consume = %s, add = %s" % (equip_consume([(367060308, 1), (1034001, 3)]),
                                                         add_list([(5, 6, 2, 3), (5, 6, 1, 7), (4, 6, 0, 10)]))))
    write("compose_equip_cfg", rows,
          ["compose_equip_cfg.xlsx: the up-star steps by the product. 302150211 and 368060308 are the design's;",
           "302150221 and 365060308 to 367060308 are ours, by the design's chains."])


def drops():
    rows = []
    for tier in range(7):
        base = 250000 + tier * 1000
        for pos in range(2, 9):
            for career in (1, 2, 3):
                rows.append((0, "id = %d, item = %d" % (base * 10 + pos * 100 + career,
                                                         band_id(pos, career, 2, 2 * tier + 1, 0))))
    for pos in range(2, 9):
        for career in (1, 2, 3):
            rows.append((0, "id = %d, item = %d" % (276000 * 10 + 4 * 1000 + pos * 100 + career,
                                                     band_id(pos, career, 5, 14, 31))))
    write("drop_mapping", rows,
          ["drop_mapping.xlsx: equipment drop id (family base x 10 + star x 1000 + position x 100 + career) to",
           "the piece handed out; a list, not keyed. 2500201, 2510201, 2500202 and 2764803 are the design's;",
           "the other rows are ours, by the design's rule (families 250000 to 256000 at star 0, 276000 at star 4)."],
          keyed=False)


# ---------------------------------------------------------------- armour

ARMOUR_NAMES = ["信仰之盔", "永恒之铠", "荣耀之证", "誓约之凭", "雷霆之怒", "天火之罚", "时光之胫", "岁月之足"]
ARMOUR_POINTS = ["Bip001 Head", "Bip001 Spine1", "Bip001 L Clavicle", "Bip001 R Clavicle", "Bip001 L Forearm",
                 "Bip001 R Forearm", "Bip001 L Calf", "Bip001 R Calf"]
ARMOUR_COLORS = [4, 4, 5, 5, 5, 6, 6, 6]
ARMOUR_SKILL_ID = [13103, 13104, 13101, 13102, 13105, 13106, 13107, 13108]
STAR_FACTOR = [1.0, 2.5, 4.0, 5.5, 7.0]


def armour_models(i, star=None):
    m = 9300 + i
    if star is not None and star >= 3 and i == 1:
        star = 3  # piece 101 keeps its star-3 look at star 5
    tail = "" if star is None else "_%d" % min(star, 4)
    return (text_list(["character/m_%d%s/m_%d%s" % (m, tail, m, tail), "character/f_%d%s/f_%d%s" % (m, tail, m, tail)]),
            text_list(["character/h_m_%d%s/h_m_%d%s" % (m, tail, m, tail),
                       "character/h_f_%d%s/h_f_%d%s" % (m, tail, m, tail)]))


def armour():
    base, skins, stars = [], [], []
    for i in range(1, 9):
        tid = 100 + i
        res, view = armour_models(i)
        base.append((tid, 'name = "%s", parts = %d, star_max = 5, color = %d, lv_max = 100, star_item = %d, '
                          'active_item = %d, skill_id = %d, dec = "%s", res = %s, view_res = %s'
                     % (ARMOUR_NAMES[i - 1], i, ARMOUR_COLORS[i - 1], 1060100 + i, 1060000 + i,
                        ARMOUR_SKILL_ID[i - 1], "神魔宝箱开启获得", res, view)))
        for lv in range(1, 101):
            spe = [(204, 30 * (lv - 50))] if lv > 50 else []
            skins.append((tid * 1000 + lv, "lv = %d, attr = %s, spe_attr = %s, material = 1000106, count = %d"
                          % (lv, att_list([(103, 16 * lv), (104, 16 * lv), (111, 5 * lv)]), att_list(spe),
                             1 + lv // 25)))
        rare = 320 if i == 1 else 318
        for star in range(1, 6):
            f = STAR_FACTOR[star - 1]
            res, view = armour_models(i, star)
            stars.append((tid * 100 + star,
                          'star = %d, attr = %s, rare_attr = %s, star_cost = 1, skill = %d, res = %s, view_res = %s, '
                          'effect = %d, point = "%s", can_max_limit = %d'
                          % (star, att_list([(102, round(18000 * f)), (103, round(360 * f)), (104, round(180 * f)),
                                             (105, round(180 * f))]), att_list([(rare, round(100 * f))]),
                             13100 + i, res, view, 9000 + i * 10 + star, ARMOUR_POINTS[i - 1], 20 * star)))
    write("grow_armor", base,
          ["grow_armor.xlsx: the eight armour pieces by piece id. Slots, star and level tops, star and activation",
           "items and the skill ids of 101, 102 and 108 the design's; colours, texts and model paths ours."])
    write("grow_armor_skin_lv", skins,
          ["grow_armor_skin_lv.xlsx: each piece level by piece id x 1000 + level. Piece 101's level attributes,",
           "the material, the counts at the ends and 108's special attribute at 100 the design's; the rest ours,",
           "by the same steps (special attribute 204 from level 51, rising evenly to 1500)."])
    write("grow_armor_star_up", stars,
          ["grow_armor_star_up.xlsx: each piece star by piece id x 100 + star. Piece 101's totals, the rare",
           "attribute ids of 101, 102 and 108, the attach points of 101, 102 and 108 and the level caps the",
           "design's; the other pieces on 101's totals, effects and model paths ours."])

    lv_rows = []
    ends = [(102, 1200, 1200000), (103, 30, 30000), (104, 20, 16000), (105, 20, 16000)]
    for lv in range(1, 101):
        attrs = [(t, round(a + (b - a) * (lv - 1) / 99)) for t, a, b in ends]
        lv_rows.append((lv, "lv = %d, attr = %s" % (lv, att_list(attrs))))
    write("grow_armor_lv_up", lv_rows,
          ["grow_armor_lv_up.xlsx: the transformation levels 1 to 100. Levels 1 and 100 the design's; the",
           "levels between ours, interpolated evenly."])

    need = [1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100]
    main = []
    for n in range(1, 12):
        dmg, red, heal = 5 * n, 2 * n, n
        if n <= 9:
            count = 1 + (n - 1) % 3
            cur = [dmg, red, heal][:count]
            nxt = [dmg + 5, red + 2, heal + 1][:count]
        else:
            cur, nxt = [], []
        span = "<font name='%s' color='#74fd54'>%s%%</font>"
        if n == 4:
            numbers = span % ("1", dmg) + "<font color='#f1d593'>，减伤</font>" + span % ("1", red)
        elif n == 6:
            numbers = span % ("1", dmg) + "<font color='#f1d593'>，减伤</font>" + span % ("2", red)
        else:
            numbers = span % ("1", dmg)
        dec = ("<font color='#f1d593'>变身持续</font><font color='#74fd54'>{0}</font><font color='#f1d593'>秒，"
               "伤害提高</font>" + numbers)
        next_dec = "" if n == 11 else "伤害提高%d%%" % (dmg + 5)
        main.append((n, 'lv = %d, need_armor_lv = %d, dec = "%s", next_dec = "%s", curVal = %s, nextVal = %s'
                     % (n, need[n - 1], dec, next_dec, int_list(cur), int_list(nxt))))
    write("grow_armor_main_skill", main,
          ["grow_armor_main_skill.xlsx: the transformation skill's eleven levels. The unlock levels and the",
           "markup the design's; the wording and numbers ours."])

    decs = []
    for i in range(1, 9):
        sid = 13100 + i
        ups = ['{ lv = %d, dec = "部位技能：伤害提高<font color=\'#74fd54\'>%d%%</font><br/>持续<font color=\'#74fd54\'>%d</font>秒" }'
               % (lv, 2 * lv + i, 3 + lv) for lv in range(1, 6)]
        decs.append((sid, "upgrade = { %s }" % ", ".join(ups)))
    ups = ['{ lv = %d, dec = "攻击提高<font color=\'#74fd54\'>%d</font>" }' % (lv, 10 * lv) for lv in range(1, 21)]
    decs.append((4004, "upgrade = { %s }" % ", ".join(ups)))
    write("grow_armor_skill_dec", decs,
          ["grow_armor_skill_dec.xlsx: the level texts of the piece skills 13101 to 13108 (five levels) and of",
           "skill 4004 (twenty). The ids and level counts the design's; the wording ours."])

    talents = []
    for site in range(1, 21):
        name = "天赋%d" % site if site > 1 else "生命强化"
        icon = 102 if site == 1 else 100 + site
        for lv in range(0, 21):
            if lv == 0:
                cost = 0
            elif site == 1:
                cost = 10 if lv == 1 else 5 + round((lv - 2) * 8 / 18)
            else:
                cost = round(lv * (1 + site / 20))
            if lv >= 2:
                unlock = "{ { %d, %d } }" % (site, lv - 1)
            elif lv == 1 and site > 1:
                unlock = "{ { %d, 1 } }" % (site - 1)
            else:
                unlock = "{}"
            desc = "" if lv == 0 else "提升效果%d%%" % lv
            talents.append((site * 1000 + lv, 'site = %d, talent_level = %d, cost = %d, talent_name = "%s", '
                                               'talent_icon = %d, unlock_factor = %s, skill_desc = "%s"'
                            % (site, lv, cost, name, icon, unlock, desc)))
    write("grow_armor_talent", talents,
          ["grow_armor_talent.xlsx: the talent board, sites 1 to 20 at levels 0 to 20, by site x 1000 + level.",
           "Site 1's costs, icon and conditions and site 20's last level the design's; the rest ours."])


# ---------------------------------------------------------------- shield

SHIELD_IDS = [101, 102, 103, 104, 201, 202, 203, 204]
SHIELD_NAMES = ["玄武盾", "青龙盾", "白虎盾", "朱雀盾", "麒麟盾", "饕餮盾", "穷奇盾", "梼杌盾"]
SHIELD_COLORS = [4, 4, 5, 5, 5, 6, 6, 6]


def shield():
    base, levels, stars, decs = [], [], [], []
    for n, sid in enumerate(SHIELD_IDS, start=1):
        m = 9200 + n
        dec = "初始激活" if sid == 101 else "神盾宝箱开启获得"
        scale = 50 if sid < 200 else (40 if sid == 201 else 35)
        base.append((sid, 'name = "%s", type = 1, level_max = 50, star_max = 5, star_item = %d, skill_id = %d, '
                          'model = %d, dec = "%s", res = "node/m_%d/m_%d", view_res = "node/h_%d/h_%d", index = %d, '
                          'color = %d, gain_scale = %d, inactivated_res = "node/m_%d_0/m_%d_0", '
                          'inactivated_view_res = "node/h_%d_0/h_%d_0"'
                     % (SHIELD_NAMES[n - 1], 1050000 + n, 12100 + n, 3200 + n, dec, m, m, m, m, n,
                        SHIELD_COLORS[n - 1], scale, m, m, m, m)))
        for lv in range(1, 51):
            spe = [(309, 100 + round((lv - 10) * 650 / 40))] if lv >= 10 else []
            levels.append((sid * 1000 + lv,
                           "lv = %d, attr = %s, spe_attr = %s, material = { { key = 1000105, value = 1 } }, need_count = 2"
                           % (lv, att_list([(102, 1000 * lv), (105, 20 * lv), (110, 6 * lv), (112, 6 * lv)]),
                              att_list(spe))))
        double = 2 if sid >= 202 else 1
        for star in range(1, 6):
            f = STAR_FACTOR[star - 1]
            attrs = [(102, round(18000 * f) * double), (105, round(360 * f) * double), (112, round(144 * f) * double)]
            if double == 2:
                attrs.append((212, round(100 * f)))
            stars.append((sid * 100 + star, "star = %d, attr = %s, star_cost = 1, spe_attr = %s, can_max_limit = %d"
                          % (star, att_list(attrs), att_list([(226, round(100 * f) * double)]), 10 * star)))
        ups = ['{ lv = %d, dec = "护盾期间受到伤害降低<font color=\'#fff396\'>%d%%</font>" }' % (lv, 2 * lv + n)
               for lv in range(1, 6)]
        hint = "" if sid == 101 else "集齐神盾碎片后激活"
        decs.append((12100 + n, 'upgrade = { %s }, open_dec = "%s"' % (", ".join(ups), hint)))
    write("grow_shield", base,
          ["grow_shield.xlsx: the eight shields by shield id. Tops, star items, skill and model ids, slots, colour",
           "range and gain scales the design's; names, texts and model paths ours."])
    write("grow_shield_lv_up", levels,
          ["grow_shield_lv_up.xlsx: each shield level by shield id x 1000 + level. Shield 101's attributes, the",
           "special attribute at 10 and 204's at 50, the material and counts the design's; the rest ours, by the",
           "same steps."])
    write("grow_shield_star_up", stars,
          ["grow_shield_star_up.xlsx: each shield star by shield id x 100 + star. The totals of stars 1 and 5,",
           "the doubling and attribute 212 of 202 to 204 and the caps the design's; stars 2 to 4 ours, evenly."])
    write("grow_shield_skill_dec", decs,
          ["grow_shield_skill_dec.xlsx: the shield skills 12101 to 12108 with five levels each. The ids, markup",
           "and which skills carry the unlock hint the design's; the wording ours."])


def main():
    guards()
    jewelry()
    up_quality_index()
    up_quality()
    up_star()
    drops()
    armour()
    shield()


if __name__ == "__main__":
    main()
