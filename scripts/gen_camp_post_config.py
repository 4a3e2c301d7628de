#!/usr/bin/env python3
"""Writes the personal faction rank tables: res/config/camp_post.tbl (ranks 0..85) and
res/config/noble_task.tbl (the rank tasks 4318..4402).

Ranks 0 to 4 and 85 carry the design's values; the ranks between follow its patterns (trial
dungeon 100000 + rank, award package 80001 + rank, task 4318 + rank - 1, icon 10000 + step,
thirteen steps whose last rank is a step-up) with amounts rising from rank 1's to rank 85's,
until the design's table comes. Run once; the files are committed.
"""
import os

NUMS = ["一", "二", "三", "四", "五", "六", "七", "八", "九", "十"]
STEP_NAMES = ["勇者", "精锐", "骑士", "统领", "将军", "元帅", "公爵", "领主", "王者", "圣者", "天尊", "战神", "神卫"]
# Ranks per step: step 1 holds ranks 0..3, step 13 only rank 85.
STEP_SIZES = [4, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 10, 1]
ATTR_IDS = [102, 103, 105, 104, 107, 108]
ATTR_1 = [158, 4, 3, 3, 25, 10]
ATTR_85 = [68348, 1709, 1367, 1367, 9945, 9660]
TASK_FUNCS = [1036, 1037, 90013, 90036]  # faction tasks, mine, daily, faction activities
LAST = 85


def lerp(a, b, i, lo, hi):
    return round(a + (b - a) * (i - lo) / (hi - lo))


def ranks():
    out = []
    level = 0
    for step, size in enumerate(STEP_SIZES, start=1):
        for k in range(size):
            out.append((level, step, k, size))
            level += 1
    assert level == LAST + 1
    return out


def stamina(step):
    return 1 if step == 1 else 2 if step <= 4 else 3 if step <= 8 else 4


def row(level, step, k, size):
    sname = STEP_NAMES[step - 1]
    icon_level = k if step == 1 else k + 1
    if level == 0:
        name = "战盟勇者"
        icon_level = 1
    else:
        name = sname + NUMS[icon_level - 1] + "级"
    if icon_level == 10:
        stored_icon_level = 10  # the value object reads 10 as 0
    else:
        stored_icon_level = icon_level
    typ = 2 if (k == size - 1 and level != LAST) else 1
    fixed_fight = {0: 10000, 1: 87000, 2: 101000, 3: 115000, 4: 124000, 85: 15941000}
    if level in fixed_fight:
        fight = fixed_fight[level]
    else:
        fight = round(124000 * (15941000 / 124000) ** ((level - 4) / (LAST - 4)) / 1000) * 1000
    fixed_lead = {0: 25, 1: 32, 2: 37, 3: 42, 4: 45, 85: 365}
    lead = fixed_lead.get(level, lerp(45, 365, level, 4, LAST))
    task = 0 if level == 0 else 4318 + level - 1
    if level == 0:
        rng, phys, limit = 0, 0, 0
    elif step == 1:
        rng, phys, limit = 1, 1, 1
    else:
        rng = lerp(3, 55, level, 4, LAST)
        phys = limit = stamina(step)
    if level == 0:
        attrs = [0] * 6
    else:
        attrs = [lerp(a, b, level, 1, LAST) for a, b in zip(ATTR_1, ATTR_85)]
    attr = ", ".join("{ type = %d, val = %d }" % (i, v) for i, v in zip(ATTR_IDS, attrs))
    if step == 13:
        font = ("10008", "A")
    else:
        font = ("%d" % (10002 + (step - 1) // 2), "A" if step % 2 == 1 else "B")
    return ('    [%d] = { level_id = %d, name = "%s", level_name = "%s", level_step = %d, icon = %d, '
            'icon_level = %d, type = %d, fight = %d, award_id = %d, attr = { %s }, lead_level = %d, '
            'dup_id = %d, task_id = %d, range_multiple = %d, physical_num = %d, consume_physical_num = 1, '
            'physical_limit_num = %d, camp_fire_num = %d, font = { "%s", "%s" } },'
            % (level, level, name, sname, step, 10000 + step, stored_icon_level, typ, fight, 80001 + level,
               attr, lead, 100000 + level, task, rng, phys, limit, 1 if step <= 6 else 2, font[0], font[1]))


def task_row(n):
    tid = 4317 + n
    target = 5 + (n - 1) // 10 * 5
    func = TASK_FUNCS[(n - 1) % len(TASK_FUNCS)]
    return '    [%d] = { task_id = %d, name = "战盟历练%d", value = %d, openModule = %d },' % (n, tid, n, target, func)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "config")
    with open(os.path.join(root, "camp_post.tbl"), "w", encoding="utf-8") as f:
        f.write("-- camp_post: the personal faction ranks, keyed by level_id (written by\n"
                "-- scripts/gen_camp_post_config.py). Ranks 0-4 and 85 as designed; the others ours.\n")
        f.write("local camp_post = {\n")
        for r in ranks():
            f.write(row(*r) + "\n")
        f.write("}\nreturn camp_post\n")
    with open(os.path.join(root, "noble_task.tbl"), "w", encoding="utf-8") as f:
        f.write("-- noble_task: the rank tasks, rows 1.. without gaps (written by\n"
                "-- scripts/gen_camp_post_config.py); names, targets and function ids ours.\n")
        f.write("local noble_task = {\n")
        for n in range(1, LAST + 1):
            f.write(task_row(n) + "\n")
        f.write("}\nreturn noble_task\n")


if __name__ == "__main__":
    main()
