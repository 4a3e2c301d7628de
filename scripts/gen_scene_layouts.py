#!/usr/bin/env python3
"""Writes the shipped scene layouts res/config/maps/<scene id>.tbl and their map_config rows.

The sections, their counts and the named ids (portals, transfers, dialogues, camera presets,
NPCs, doors) are the design's; positions, labels, editor ids and the spawn tables are ours, from
a fixed seed, so that a run of this script gives the same files again. The files follow the
layout exporter's form: no comment lines, `return { ... }` of one record, reals with six
decimals and the empty animation name in single quotes.
"""
import os
import random

OUT = os.path.join(os.path.dirname(__file__), "..", "res", "config", "maps")


class Scene:
    def __init__(self, sid, rng):
        self.sid = sid
        self.rng = rng
        self.next_id = 1
        self.sections = {k: {} for k in ["trigger", "exits", "revival_area", "npc_area", "always_npc_area",
                                         "npcBornAttrs", "npc", "obstructs", "transfers", "plots"]}
        self.descending = set()
        self.used = set()

    # Editor ids are unique across the sections of a layout.
    def eid(self, fixed=None):
        if fixed is not None:
            assert fixed not in self.used
            self.used.add(fixed)
            return fixed
        self.next_id += self.rng.randint(1, 4)
        while self.next_id in self.used:
            self.next_id += 1
        self.used.add(self.next_id)
        return self.next_id

    def pos(self):
        return (self.rng.randint(200, 9800), self.rng.randint(-40, 120), self.rng.randint(200, 9800))

    def trigger(self, enter, eparams, leave=0, lparams=(), w=None, h=None, name="", eid=None, pos=None):
        self.sections["trigger"][self.eid(eid)] = [
            ("name", name), ("shape", 0), ("worldPos", pos or self.pos()),
            ("width", w or self.rng.choice([300, 500, 800, 1200])), ("height", h or self.rng.choice([300, 500, 800])),
            ("enterEvent", enter), ("enterEventParams", list(eparams)), ("leaveEvent", leave),
            ("leaveEventParams", list(lparams)), ("isBegin", 0)]

    def task(self, n, kind=3, both=False):
        for _ in range(n):
            t = self.sid * 100 + self.rng.randint(1, 99)
            self.trigger(kind, [t], kind if both else 0, [t] if both else [])

    def camera(self, preset, eid=None):
        self.trigger(11, [preset], 11, [1], w=2000, h=1500, eid=eid)

    def exit(self, portal, exported=True, full=True, eid=None):
        row = [("name", self.rng.choice(["", "传送门", str(portal)]))]
        if full:
            row.append(("campID", 0))
        row += [("shape", 0), ("worldPos", self.pos()), ("width", 300), ("height", 300), ("portalID", portal)]
        if full:
            row.append(("isExported", 1 if exported else 0))
        self.sections["exits"][self.eid(eid)] = row

    def revival(self, n, full=True):
        for _ in range(n):
            row = [("name", "")]
            if full:
                row.append(("campID", 0))
            row += [("shape", 0), ("worldPos", self.pos()), ("width", 500), ("height", 500), ("degree", 0)]
            self.sections["revival_area"][self.eid()] = row

    def spawn(self, template, exported=0, loops=0, fixed=None, name="", survive=0):
        rnd = fixed is None
        d1, d2 = (0, 360) if rnd else (fixed, fixed)
        self.sections["always_npc_area"][self.eid()] = [
            ("name", name), ("shape", 0), ("worldPos", self.pos()), ("width", 1), ("height", 1),
            ("npcGroupID", template), ("count", 1), ("refreshCount", 0), ("refreshRandom", 0),
            ("positionRandom", 1 if rnd else 0), ("delayRange1", 0), ("delayRange2", 0), ("loopCount", loops),
            ("minimumSurvive", survive), ("degree1", d1), ("degree2", d2), ("finishEvent", 0),
            ("finishEventParams", []), ("isEnd", 0), ("isExported", exported), ("exportOrder", 0), ("pathID", 0)]

    def spawn_table(self, n=None, loops=False):
        n = n or self.rng.randint(20, 40)
        templates = [self.sid * 1000 + i for i in range(1, 6)]
        for _ in range(n):
            self.spawn(self.rng.choice(templates), loops=self.rng.randint(1, 3) if loops else 0)

    def npcs(self, ids, sorts=False, with_sort=True, path=None):
        for i, npc in enumerate(ids):
            row = [("id", npc), ("worldPos", self.pos()), ("pathId", path if (path and i == 0) else 0),
                   ("isExported", 1)]
            if with_sort:
                row.append(("mapSort", i + 1 if sorts else 0))
            self.sections["npc"][self.eid()] = row

    def wall(self, n, effect=0, scale=1.0, shape=0, depth=100):
        for _ in range(n):
            self.sections["obstructs"][self.eid()] = [
                ("name", ""), ("shape", shape), ("worldPos", self.pos()),
                ("width", self.rng.choice([600, 1500, 4000, 20000])), ("height", self.rng.choice([1000, 5000, 50000])),
                ("depth", depth), ("effectID", effect), ("effectScale", float(scale)),
                ("rotationY", round(self.rng.uniform(-92, 102), 6))]

    def transfer(self, tid, full=True):
        row = [("name", "")]
        if full:
            row.append(("campID", 0))
        row += [("shape", 0), ("worldPos", self.pos()), ("width", 300), ("height", 300), ("transferID", tid)]
        if full:
            row.append(("isExported", 1))
        self.sections["transfers"][self.eid()] = row

    def plot(self, plot_id):
        self.sections["plots"][self.eid()] = [("name", ""), ("shape", 0), ("worldPos", self.pos()), ("width", 600),
                                            ("height", 600), ("plotID", plot_id)]


def text(v):
    if isinstance(v, str):
        return '"' + v + '"'
    if isinstance(v, float):
        return "%.6f" % v
    if isinstance(v, tuple) or isinstance(v, list):
        return "{ " + ", ".join(text(x) for x in v) + " }" if v else "{}"
    return str(v)


def write(scene):
    lines = ["return {", "    sceneId = %d," % scene.sid]
    for key, rows in scene.sections.items():
        if key != "npcBornAttrs" and not rows:
            continue
        if not rows:
            lines.append("    %s = {}," % key)
            continue
        lines.append("    %s = {" % key)
        ids = sorted(rows, reverse=key in scene.descending)
        for i in ids:
            fields = []
            for name, v in rows[i]:
                fields.append("%s = %s" % (name, "''" if v == "''" else text(v)))
            lines.append("        [%d] = { %s }," % (i, ", ".join(fields)))
        lines.append("    },")
    lines.append("}")
    with open(os.path.join(OUT, "%d.tbl" % scene.sid), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def build():
    scenes = {}

    def s(sid):
        sc = Scene(sid, random.Random(sid))
        scenes[sid] = sc
        return sc

    a = s(101); a.task(4); a.task(1, kind=5); a.camera(2); a.exit(10101); a.exit(10103); a.revival(4); a.spawn_table()
    a = s(102); a.task(12); a.trigger(0, []); a.spawn_table()
    a = s(103); a.revival(1); a.spawn_table(); a.npcs([103000 + i for i in range(1, 18)]); a.transfer(10301)
    a.descending.add("npc")
    a = s(104); a.revival(1); a.spawn_table()
    for sid in (105, 106):
        a = s(sid); a.task(1); a.revival(1); a.spawn_table()
    a = s(107); a.task(10); a.trigger(0, []); a.spawn_table()
    a = s(108); a.task(1); a.spawn_table()
    a = s(109); a.task(3); a.revival(1); a.spawn_table()
    a = s(10101); a.trigger(7, [25, 0], name="剧情"); a.camera(900); a.camera(900); a.revival(1)
    a.spawn(101001, loops=1, fixed=-99); a.spawn(101002, loops=2, fixed=180); a.npcs([200101]); a.wall(3)
    a = s(10102); a.camera(2); a.revival(1); a.spawn(101003, loops=2, fixed=90); a.wall(3)
    a = s(10103); a.camera(2); a.revival(1); a.spawn(101004, fixed=0); a.npcs([200103]); a.wall(3)
    a = s(10104); a.camera(2); a.revival(1)
    for i in range(4):
        a.spawn(101005 + i, loops=i + 1, fixed=45)
    a.npcs([200104, 200105])
    a = s(10201); a.task(1); a.revival(1)
    for i in range(4):
        a.spawn(102001 + i, exported=1)
    a.npcs([200201, 200202, 200203, 200204])
    for sid in (10202, 10203):
        a = s(sid); a.spawn(sid * 10 + 1, exported=1, loops=1, fixed=270); a.npcs([sid * 100 + 1])
    a = s(10301); a.spawn_table(n=12, loops=True); a.npcs([200301])
    s(10302)
    a = s(1001); a.revival(1)
    a = s(1002); a.exit(10, full=False); a.revival(1, full=False)
    a = s(1003); a.exit(100301, eid=None); a.exit(100302); a.revival(1); a.spawn_table()
    a.npcs([100301, 100302, 100303, 100304, 100305], sorts=True)
    a = s(1004); a.exit(21); a.revival(7)
    for i in range(7):
        a.spawn(1051 + i, exported=1, name="首领%d" % (i + 1), fixed=0)
    for _ in range(4):
        a.spawn(21102)
    a = s(1005); a.revival(3)
    a = s(1006); a.trigger(9, [100599], 9, [100599], w=5000, h=5000)
    a = s(1008); a.revival(2)
    a = s(1009); a.task(1); a.exit(100901); a.exit(100902); a.revival(3); a.spawn_table()
    a.npcs([100900 + i for i in range(1, 9)], sorts=True)
    a.descending.add("always_npc_area")
    a = s(1012); a.exit(101201); a.revival(1)
    for sid in (1016, 1024, 1026, 1031):
        s(sid)
    a = s(1029); a.exit(901); a.revival(1)
    a = s(1032); a.exit(103201); a.exit(103202); a.revival(1); a.spawn_table()
    a.npcs([103200 + i for i in range(1, 13)])
    a = s(10031); a.trigger(7, [27, 0]); a.camera(2); a.revival(1); a.spawn(100311, fixed=0); a.npcs([200103]); a.wall(1)
    a = s(10091); a.revival(1)
    for i in range(5):
        a.spawn(100911 + i, exported=1, loops=1 + i % 2, fixed=90)
    a.wall(1, effect=6051)
    a = s(10099)
    a.used.add(94)
    a.trigger(2, [1009901], 2, [1009901]); a.task(1); a.task(1, kind=5); a.trigger(8, [1009902])
    a.trigger(10, [800], 10, [800], w=4000, h=4000)
    a.exit(53, full=False); a.used.discard(94); a.exit(1001, full=False, eid=94); a.exit(20, full=False)
    a.revival(4, full=False); a.spawn_table()
    a.npcs([1009900 + i for i in range(1, 8)], with_sort=False, path=72)
    a.transfer(1009901, full=False); a.transfer(1009902, full=False); a.plot(100)
    a = s(10321); a.task(1); a.exit(1032101); a.exit(1032102); a.revival(1); a.spawn_table()
    a.sections["npcBornAttrs"][1032102] = [("bornBGM", 0), ("bornPlot", 2147483647), ("bornAnimEnabled", 0),
                                           ("bornCharacterAnim", "''"), ("bornCharacterPos", [0.0, 0.0])]
    a.npcs([1032100 + i for i in range(1, 10)])
    a = s(10322); a.task(1); a.revival(1)
    for i in range(5):
        a.spawn(103221 + i, loops=1 + i % 2, fixed=0)
    a.npcs([1032201, 1032202]); a.wall(1, effect=6051, scale=2.0, shape=1, depth=5000)
    a = s(10323); a.camera(2); a.revival(1)
    for i in range(7):
        a.spawn(103231 + i, loops=1 + i % 4, fixed=0, survive=2147483647 if i == 0 else 0)
    a.wall(2)
    a = s(10324); a.revival(1); a.spawn(103241, fixed=0)
    return scenes


# The scene table's rows of the catalogued scenes: 101 is the open field map (type 1); 10101 to
# 10103 are its copies (type 2, sub-type 1, its terrain "101"); 1004 is the boss home. The
# names and the other types are ours.
def write_map_config(scenes):
    lines = ["-- map_config.xlsx: the scenes with a shipped layout; rows ours where marked in the README.",
             "local map_config = {"]
    for sid in sorted(scenes):
        kind, sub, res, name = 0, 0, str(sid), "场景%d" % sid
        if sid == 101:
            kind = 1
        elif sid in (10101, 10102, 10103):
            kind, sub, res = 2, 1, "101"
        if sid == 1004:
            name = "首领之家"
        lines.append('    [%d] = { name = "%s", type = %d, sub_type = %d, resid = "%s" },' % (sid, name, kind, sub, res))
    lines += ["}", "return map_config"]
    with open(os.path.join(OUT, "..", "map_config.tbl"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    scenes = build()
    for scene in scenes.values():
        write(scene)
    write_map_config(scenes)


if __name__ == "__main__":
    main()
