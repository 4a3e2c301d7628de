#!/usr/bin/env python3
"""Writes the item, recharge, notice, model, attribute and skill-text tables under res/config.

The rows the design gives are written as given; the rows it only counts are ours, made by the
rules each file's first comment states. Run it again to regenerate them; `item_data` and
`award_config` are only added to (their rows of other origin stay as they are).
"""
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "config")


def lua(v):
    if isinstance(v, bool):
        raise TypeError("no booleans in tables")
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        text = repr(v)
        return text if ("." in text or "e" in text or "E" in text) else text + ".0"
    if isinstance(v, str):
        assert '"' not in v and "\n" not in v
        return '"' + v + '"'
    if isinstance(v, dict):
        parts = []
        for k, x in v.items():
            parts.append(("[%d] = " % k if isinstance(k, int) else k + " = ") + lua(x))
        return "{ " + ", ".join(parts) + " }" if parts else "{}"
    if isinstance(v, (list, tuple)):
        return "{ " + ", ".join(lua(x) for x in v) + " }" if v else "{}"
    raise TypeError(type(v))


def write(name, comment, rows, keyed=True):
    lines = ["-- " + c if c else "--" for c in comment]
    lines.append("local %s = {" % name)
    if keyed:
        for k, row in rows:
            lines.append("    [%d] = %s," % (k, lua(row)))
    else:
        for row in rows:
            lines.append("    %s," % lua(row))
    lines.append("}")
    lines.append("return %s" % name)
    with open(os.path.join(ROOT, name + ".tbl"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def add_rows(name, rows):
    """Adds keyed rows that the file lacks, before its closing brace."""
    path = os.path.join(ROOT, name + ".tbl")
    text = open(path, encoding="utf-8").read()
    have = set(int(k) for k in re.findall(r"^\s*\[(\d+)\]\s*=", text, re.M))
    new = ["    [%d] = %s," % (k, lua(r)) for k, r in rows if k not in have]
    if not new:
        return
    at = text.rindex("\n}")
    text = text[:at] + "\n" + "\n".join(new) + text[at:]
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def item(name, kind, color, icon, sub=1, subsub=0, max_num=999, batch=1, fastuse=0, itemkind="消耗品", job=0):
    return dict(name=name, type=kind, subtype=sub, sub_subtype=subsub, sort=color * 1000000000 + icon % 1000000000,
                job=job, min_level=1, max_num=max_num, is_batch=batch, default_color=color, destroyable=1, icon=[icon],
                uicode=0, itemkind=itemkind, itemdes="", getdes="", market_ftype=0, drop_effect=0, usecon="1级", sex=0,
                bag_tabtype=0, bag_fastuse=fastuse, corner_icon=0, light=0, chip_sign=0, access=[])


# ---- items the tables below name ----------------------------------------------------------
add_rows("item_data", [
    (10001, item("元宝", 1, 5, 10001)),
    (10006, item("绑定元宝", 1, 4, 10006)),
    (1011044, item("魔核", 1, 4, 1011044)),
    (4000201, item("通用技能书·回复", 1, 4, 4000201, sub=2)),
    (4000202, item("通用技能书·闪避", 1, 4, 4000202, sub=2)),
    (990, item("新手礼包", 1, 3, 990, sub=13, subsub=990, max_num=99, batch=0, fastuse=2, itemkind="宝箱")),
    (991, item("进阶礼包", 1, 4, 991, sub=13, subsub=991, max_num=99, batch=0, fastuse=2, itemkind="宝箱")),
    (2006, item("自选礼包", 1, 5, 2006, sub=13, subsub=2006, max_num=99, batch=0, fastuse=2, itemkind="宝箱")),
    # the arena's challenge ticket
    (1010050, item("挑战券", 1, 3, 1010050)),
    # the world boss's count card, which adds tries
    (1010014, item("世界BOSS次数卡", 1, 4, 1010014)),
])

# ---- award packages of the first-recharge days --------------------------------------------
add_rows("award_config", [
    (601001, dict(list=[dict(tid=10006, num=200), dict(tid=100001, num=5)])),
    (601002, dict(list=[dict(tid=10006, num=300), dict(tid=1011010, num=2)])),
    (601003, dict(list=[dict(tid=10006, num=500), dict(tid=100002, num=1)])),
    (601011, dict(list=[dict(tid=1000101, num=1, bind=1, job=1)])),
    (601012, dict(list=[dict(tid=1000102, num=1, bind=1, job=2)])),
    (601013, dict(list=[dict(tid=1000103, num=1, bind=1, job=3)])),
])

# ---- award_show ---------------------------------------------------------------------------
def show(tid, lo, hi, sort, jobs=(), parts=(), stars=(), num=0, bind=1, sex=0, job=0):
    return dict(tid=tid, lv_min=lo, lv_max=hi, equip_jobs=[list(x) for x in jobs], equip_parts=[list(x) for x in parts],
                equip_star=[list(x) for x in stars], sort=sort, num=num, bind=bind, sex=sex, job=job)


ALL_JOBS = [(1, 1), (2, 1), (3, 1)]
write("award_show", [
    "award_show.xlsx: the world bosses' award previews by preview id; `list` and `list1` hold",
    "display rows. The design names previews 501011 and 507082 and their forms (counts 0, level",
    "ranges from 1, 80 and 160 to 9999, one row from 999, equipment families 250000, 260000 and",
    "276000, career-bound items once per career); the items, parts and stars are ours.",
], [
    (501011, dict(list=[
        show(250000, 1, 9999, 1, ALL_JOBS, [(2, 1), (3, 1), (4, 0)], [(0, 0), (1, 1), (2, 1)]),
        show(1000101, 1, 9999, 2, job=1), show(1000102, 1, 9999, 2, job=2), show(1000103, 1, 9999, 2, job=3),
        show(10013, 80, 9999, 3), show(1011010, 160, 9999, 4), show(1060105, 999, 9999, 5)],
        list1=[show(260000, 80, 9999, 1, ALL_JOBS, [(5, 1), (6, 1)], [(3, 1)]), show(100001, 1, 9999, 2)])),
    (507082, dict(list=[
        show(276000, 160, 9999, 1, ALL_JOBS, [(7, 1), (8, 1)], [(4, 1), (5, 1)]),
        show(10016, 1, 9999, 2), show(1033001, 80, 9999, 3)],
        list1=[show(100002, 1, 9999, 1)])),
])

# ---- gift_data ----------------------------------------------------------------------------
def gift_award(tid, num, bind=1, sex=0, job=0, deadline=0):
    return dict(tid=tid, num=num, bind=bind, sex=sex, job=job, deadline=deadline)


add_rows("gift_data", [
    (990, dict(rand_num=1, fix_award=[gift_award(100001, 5), gift_award(10016, 1000)],
               rand_list=[dict(rate=60, is_repeat=0, level=0, rand_award=[gift_award(1011010, 1)]),
                          dict(rate=40, is_repeat=0, level=0, rand_award=[])],
               select_list2=[], open_term=0, is_expend=0)),
    (991, dict(rand_num=2, fix_award=[gift_award(10006, 100)],
               rand_list=[dict(rate=498, is_repeat=1, level=0, rand_award=[gift_award(1033001, 2)]),
                          dict(rate=1868, is_repeat=1, level=0, rand_award=[gift_award(1033002, 1)]),
                          dict(rate=300, is_repeat=0, level=80, rand_award=[gift_award(1033003, 1)])],
               select_list2=[], open_term=0, is_expend=0)),
    (2006, dict(rand_num=1, fix_award=[], rand_list=[],
                select_list2=[gift_award(1000101, 1, job=1), gift_award(1000102, 1, job=2),
                              gift_award(1000103, 1, job=3)], open_term=0, is_expend=0)),
])

# ---- deposit_cfg ----------------------------------------------------------------------------
write("deposit_cfg", [
    "deposit_cfg.xlsx: the recharge tiers 1 to 7, all the design's: `rmb` in hundredths, `gold`",
    "= rmb / 10 = `gift_gold`, `platfrom` 1 all platforms, 2 Android only.",
], [(i + 1, dict(rmb=r, gold=r // 10, gift_gold=r // 10, platfrom=2 if i == 6 else 1))
    for i, r in enumerate([600, 3000, 9800, 19800, 32800, 64800, 99800])])

# ---- first_charge -------------------------------------------------------------------------
write("first_charge", [
    "first_charge.xlsx: the first-recharge gifts by day 1 to 3. The form is the design's (a",
    "career part with its weapon model on day 1 only); the award ids are ours (award_config",
    "601001 to 601003 for every career, 601011 to 601013 per career, weapon models 11, 21, 31).",
], [
    (1, dict(normal_award=601001, career_award=[dict(career=c, award=601010 + c, model=c * 10 + 1) for c in (1, 2, 3)])),
    (2, dict(normal_award=601002, career_award=[])),
    (3, dict(normal_award=601003, career_award=[])),
])

# ---- lv_up_award_config -------------------------------------------------------------------
LEVELS = [10, 30, 60, 70, 80, 90] + list(range(110, 201, 10)) + list(range(205, 241, 5))
assert len(LEVELS) == 24
write("lv_up_award_config", [
    "lv_up_award_config.xlsx: the level-up welfare, a list of 24 rows identified by `lv` (the",
    "design's levels; `visible_lv` 1 and the white card's currency 10006 are the design's too);",
    "the items and counts are ours.",
], [dict(lv=lv, visible_lv=1, lv_award=[dict(tid=100001, num=lv // 10, job=0), dict(tid=10016, num=lv * 100, job=0)],
         white_award=[dict(tid=10006, num=lv * 2, job=0)], black_award=[dict(tid=10001, num=lv, job=0)])
    for lv in LEVELS], keyed=False)

# ---- honor_order_cfg ----------------------------------------------------------------------
FIRST_EXP = [300, 500, 400, 600, 800, 500, 700, 1000, 600, 900, 800]


def order_levels(order, count):
    out = []
    for lv in range(1, count + 1):
        award2 = [dict(tid=1011010, num=lv, job=0, sex=0)]
        if order == 1:
            award2.append(dict(tid=10006, num=50 * lv, job=0, sex=0))
        out.append(dict(lv=lv, award1=[dict(tid=100001, num=lv, job=0, sex=0)], award2=award2,
                        exp=FIRST_EXP[(lv - 1) % len(FIRST_EXP)], is_spe=1 if lv % 5 == 0 else 0))
    return out


write("honor_order_cfg", [
    "honor_order_cfg.xlsx: the war orders, a list identified by `tid` 1 to 4. The design's: the",
    "price 19800, the first order's purchase gift (1980 of 10001 and two amounts), its eleven",
    "levels' experience (300 to 1000, not rising steadily) and highlights at 5 and 10, its",
    "currency 10006 on the bought line, `time` 28 and title 205 of the first and last order.",
    "The other orders' rows, the items and counts are ours.",
], [dict(tid=t, money=19800,
         activate_award=[dict(tid=10001, num=1980, sex=0), dict(tid=10016, num=5000, sex=0), dict(tid=10013, num=200, sex=0)]
         if t == 1 else [dict(tid=10001, num=1980, sex=0)],
         honor_order_award=order_levels(t, 11 if t == 1 else 10), time=28, title=205 if t in (1, 4) else 204 + t)
    for t in (1, 2, 3, 4)], keyed=False)

# ---- lucky_draw ---------------------------------------------------------------------------
def pool(z):
    # Written out of order, with a gap: the map is keyed by display position.
    positions = [3, 1, 2, 5, 6, 8]
    reward = {}
    for i, pos in enumerate(positions):
        reward[pos] = dict(item=[1011010, 1033001, 1033002, 1033003, 10016, 100001][i], number=1 + z + i,
                           rate=498 if i % 2 else 1868, reward_lv=1 + i // 2, exclusive=1 if i == 0 else 0,
                           push=1 if i < 2 else 0, sort_id=pos)
    return dict(zhuansheng=z, time=432000, money_refresh=50, guaranteed=5, reward=reward, consumption=1011044, price=100)


write("lucky_draw", [
    "lucky_draw.xlsx: the alchemy pools 1 to 7 for rebirth levels 0 to 6, with the design's",
    "scalars (time 432000, money_refresh 50, guaranteed 5, consumption 1011044, price 100); the",
    "rewards are ours, keyed by display position (= sort_id) with gaps.",
], [(z + 1, pool(z)) for z in range(7)])

# ---- function_notice ----------------------------------------------------------------------
NOTICES = [(2020, 1, 1, 8034), (1021, 2, 1, 8034), (2040, 3, 1, 8034), (1011, 4, 1, 8034), (2131, 5, 1, 8034),
           (1050, 6, 1, 8034), (1022, 7, 1, 8034), (1030, 8, 1, 8034), (1037, 9, 1, 8034), (1100, 10, 1, 8034),
           (2132, 11, 0, 8034), (2140, 12, 1, 8034), (1036, 12, 1, 8034), (2070, 13, 1, 8035), (2051, 14, 1, 8037),
           (1029, 15, 1, 8036), (2080, 16, 1, 8037)]
SLOGANS = ["变强之路，由此开启", "结伴同行，共闯难关", "装备精炼，战力飞升", "魔兽相伴，并肩作战", "神兵出世，锋芒毕露",
           "挑战首领，赢取宝物", "战盟集结，共谋大业", "秘境探索，机缘无限", "竞技较量，一争高下", "羽翼加身，翱翔天际",
           "珍宝收集，步步登高", "阵营争锋，荣耀归来", "试炼之塔，勇攀高峰", "时装加身，风采非凡", "领地之争，寸土必夺",
           "拍卖交易，互通有无", "远征魔域，所向披靡"]
write("function_notice", [
    "function_notice.xlsx: the feature notices by function id, in display order. The ids, `sort`,",
    "`show_main` and `language` are the design's; the slogans are ours.",
], [(fid, dict(sort=sort, desc=SLOGANS[i], show_main=main, language=lang)) for i, (fid, sort, main, lang) in enumerate(NOTICES)])

# ---- the part models ----------------------------------------------------------------------
def pair(folder, scene, view):
    return dict(res="%s/%s/%s" % (folder, scene, scene) if scene else "", view_res="%s/%s/%s" % (folder, view, view) if view else "")


HEADS = [1301, 1302, 1303, 1304, 1305, 1307, 1308, 2301, 2302, 2303, 2304, 2305, 2307, 2308]
write("head_model", [
    "head_model.xlsx: the head parts (sex 1 keys 13xx, sex 2 keys 23xx), 14 rows. The design's",
    "form: three scene models (m_1301, m_1305, m_2301) under a window model per head; the keys",
    "beyond the create-role screen's and the model names are ours.",
], [(k, pair("node", "m_2301" if k > 2000 else ("m_1305" if k >= 1305 else "m_1301"), "h_%d" % k)) for k in HEADS])

write("hair_model", [
    "hair_model.xlsx: the hair parts, 26 rows (keys 11 to 36). The keys of the create-role screen",
    "are the design's; the other keys and the model names are ours.",
], [(k, pair("node", "m_%d" % (2000 + k), "h_%d" % (2000 + k))) for k in range(11, 37)])

BOTTOMS = list(range(1, 21)) + list(range(1201, 1209)) + list(range(1901, 1909)) + list(range(2001, 2006))
assert len(BOTTOMS) == 41


def bottom(k):
    if k == 5:
        return pair("character", "", "")
    code = 1201 if k in (2, 11, 1201) else (k if k > 1000 else 1100 + k)
    return pair("character", "m_%d" % code, "h_%d" % code)


write("bottom_model", [
    "bottom_model.xlsx: the lower-body parts, 41 rows. The design's: key 5 without a model, and",
    "keys 2, 11 and 1201 sharing the pair of code 1201; the other keys' model names are ours.",
], [(k, bottom(k)) for k in BOTTOMS])

TYPICAL_REUSE = ["z_up_wink=up_wink", "q_up_wink=up_wink", "f_up_wink=up_wink", "k_up_wink=up_wink",
                 "z_up_winkhop=up_winkhop", "q_up_winkhop=up_winkhop", "f_up_winkhop=up_winkhop",
                 "k_up_winkhop=up_winkhop", "up_warn=up_move", "k_up_atk03=k_up_atk01"]


def horse(k):
    code = 11004 if k == 11007 else k
    row = pair("horse", "m_%d" % code, "h_%d" % code)
    if k == 11007:
        row.update(offsetY=0, reuse_actions=["up_sprint=up_move"], land_sit_h=0, swim_sit_h=0, god_armor_radius=0,
                   dialog_Height=0)
    else:
        reuse = list(TYPICAL_REUSE)
        if k == 11002:
            reuse[8] = "up_warn=up_warn"
        row.update(offsetY=10 * (k - 11000), reuse_actions=reuse, land_sit_h=120 + k % 10 * 5,
                   swim_sit_h=0 if k % 2 else 60, god_armor_radius=150 if k == 11001 else 0,
                   dialog_Height=260 if k == 11001 else 0)
    return row


write("horse_model", [
    "horse_model.xlsx: the mount models with their riding fields, keys 11001 to 11008. The",
    "design's: mount 11007 on the model of 11004 with its own reuse list and no seat heights, and",
    "the typical reuse list; the other values are ours (11002 reuses up_warn as itself).",
], [(k, horse(k)) for k in range(11001, 11009)])


def drop(k):
    if k > 26:
        return dict(res="character/m_%d/m_%d" % (1200 + k, 1200 + k))
    return dict(res="other/%d/%d" % (7900 + k, 7900 + k))


write("drop_model", [
    "drop_model.xlsx: the ground drops' scene models, 29 rows (keys 1 to 29); no window model. The",
    "two folders are the design's; the keys and codes are ours.",
], [(k, drop(k)) for k in range(1, 30)])

EQUIP = {1: (11, 12, 1010, 1009), 2: (21, 22, 2009, 2009), 3: (31, 32, 3009, 3009)}
rows, n = [], 0
for career in (1, 2, 3):
    t1, t2, t3s2, t3s3 = EQUIP[career]
    for wtype, models in ((1, (t1, t1)), (2, (t2, t2)), (3, (t3s2, t3s3))):
        for subtype, model in zip((2, 3), models):
            n += 1
            rows.append((n, dict(career=career, type=wtype, subtype=subtype, model=model)))
write("equip_model", [
    "equip_model.xlsx: the weapon model of each career, weapon type and subtype, 18 rows, all the",
    "design's; the key is a running number.",
], rows)

# ---- display_model_cfg --------------------------------------------------------------------
rows = []


def look(t, model, effect, icon, wt):
    rows.append((len(rows) + 1, dict(type=t, model=model, effect=effect, icon=icon, weapon_type=wt)))


for slot in (1, 2):
    for career in (1, 2, 3):
        t1, t2, t3s2, t3s3 = EQUIP[career]
        for wt, model in ((1, t1), (2, t2), (3, t3s3 if slot == 1 else t3s2)):
            look(slot, model, 0, 30000 + slot * 1000 + model, wt)
        for i in range(1, 9):
            model = career * 1000 + i
            look(slot, model, 0, 30000 + slot * 1000 + model, 4)
SLOT_MODELS = {3: ([11, 12, 20, 13, 16], [21, 15, 14, 22, 23]), 4: ([1301, 1305, 1308], [2301, 2305, 2308]),
               5: ([1, 7, 1901, 1904, 1902, 1903, 1905], [5, 9, 2003, 2004, 2005, 2006, 2007]),
               6: ([11, 19, 1901, 1904, 1902, 1903, 1905], [15, 20, 2001, 2003, 2002, 2004, 2005])}
for slot in (3, 4, 5, 6):
    for sex in (1, 2):
        for i, model in enumerate(SLOT_MODELS[slot][sex - 1]):
            look(slot, model, 0, (28 + slot) * 1000 + sex * 100 + i + 1, 0)
for i in range(10):
    look(7, 0 if i < 8 else 9001 + i, 7001 + i if i < 8 else 0, 35001 + i, 0)
assert len(rows) == 120
write("display_model_cfg", [
    "display_model_cfg.xlsx: the looks of the appearance settings, 120 rows by the design's slot",
    "rules (33 per weapon slot, 10 hair, 6 head, 14 upper body, 14 lower body, 10 effect looks;",
    "icon ids of slots 3 to 6 carry the sex in their hundreds digit). The icon ids, the effect",
    "ids and the models of slots 3 to 7 are ours.",
], rows)

# ---- head_base ----------------------------------------------------------------------------
GETS = ["初始头像", "角色等级达到30级", "角色等级达到60级", "首次充值", "VIP3", "加入战盟", "竞技场排名前100",
        "完成七日活动", "战令等级达到10级", "神兵觉醒", "羽翼进阶5阶", "击败世界首领", "通关试炼之塔100层",
        "魔兽图鉴收集10个", "领地占领", "拍卖行成交10次", "登录30天", "阵营战胜利10次", "时装收集5件",
        "结婚纪念", "限时活动"]
OWN_ICONS = {1, 2, 4}
rows = []
for sex in (1, 2):
    for n in range(1, 22):
        icon = 10000 + n * 10 + sex if n in OWN_ICONS else 10000 + n * 10
        rows.append((sex * 1000 + n, dict(sex=sex, weight=1000 - n, icon=icon, get=GETS[n - 1])))
write("head_base", [
    "head_base.xlsx: the portraits, key = sex * 1000 + running number (1001 to 1021, 2001 to 2021).",
    "The design's: the weights 999 down to 979, the initial portrait's text, 10011 and 10012 for",
    "the first portrait; the other icon ids (own per sex for portraits 2 and 4 too) and texts are ours.",
], rows)

# ---- camera_args, the attribute tables ----------------------------------------------------
write("camera_args", ["camera_args.xlsx: the three camera presets, all the design's."],
      [(1, dict(fov=45, pitch=36, height=520, height2=150)), (2, dict(fov=45, pitch=36, height=970, height2=150)),
       (3, dict(fov=45, pitch=-5, height=520, height2=150))])
write("attr_base_ratio", ["attr_base_ratio.xlsx: three rows of `cd`, all the design's."],
      [(k, dict(cd=500)) for k in (1, 2, 3)])
write("apti_lv_cfg", ["apti_lv_cfg.xlsx: the pet aptitude levels 1 to 8 with their upper bounds, all the design's."],
      [(i + 1, dict(maxVal=v)) for i, v in enumerate([1000, 2000, 3000, 3500, 4000, 4500, 4999, 999999])])


def lerp(a, b, k):
    return a + (b - a) * (k - 2) / 58.0


def attr_row(k):
    if k == 1:
        base = dict(exp=1000, hp=500, phyAtk=20, crit=10, wind=5, phyDef=20)
        crit_rate, hit_rate, def_rate, mod = 0.005, 0.005, 0.00263158, 0
    elif k == 2:
        base = dict(exp=1200, hp=600, phyAtk=24, crit=12, wind=6, phyDef=24)
        crit_rate, hit_rate, def_rate, mod = 0.00451978, 0.00437854, 0.00246859, 34
    else:
        base = {f: int(round(lerp(a, b, k))) for f, a, b in
                (("exp", 1200, 12800), ("hp", 600, 6400), ("phyAtk", 24, 256), ("crit", 12, 128), ("wind", 6, 64),
                 ("phyDef", 24, 256))}
        if k == 60:
            crit_rate, hit_rate, def_rate = 0.00234375, 0.0015625, 0.00260417
        else:
            # The products points x rate run evenly from key 2's to key 60's.
            crit_rate = float("%.8g" % (lerp(12 * 0.00451978, 0.30, k) / base["crit"]))
            hit_rate = float("%.8g" % (lerp(12 * 0.00437854, 0.20, k) / base["crit"]))
            def_rate = float("%.8g" % (lerp(24 * 0.00246859, 2.0 / 3, k) / base["phyDef"]))
        mod = int(round(lerp(34, 2000, k)))
    p = base["crit"]
    row = dict(type=k, exp=base["exp"], hp=base["hp"], phyAtk=base["phyAtk"], phyDef=base["phyDef"], crit=p, antiCrit=p,
               hit=p, dodge=p, phyAtkPen=base["phyAtk"] // 2, wind=base["wind"], earth=base["wind"],
               water=base["wind"], fire=base["wind"], windResistance=base["wind"], earthResistance=base["wind"],
               waterResistance=base["wind"], fireResistance=base["wind"], defRate=def_rate, critRate=crit_rate,
               antiCritRate=crit_rate, hitRate=hit_rate, dodgeRate=hit_rate)
    for f in ("extraCritDmgRate", "antiCritDmgRate", "antiPsyDmgRate", "extraPsyDmgRate", "antiWindDmgRate",
              "extraWindDmg", "antiEarthDmgRate", "extraEarthDmg", "antiWaterDmgRate", "extraWaterDmg",
              "antiFireDmgRate", "extraFireDmg"):
        row[f] = mod
    assert len(row) == 35
    return row


write("attr_base", [
    "attr_base.xlsx: the character's experience and base attributes by key 1 to 60 (`type` = key).",
    "Keys 1, 2 and 60 hold the design's telling values; the fields it does not give and the keys",
    "between are ours: points and modifiers run evenly from key 2 to key 60, and the rates so that",
    "points x rate does (hit = dodge = anti-crit = crit points, the element values all `wind`).",
], [(k, attr_row(k)) for k in range(1, 61)])

# ---- common_skill_upgrade_cost ------------------------------------------------------------
def run(text):
    return "<font color='#d6c2a6'>" + text + "</font>"


def num(text, colour="#74fd55"):
    return "<font color='" + colour + "'>" + text + "</font>"


def jump_lines(level):
    return [[run("跳跃期间免疫一切伤害")], [run("每次跳跃消耗") + num("1") + run("个能量护盾")],
            [run("每") + num("30", "#51fdff") + run("秒恢复") + num("1") + run("个能量护盾")]]


def sprint_lines(level):
    return [[run("移动中开启冲刺")], [run("冲刺每秒消耗") + num("15") + run("点耐力")],
            [run("冲刺结束后每秒恢复") + num("5") + run("点耐力")],
            [run("一阶：耐力上限") + num("100", "#6eee51")],
            [run("二阶：耐力上限") + num("200", "#6eee51") + run("<br/>冲刺中闪避提升")],
            [run("三阶：耐力上限") + num("300", "#6eee51")],
            [run("冲刺后下一个技能伤害提升") if level >= 3 else run("三阶解锁：冲刺后下一个技能伤害提升")]]


def heal_lines(level):
    share = "%d%%" % (8 + 2 * (level - 1))
    return [[run("每") + num("15", "#51fdff") + run("秒回复生命，不受其他治疗效果影响")],
            [run("自身生命回复")], [num(share, "#6eee51")], [run("魔兽生命回复")], [num(share, "#6eee51")]]


COSTS = [(3501, 1, 0, 0), (3501, 2, 2, 4000202), (3501, 3, 4, 4000202), (3502, 1, 0, 0), (3502, 2, 1, 0),
         (3502, 3, 3, 0)] + [(3503, lv, lv - 1, 0 if lv == 1 else 4000201) for lv in range(1, 8)]
LINES = {3501: jump_lines, 3502: sprint_lines, 3503: heal_lines}
write("common_skill_upgrade_cost", [
    "common_skill_upgrade_cost.xlsx: the common skills' levels, 13 rows; skill, level, rebirth",
    "level and cost item are the design's, the `dec` lines ours, written from what the design",
    "says each skill does (3 lines for 3501, 7 for 3502, 5 for 3503).",
], [(i + 1, dict(skill_id=s, level=lv, need_zhuan_level=z, cost=c, dec=LINES[s](lv)))
    for i, (s, lv, z, c) in enumerate(COSTS)])

# ---- skill_language -----------------------------------------------------------------------
GIVEN = {101: ("技能威力", "{0}%自身攻击伤害"), 103: ("降低受治疗效果", "{0}%(持续{1}秒)"),
         106: ("技能威力", "({0}%/{1}%/{2}%)+{3}"), 135: ("斩杀", "生命低于{0}%({1}倍伤害)"),
         162: ("驱散负面效果数量", "{0}~{1}个"), 133: ("持续时间", "持续{0}秒"),
         102: ("技能威力", "{0}%自身攻击伤害+{1}点"), 110: ("技能威力", "{0}%自身攻击伤害(共{1}段)")}
OURS = [("冷却时间", "{0}秒"), ("眩晕", "{0}秒"), ("击退距离", "{0}点"), ("暴击伤害", "{0}%"), ("吸血", "{0}%"),
        ("减速", "{0}%(持续{1}秒)"), ("护盾", "{0}点(持续{1}秒)"), ("召唤数量", "{0}个"), ("伤害倍数", "{0}倍")]
KEYS = list(range(101, 111)) + list(range(131, 156)) + list(range(157, 163))
assert len(KEYS) == 41
write("skill_language", [
    "skill_language.xlsx: the labels and value templates of the rune texts, 41 keys. Rows 101, 103,",
    "106, 133, 135 and 162 and the label of 102 and 110 are the design's; the other rows are ours.",
], [(k, dict(string=GIVEN[k][0] if k in GIVEN else OURS[i % len(OURS)][0],
             change=GIVEN[k][1] if k in GIVEN else OURS[i % len(OURS)][1], is_rune=1)) for i, k in enumerate(KEYS)])

# ---- one_piece: the treasure hunting ground ----------------------------------------------
# Six levels (rebirth 0 to 5), each a normal boss (type 1) and an advanced one (type 2): boss
# 3100000 + 10 z + type, its call item 250100 + 10 z + type (sub-kind 32, the call items), its
# ten-times gift 250200 + 10 z + type, its drops 250300 + 10 z + type and the shown part of them
# 250400 + 10 z + type; the full drops end with a warrior's helmet, the career-bound item.
HUNTING = 32
TREASURE_LEVELS = range(6)
add_rows("item_data", [
    (250100 + 10 * z + t, item(("寻宝令·%d转" if t == 1 else "高级寻宝令·%d转") % z, 1, 3 + t, 250100 + t,
                               sub=HUNTING, itemkind="道具"))
    for z in TREASURE_LEVELS for t in (1, 2)
] + [
    (250200 + 10 * z + t, item(("寻宝十倍礼·%d转" if t == 1 else "高级寻宝十倍礼·%d转") % z, 1, 3 + t, 250200 + t,
                               sub=13, max_num=99, batch=0, itemkind="宝箱"))
    for z in TREASURE_LEVELS for t in (1, 2)
])
add_rows("award_config", [
    (250300 + 10 * z + t, dict(list=[dict(tid=100001, num=5 * (z + 1)), dict(tid=10016, num=1000 * (z + 1)),
                                     dict(tid=800003, num=t), dict(tid=302140100, num=1)]))
    for z in TREASURE_LEVELS for t in (1, 2)
] + [
    (250400 + 10 * z + t, dict(list=[dict(tid=100001, num=5 * (z + 1)), dict(tid=800003, num=t)]))
    for z in TREASURE_LEVELS for t in (1, 2)
])
write("one_piece", [
    "one_piece.xlsx: the treasure hunting ground's bosses by monster template id. Placeholder rows",
    "until the design's table comes: six levels of a normal (type 1) and an advanced (type 2) boss,",
    "open from rebirth levels 0 to 5; the call items, gifts and award packages are ours (see",
    "scripts/gen_design_tables.py).",
], [(3100000 + 10 * z + t, dict(item=250100 + 10 * z + t, type=t, level=50 + 20 * z, rebornlevel=z, call_need=1,
                                ten_times_ward=250200 + 10 * z + t, drops=250300 + 10 * z + t,
                                drops_show=250400 + 10 * z + t))
     for z in TREASURE_LEVELS for t in (1, 2)])
