#!/usr/bin/env python3
"""Writes the place-boss, treasure-map, contest and soul-card boss tables under res/config.

Tables the design gives whole are written whole; of the others the design's telling rows stand
as given and the rows between are ours, by the design's rules (each file's first comment says
which). Run once; the files are committed.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "config")

FORTS_PER_LAYER = 22  # layer 10 ends at fort 22; the same count is ours for the other layers


def write(name, rows, notes):
    with open(os.path.join(OUT, name + ".tbl"), "w", encoding="utf-8") as f:
        for line in notes:
            f.write("-- %s\n" % line)
        f.write("local %s = {\n" % name)
        for key, body in rows:
            f.write("    [%d] = { %s },\n" % (key, body))
        f.write("}\nreturn %s\n" % name)


def records(entries):
    # A map from entry number (1, 2, ...) to its record.
    return "{ " + ", ".join("[%d] = { %s }" % (i, e) for i, e in enumerate(entries, start=1)) + " }"


def keyed(entries):
    return "{ " + ", ".join("[%d] = { %s }" % (k, e) for k, e in entries) + " }"


# ---------------------------------------------------------------- place boss

def checkpoint_id(layer, fort, cp):
    return layer * 100000 + fort * 100 + cp


def next_checkpoint(layer, fort, cp):
    if cp < 5:
        return checkpoint_id(layer, fort, cp + 1)
    if fort < FORTS_PER_LAYER:
        return checkpoint_id(layer, fort + 1, 1)
    if layer < 10:
        return checkpoint_id(layer + 1, 1, 1)
    return 0


def place_boss():
    total = 10 * FORTS_PER_LAYER * 5
    stars = records(['lang = 11301, args = { 1 }, star_id = 1', 'lang = 11303, args = { 80 }, star_id = 3',
                     'lang = 11302, args = { 0, 30 }, star_id = 11'])
    rows = []
    shipped = [(1, f) for f in (1, 2, 3)] + [(10, f) for f in (21, 22)]
    for layer, fort in shipped:
        for cp in range(1, 6):
            cid = checkpoint_id(layer, fort, cp)
            index = ((layer - 1) * FORTS_PER_LAYER + fort - 1) * 5 + cp - 1  # 0 .. total - 1
            t = index / (total - 1)
            level = round(20 + (400 - 20) * t)
            fight = 25000 * (2.481029948132e15 / 25000) ** t
            fight_text = "25000" if index == 0 else ("2.481029948132E+15" if index == total - 1
                                                    else ("%.12E" % fight).replace("E+0", "E+"))
            boss = 1410101 + (layer - 1) * 10000 + (fort - 1) * 100 + (cp - 1)
            g2 = 80 if index == 0 else (7300 if index == total - 1 else round(80 + (7300 - 80) * t))
            g3 = g2 * 3 // 2
            items = ['id = 1, item_id = 3000001, quantity = 1', 'id = 1, item_id = 1011004, quantity = 1',
                     'id = 2, item_id = 1011004, quantity = 1', 'id = 2, item_id = 10014, quantity = %d' % g2,
                     'id = 3, item_id = 3000001, quantity = 1', 'id = 3, item_id = 10014, quantity = %d' % g3]
            if cid == 1002205:
                items.append('id = 3, item_id = 1034001, quantity = 1')
            money = ['id = 1, currency = 1, quantity = 3', 'id = 2, currency = 2, quantity = 5',
                     'id = 3, currency = 1, quantity = 5', 'id = 3, currency = 2, quantity = 9',
                     'id = 3, currency = 3, quantity = 1']
            rows.append((cid, 'next_checkpoint_id = %d, bossTid = %d, level = %d, fight = %s, award_item = %s, '
                              'stars_award = %s, stars = %s, name = "第%d关", fort_id = %d, layer = %d, difficult = %d'
                         % (next_checkpoint(layer, fort, cp), boss, level, fight_text, records(items),
                            records(money), stars, cp, fort, layer, cp)))
    write("lay_boss_config", rows,
          ["lay_boss_config.xlsx: the place-boss checkpoints by layer x 100000 + fort x 100 + checkpoint.",
           "Forts 1 to 3 of layer 1 and forts 21 and 22 of layer 10. The first and last checkpoints' yields,",
           "levels and combat power, the id and boss rules and the star conditions the design's; the values",
           "between ours, growing evenly from the first to the last (combat power geometrically)."])

    chapters = []
    for layer in (1, 10):
        forts = []
        for fort in range(1, FORTS_PER_LAYER + 1):
            lines = [] if fort == FORTS_PER_LAYER else ['{ "point%d", 1501 }' % (fort + 1)]
            if layer == 1 and fort == 3:
                lines.append('{ "point902", 1501 }')
            if layer == 1 and fort == 8:
                lines.append('{ "point903", 1501 }')
            scale = 38 if (layer == 1 and fort == 2) else 30
            forts.append((fort, 'fort = 1, is_fly = %d, pet_lv = 0, pet_item_id = 0, fortKey = "point%d", icon = %d, '
                                'fort_name = "第%d章", map_id = %d, lineEffect = { %s }, ui_scale = %d, '
                                'far_effect = %d, near_effect = %d, boss_icon = %d'
                          % (1 if fort % 5 == 0 else 0, fort, fort, fort, 15400 + (fort - 1) % 10 + 1,
                             ", ".join(lines), scale, 1601 if fort % 5 == 0 else 0, 1602 if fort == 1 else 0,
                             1410 + fort)))
        chapters.append((layer, "chapter_message = %s" % keyed(forts)))
    write("lay_boss_chapters", chapters,
          ["lay_boss_chapters.xlsx: the map of a layer, one record per fort; layers 1 and 10. Node names,",
           "titles, scene ids of forts 1 to 10, the lines, the scales and the line effect the design's;",
           "pictures, effects and the fly forts ours."])

    buy = [(n, "ues_diamond = %d" % (20 if n == 1 else 25 if n <= 3 else 30 if n <= 10 else 40 if n <= 15 else 50))
           for n in range(1, 21)]
    write("lay_boss_buy_cfg", buy, ["lay_boss_buy_cfg.xlsx: the diamonds of each purchase; the design's whole table."])
    vip = [(v, "vip_addition = %d" % (0 if v <= 3 else 10 if v <= 9 else 20 if v <= 14 else 30)) for v in range(0, 17)]
    write("lay_boss_vip_cfg", vip, ["lay_boss_vip_cfg.xlsx: the VIP bonus by VIP level from 0; the design's whole table."])
    kinds = [1, 2, 1, 3, 2, 1, 2, 3, 2, 1]
    buffs = []
    for n in range(1, 11):
        unit = 200 if kinds[n - 1] == 3 else 400
        values = keyed([(s, "value = %d" % (unit * s // 60)) for s in (60, 120, 180, 240, 300)])
        opens = 0 if n == 1 else (n - 1) * 100000 + 2001
        buffs.append((n, "buff_type = %d, buff_value = %s, open_checkpoint_id = %d" % (kinds[n - 1], values, opens)))
    write("layboss_buff", buffs, ["layboss_buff.xlsx: the expedition bonuses; the design's whole table."])


# ---------------------------------------------------------------- treasure map

def display(tid, lv_min=1, lv_max=9999, num=1, sort=0, families=False):
    sel = "equip_jobs = {}, equip_parts = {}, equip_star = {}"
    return "{ tid = %d, lv_min = %d, lv_max = %d, %s, sort = %d, num = %d, bind = 1, sex = 0, job = 0 }" % (
        tid, lv_min, lv_max, sel, sort, num)


def treasure():
    enter = [80, 80, 80, 115, 140, 160, 180, 195, 210, 225, 240, 250, 260, 270, 280, 288, 295]
    write("dig_boss_refresh_data",
          [(k, 'award_show = { "dig_boss_show", %d }, enter_level = %d' % (20000 + k, enter[k - 1])) for k in range(1, 18)],
          ["dig_boss_refresh_data.xlsx: the treasure-map boss entries; the design's whole table."])
    starts = [1, 80, 160, 240, 300, 350, 380]
    write("dig_dup_award_show",
          [(k, 'start_level = %d, award_id = { "dig_dup_show", %d }' % (starts[k - 1], 2200100 + k * 10000))
           for k in range(1, 8)],
          ["dig_dup_award_show.xlsx: the treasure-map dungeon's level bands; the design's whole table."])

    shows = []
    for pid in range(20001, 20021):
        if pid == 20001:
            items = [display(270000), display(260000), display(250000)]
            items += [display(1011000 + i, sort=100 - i) for i in range(1, 18)]
            items.append(display(10019, lv_min=999))
        else:
            items = [display(250000), display(1011001, num=pid - 20000), display(10019, lv_min=999)]
        list1 = [display(1043001), display(1043002)]
        shows.append((pid, "list = { %s }, list1 = { %s }" % (", ".join(items), ", ".join(list1))))
    write("dig_boss_show", shows,
          ["dig_boss_show.xlsx: the treasure-map boss's award previews 20001 to 20020. Preview 20001's length,",
           "its families, its hidden item 10019 and the first item of its list1 the design's; the other items",
           "and previews ours."])
    dups = []
    for k in range(1, 8):
        lo = starts[k - 1]
        hi = 399 if k == 7 else starts[k] - 1
        items = [display(1011005 + k, lo, hi, num=k), display(260000, lo, hi)]
        list1 = [display(1011005), display(1011006)]
        dups.append((2200100 + k * 10000, "list = { %s }, list1 = { %s }" % (", ".join(items), ", ".join(list1))))
    write("dig_dup_show", dups,
          ["dig_dup_show.xlsx: the treasure-map dungeon's award previews by band. The ids, the level ranges of",
           "the bands and the first item of list1 the design's; the items ours."])


# ---------------------------------------------------------------- contests

def award(tid, num, color=0, job=None, sort=None, zs=None, lv=None):
    f = "tid = %d, num = %d, bind = 1, deadline = 0, color = %d, equip_level = 0, attr_list = 0, sex = 0" % (
        tid, num, color)
    if job is not None:
        f += ", job = %d" % job
    if sort is not None:
        f += ", sort = %d" % sort
    if zs is not None:
        f += ", zhuansheng = %d, min_level = %d, max_level = %d" % (zs, lv[0], lv[1])
    return f


def tiered(make):
    return "{ " + ", ".join("[%d] = { award = %s }" % (t, keyed(make(t))) for t in range(7)) + " }"


def contests():
    rows = []
    for p in range(1, 7):
        top = 5000 if p == 1 else (1000 if p == 6 else 5000 - (p - 1) * 800)

        def make(t, p=p, top=top):
            common = [(1, award(10001, top, job=0, sort=90)), (2, award(10006, 100 * (7 - p), job=0, sort=80)),
                      (3, award(1011044, 7 - p, job=0, sort=70)), (4, award(1033100, 1, job=0, sort=60))]
            if p == 1:
                common.append((5, award(4000201, 1, job=0, sort=50)))
            careers = [(10 + c, award(302150211 + (c - 1) * 100000, 15, job=c, sort=100)) for c in (1, 2, 3)]
            return common + careers
        rows.append((p, "need_rank = %d, award = %s" % (p, tiered(make))))
    write("bazhu_1vn_award", rows,
          ["bazhu_1vn_award.xlsx: the overlord's awards by placing and rebirth level. The row lengths, the career",
           "rows and the falling counts (5000 to 1000) the design's; the items ours."])

    plain = []
    counts = [10, 5, 4, 3, 2, 1]
    for p in range(1, 7):
        keys = (1, 2, 3) if p == 1 else ((4, 5, 6) if p == 2 else (10, 11, 12))
        entries = [(k, award(1011044 + i, counts[p - 1], color=3 + i % 2)) for i, k in enumerate(keys)]
        plain.append((p, "need_rank = %d, award = %s" % (p, keyed(entries))))
    write("bazhu_award", plain,
          ["bazhu_award.xlsx: the overlord's plain awards by placing. The counts 10 to 1, the shared keys 10 to 12",
           "of placings 3 to 6 and the colours the design's; the items ours."])

    ch = []
    for k in range(1, 7):
        entries = [(1, award(10001, 100 * k, job=0, sort=10, zs=-1, lv=(1, 999))),
                   (2, award(10006, 10 * k, job=0, sort=9, zs=1, lv=(80, 999))),
                   (3, award(1011044, k, job=0, sort=8, zs=2, lv=(160, 999)))]
        ch.append((k, "award = %s" % keyed(entries)))
    write("challenger_1vn_award", ch,
          ["challenger_1vn_award.xlsx: the challengers' awards by list. The rebirth and level bounds the design's;",
           "the items and counts ours."])
    cp = [(k, "award = %s" % keyed([(1, award(1011044, 5 - k, color=3)), (2, award(10006, 10 * (5 - k), color=4))]))
          for k in range(1, 5)]
    write("challenger_award", cp,
          ["challenger_award.xlsx: the challengers' plain awards by list. The colours the design's; the items ours."])

    ranks = [(1, 1), (2, 2), (3, 4), (5, 8), (9, 16), (17, 32), (33, 64), (65, 128), (129, 256), (257, 9999), (0, 0)]
    df = []
    for n, (lo, hi) in enumerate(ranks, start=1):
        def make(t, n=n):
            if n == 11:
                return [(1, award(10006, 1, job=0, sort=1))]
            if n == 1:
                keys = [3, 4, 6, 7, 8, 256, 257, 258]
            else:
                keys = [1, 2, 3]
            out = []
            for i, k in enumerate(keys):
                if k >= 256:
                    out.append((k, award(302150211 + (k - 256) * 100000, 1, job=k - 255, sort=100)))
                else:
                    out.append((k, award(10001 if i % 2 == 0 else 10006, (12 - n) * 100 + t, job=0, sort=90 - i)))
            return out
        df.append((n, "min_rank = %d, max_rank = %d, award = %s" % (lo, hi, tiered(make))))
    write("dianfeng_award", df,
          ["dianfeng_award.xlsx: the three-versus-three awards by range of placings and rebirth level. Row 1's",
           "keys at rebirth level 0, row 11 (no placing, one row a list) the design's; the ranges of rows 2 to 10",
           "and the items ours."])

    hp = []
    for step, pct in ((1, 80), (2, 50), (3, 30)):
        for lv in range(1, 401):
            hp.append((step * 10000 + lv, "hp_level = %d, hp = %d, level = %d" % (step, pct, lv)))
    write("hp_1vn_award", hp, ["hp_1vn_award.xlsx: the overlord's HP steps by hp_level x 10000 + level, by the design's rule."])
    for name in ("kill_candidate_1vn_award", "kill_candidate_owner_1vn_award"):
        write(name, [(lv, "level = %d" % lv) for lv in range(1, 401)],
              ["%s.xlsx: one row per level 1 to 400, by the design's rule." % name])

    guess = [("1V4 挑战", "第一关", 200, 10, 200, 3), ("1V8 挑战", "第二关", 400, 20, 320, 4),
             ("1V12 挑战", "第三关", 800, 40, 400, 4), ("1V16 挑战", "第四关", 1280, 65, 600, 5)]
    write("bazhu_guess",
          [(k, 'name = "%s", name_2 = "%s", win_rate = 2, lose_rate = 2, maxlimit = %d, pre_bet = %d, '
               'broken_protect = %d, support = { 15, 15 }, revive_times = %d' % g) for k, g in enumerate(guess, start=1)],
          ["bazhu_guess.xlsx: the one-versus-many betting stages; the design's whole table."])
    dguess = [("32进16", 10, 10), ("16进8", 30, 15), ("8进4", 45, 20), ("半决赛", 80, 30), ("决赛", 110, 50)]
    write("dianfeng_guess",
          [(k, 'name = "%s", red_rate = 2, blue_rate = 2, maxlimit = %d, broken_protect = %d, support = { 15, 15 }' % g)
           for k, g in enumerate(dguess, start=1)],
          ["dianfeng_guess.xlsx: the three-versus-three betting stages; the design's whole table."])
    write("battle_watch", [(k, "posx = 435318, posy = 434852, type = %d, pre_bet = 1" % k) for k in (1, 2)],
          ["battle_watch.xlsx: the watch positions; the design's whole table."])


# ---------------------------------------------------------------- soul-card boss

def soulcard():
    rows = []
    green = "<font color = '#74fd54'>%d%%</font>"
    for group in range(1, 8):
        for lv in range(1, 31):
            if group == 7 and lv == 30:
                skill = "攻击时有5%%概率眩晕主目标2秒，冷却60秒"
            else:
                skill = ("攻击时有5%%概率造成%d%%伤害(" % (100 + 5 * (lv - 1))) + green % (100 + 5 * lv) + ")，冷却60秒"
            attrs = "{ { type = 102, val = %d }, { type = 103, val = %d }, { type = 105, val = 10 }, { type = 106, val = 10 } }" % (
                1200 + 300 * (lv - 1), 300 + 50 * (lv - 1))
            rows.append((group * 1000 + lv, 'level = %d, level_star = %d, boss_attr = %s, skill_show = "%s", boss_score = %d'
                         % (lv, lv, attrs, skill.replace("%%", "%"), 1000 * lv)))
    write("soulcard_boss_attr", rows,
          ["soulcard_boss_attr.xlsx: the soul-card boss by group x 1000 + level. Group 1 levels 1 to 7 and 7030",
           "the design's; the other rows ours, by the same rule."])


def main():
    place_boss()
    treasure()
    contests()
    soulcard()


if __name__ == "__main__":
    main()
