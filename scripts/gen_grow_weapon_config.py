#!/usr/bin/env python3
"""Writes the thirteen divine-weapon tables under res/config: grow_right_hand*, grow_left_hand*.

The weapons, spirit stones, holes and souls carry the design's values in full. Of the level,
star and skill-text tables the design gives a few rows (see res/config/README.md); the rest are
ours, made by the rules below, until the design's tables come. Run once; the files are committed.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "config")

MODELS = [(1001, 2001, 3001), (1002, 2003, 3008), (1003, 2006, 3003), (1006, 2002, 3006),
          (1004, 2005, 3002), (1005, 2004, 3005), (1007, 2007, 3007), (1008, 2008, 3004)]
COLORS = [5, 5, 5, 5, 5, 6, 6, 6]
CAREERS = ["战士", "法师", "刺客"]

# hand number (Weapon of FigureConst), prefix, weapon names, item base, level material, star
# special attribute, skill ids per weapon index, stones, souls
HANDS = {
    "right": dict(
        hand=1, prefix="grow_right_hand", material=1000103, rare=223, item=1020000,
        names=["轩辕", "赤霄", "龙渊", "太阿", "湛卢", "干将", "莫邪", "承影"],
        skills=lambda i: [12029, 12030, 12031] if i == 1 else [12030 + i],
        stones=[(1061007, 8111, [(102, 7400), (103, 180), (105, 180)], [(211, 100)]),
                (1061008, 8112, [(103, 180), (104, 180), (106, 180)], [(212, 100)]),
                (1061009, 8113, [(102, 17200), (103, 430), (110, 150)], [(209, 150), (221, 150)]),
                (1061010, 8116, [(102, 17200), (103, 430), (109, 150)], [(210, 150), (422, 150)]),
                (1061011, 8115, [(102, 29400), (103, 740), (111, 290)], [(222, 200), (232, 2000), (226, 200)]),
                (1061012, 8114, [(102, 29400), (103, 740), (112, 290)], [(225, 100), (235, 1000), (227, 200)])]),
    "left": dict(
        hand=2, prefix="grow_left_hand", material=1000104, rare=240, item=1030000,
        names=["昆仑", "东皇", "盘古", "炼妖", "昊天", "伏羲", "神农", "崆峒"],
        skills=lambda i: 12049 + i,
        stones=[(1061001, 8111, [(102, 7400), (103, 180), (105, 180)], [(209, 100)]),
                (1061002, 8112, [(103, 180), (104, 180), (106, 180)], [(210, 100)]),
                (1061003, 8113, [(102, 17200), (103, 430), (107, 290)], [(211, 150), (425, 150)]),
                (1061004, 8116, [(102, 17200), (103, 430), (108, 290)], [(212, 150), (424, 150)]),
                (1061005, 8115, [(102, 29400), (103, 740), (111, 290)], [(223, 100), (234, 1000), (207, 200)]),
                (1061006, 8114, [(102, 29400), (103, 740), (112, 290)], [(224, 200), (233, 2000), (208, 200)])]),
}

# The star rows of the first two weapons: attr 103 / 104 / 111, rare_attr.
STARS = [(381, 381, 127, 100), (953, 953, 318, 250), (1524, 1524, 508, 400), (2096, 2096, 699, 550),
         (2667, 2667, 889, 700)]

SKILL_TEXTS = {
    12029: "连续攻击同一目标7次后触发连击，额外造成3次{0}普通攻击力的伤害",
    12032: "连击期间有{0}概率回复造成伤害{1}的生命",
    12033: "每次连击命中有{0}概率降低目标防御，持续{1}秒",
    12034: "连击有{0}概率造成{1}倍伤害",
    12035: "触发连击所需次数减少1次，并有{0}概率额外结算一次伤害",
    12036: "每次连击命中有{0}概率对目标3米内敌人造成溅射伤害",
    12037: "每次连击有{0}概率使目标眩晕2秒",
    12038: "每次连击命中额外造成攻击力{0}的真实伤害",
    12050: "攻击时有{0}概率进入神威状态，伤害提高{1}，冷却较长",
    12051: "神威状态期间每秒回复{0}生命",
    12052: "神威冷却缩短{0}秒，开启时为自己和周围队友增加{1}伤害（不叠加）",
    12053: "神威状态自身伤害加成提高{0}",
    12054: "神威状态持续时间延长{0}秒",
    12055: "神威状态期间受到伤害降低{0}",
    12056: "神威状态期间受到暴击伤害降低{0}",
    12057: "神威状态期间技能冷却缩短{0}，战斗中移速提高{1}",
}


def att_list(pairs):
    return "{ " + ", ".join("{ type = %d, val = %d }" % p for p in pairs) + " }" if pairs else "{}"


def write(name, rows, note):
    with open(os.path.join(OUT, name + ".tbl"), "w", encoding="utf-8") as f:
        f.write("-- %s.xlsx: %s\n" % (name, note))
        f.write("local %s = {\n" % name)
        for key, body in rows:
            f.write("    [%d] = { %s },\n" % (key, body))
        f.write("}\nreturn %s\n" % name)


def spe_value(lv):
    # 100 at levels 10 to 15, rising evenly to 750 at 50.
    return 100 if lv <= 15 else 100 + round((lv - 15) * 650 / 35)


def scale(index):
    # The first two weapons share the design's values; weapon 8 is twice them.
    return 1.0 if index <= 2 else 1.0 + (index - 2) / 6


def gen(side, h):
    base = h["hand"] * 100
    weapons, levels, stars, skills = [], [], [], []
    for i in range(1, 9):
        tid = base + i
        names = ", ".join('"%s·%s"' % (h["names"][i - 1], c) for c in CAREERS)
        items = ", ".join(str(h["item"] + c * 100 + i) for c in (1, 2, 3))
        models = ", ".join(str(m) for m in MODELS[i - 1])
        weapons.append((tid, "name = { %s }, level_max = 50, star_max = 5, active_item = { %s }, model = { %s }, "
                             "material = %d, value = 1, color = %d" % (names, items, models, h["material"],
                                                                      COLORS[i - 1])))
        for lv in range(1, 51):
            spe = [(307, spe_value(lv))] if lv >= 10 else []
            levels.append((tid * 1000 + lv, "lv = %d, attr = %s, spe_attr = %s, need_count = 2"
                           % (lv, att_list([(103, 26 * lv), (104, 26 * lv), (111, 6 * lv)]), att_list(spe))))
        f = scale(i)
        skill = h["skills"](i)
        skill_text = ("{ " + ", ".join(str(s) for s in skill) + " }") if isinstance(skill, list) else str(skill)
        for star in range(1, 6):
            a, b, c, r = (round(v * f) for v in STARS[star - 1])
            stars.append((tid * 100 + star, "star = %d, attr = %s, rare_attr = %s, skill_id = %s, skill_lv = %d, "
                                            "star_num = 1, can_max_limit = %d"
                          % (star, att_list([(103, a), (104, b), (111, c)]), att_list([(h["rare"], r)]),
                             skill_text, star, star * 10)))
    ids = range(12029, 12039) if side == "right" else range(12050, 12058)
    for sid in ids:
        text = SKILL_TEXTS[12029 if 12029 <= sid <= 12031 else sid]
        entries = []
        for lv in range(1, 6):
            values = ["%d%%" % (5 * lv + 5), "%d%%" % (2 * lv)]
            dec = text
            for n, v in enumerate(values):
                dec = dec.replace("{%d}" % n, "<font color = '#74fd54'>%s</font>" % v)
            entries.append('{ lv = %d, dec = "%s" }' % (lv, dec))
        skills.append((sid, "upgrade = { %s }" % ", ".join(entries)))
    stones = [(tid, "effect = %d, attr = %s, rare_attr = %s" % (eff, att_list(a), att_list(r)))
              for tid, eff, a, r in h["stones"]]
    holes = [(n, "zhuansheng = %d, list = { { tid = %d } }" % (n, h["stones"][n - 1][0])) for n in range(1, 7)]
    p = h["prefix"]
    write(p, weapons, "the %s-hand divine weapons by tid (names by career are ours)" % side)
    write(p + "_upgrade", levels, "the %s-hand weapon levels by tid * 1000 + level" % side)
    write(p + "_skin_upgrade", stars, "the %s-hand weapon stars by tid * 100 + star" % side)
    write(p + "_skill_upgrade", skills, "the %s-hand weapon skills and their texts by level (texts are ours)" % side)
    write(p + "_spirit", stones, "the %s-hand spirit stones by item tid" % side)
    write(p + "_spirit_pos", holes, "the %s-hand spirit-stone holes" % side)


def main():
    for side, h in HANDS.items():
        gen(side, h)
    souls = [(1, "tid = 1011036, limited = { { max = 9999, level = 1 } }, attr = %s, spe_attr = {}"
              % att_list([(102, 1000), (103, 25)])),
             (2, "tid = 1011037, limited = { { max = 9999, level = 1 } }, attr = %s, spe_attr = {}"
              % att_list([(102, 5000), (103, 100), (104, 25), (105, 25)])),
             (3, "tid = 1011038, limited = { { max = 9999, level = 1 } }, attr = %s, spe_attr = %s"
              % (att_list([(102, 10000), (103, 200)]), att_list([(300, 500)])))]
    write("grow_right_hand_soul", souls, "the right-hand divine weapon souls by kind (1 low, 2 middle, 3 high)")


if __name__ == "__main__":
    main()
