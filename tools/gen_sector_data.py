#!/usr/bin/env python3
"""Writes the sector data files of the built-in file list into data/.

Every file holds its record count on the first line, then one world record
per line in fixed columns, shifted by that file's four column offsets
(o1 importance block, o2 zone block, o3 profile, o4 stellar data). The worlds
are invented; the output depends on nothing but this script.

    python3 tools/gen_sector_data.py [output folder]
"""

import os
import random
import sys

# name: (o1, o2, o3, o4); files not named here use the base layout.
OFFSETS = {
    "Deneb.DAT": (-8, -1, 0, 0),
    "Core.DAT": (-19, 0, 0, 0),
    "Old Expanses.DAT": (-19, -1, 0, 0),
    "Far Frontiers.DAT": (-13, -4, 0, 0),
    "Solomani Rim.DAT": (-9, -1, 0, 0),
    "Gateway.DAT": (-18, -4, 0, 0),
    "Ley.DAT": (-7, 0, 0, 0),
    "Trojan Reach.DAT": (-14, 0, 0, 0),
    "Fornast.DAT": (-15, 0, 0, 0),
    "Corridor.DAT": (-14, -1, 0, 0),
    "Dark Nebula.DAT": (-8, -4, 0, 0),
    "Reavers Deep.DAT": (-13, -1, 0, 0),
    "Vland.DAT": (-14, -1, 0, 0),
    "Gushemege.DAT": (-14, -1, 0, 0),
    "Dagudashaag.DAT": (-2, -1, 0, 0),
    "Lishun.DAT": (-16, -1, 0, 0),
    "Antares.DAT": (-15, -1, 0, 0),
    "Empty Quarter.DAT": (-8, -1, 0, 0),
    "Crucis Margin.DAT": (-20, -4, 0, 0),
    "Alpha Crucis.DAT": (-12, -1, 0, 0),
    "Gvurrdon.DAT": (-14, -4, 5, 0),
    "Riftspan Reaches.DAT": (-20, -5, 0, 0),
    "Verge.DAT": (-20, -1, 0, 0),
    "Ilelish.DAT": (-17, 0, 0, 0),
    "Zarushagar.DAT": (-14, 0, 0, 0),
    "Massilia.DAT": (-13, -1, 0, 0),
    "Delphi.DAT": (-20, -1, 0, 0),
    "Interstellar Wars.DAT": (-32, 0, 0, -1),
    "Diaspora.DAT": (-13, 0, 0, 0),
    "Newworld.DAT": (-12, -4, 0, 0),
    "Aldebaran.DAT": (-17, -4, 0, 0),
    "Canopus.DAT": (-19, -4, 0, 0),
    "Magyar.DAT": (-17, -1, 0, 0),
    "Glimmerdrift.DAT": (-20, -1, 0, 0),
    "Hinterworld.DAT": (-16, -4, 0, 0),
    "Spica.DAT": (-17, -4, 0, 0),
    "Langere.DAT": (-11, -4, 0, 0),
    "Ustral Quadrant.DAT": (-14, -4, 0, 0),
    "Reft Sector.DAT": (-14, -2, 0, 0),
}

FILES = [
    "0-TEST.DAT", "KVRN.DAT", "Aldebaran.DAT", "Alpha Crucis.DAT", "Antares.DAT", "Canopus.DAT",
    "Core.DAT", "Corridor.DAT", "Crucis Margin.DAT", "Dagudashaag.DAT", "Dark Nebula.DAT",
    "Delphi.DAT", "Deneb.DAT", "Diaspora.DAT", "Empty Quarter.DAT", "Far Frontiers.DAT",
    "Fornast.DAT", "Gateway.DAT", "Glimmerdrift.DAT", "Gushemege.DAT", "Gvurrdon.DAT",
    "Hinterworld.DAT", "Ilelish.DAT", "Langere.DAT", "Ley.DAT", "Lishun.DAT", "Massilia.DAT",
    "Magyar.DAT", "Newworld.DAT", "Old Expanses.DAT", "Reavers Deep.DAT", "Reft Sector.DAT",
    "Riftspan Reaches.DAT", "Interstellar Wars.DAT", "Solomani Rim.DAT", "Spica.DAT",
    "Spinward Marches.DAT", "Trojan Reach.DAT", "Verge.DAT", "Vland.DAT", "Ustral Quadrant.DAT",
    "Zarushagar.DAT",
]

# A few files are larger; the rest hold 22 to 48 worlds. The total stays
# below 2000 so that a search over the full ranges lists every world.
LARGE = {"Core.DAT": 88, "Spinward Marches.DAT": 80, "Solomani Rim.DAT": 72}

DIGITS = "0123456789ABCDEFGHJKLMN"

ALLEGIANCES = [  # (code, weight)
    ("RzCo", 30), ("RzMa", 10), ("CsRz", 8), ("NaHu", 14), ("NaXe", 4), ("HlLe", 10),
    ("BxCm", 8), ("TqUn", 6), ("OvFr", 5), ("Cs", 3), ("Na", 3),
]

BASES = [  # (code, weight); blank most of the time
    ("  ", 70), ("N ", 6), ("S ", 6), ("NS", 4), ("W ", 3), ("NW", 2), ("D ", 1), ("M ", 2),
    ("C ", 1), ("Z ", 1), ("I ", 1), ("T ", 1),
]

# Syllables for invented names.
ONSETS = ["b", "br", "c", "d", "dr", "f", "g", "h", "k", "kr", "l", "m", "n", "p", "r", "s",
          "sh", "st", "t", "th", "tr", "v", "w", "z", "", "", ""]
VOWELS = ["a", "a", "e", "e", "i", "o", "o", "u", "ai", "ei", "ou", "y"]
CODAS = ["", "", "", "", "n", "r", "l", "s", "th", "k", "m", "nd", "rn", "x", "v"]
PREFIXES = ["New ", "Port ", "Old ", "Far ", "High ", "Low ", "Saint ", "Fort "]
SUFFIXES = [" Prime", " Reach", " Landing", " Station", " Hold", " Deep", " Gate", " Rest",
            " Crossing", " Haven", " Major", " Minor", " Drift"]

# Kept clear of names used by other settings and of the list's own names.
AVOID = {"regina", "terra", "vland", "deneb", "capital", "mora", "glisten", "trin", "efate",
         "rhylanor", "jewell", "lunion", "sylea", "zhodane", "vincennes", "libert", "medurma",
         "tripolis", "gateway", "antares", "spica", "canopus", "aldebaran", "magyar", "ley",
         "kaasu", "kuzu", "anaxias", "nulinad", "alzenei", "shumduur", "lamente", "usdiki",
         "dlan", "dukh", "tephany", "keum", "terzin", "marlheim", "empire", "liasdi", "earth",
         "mars", "venus", "luna", "dune", "arrakis", "vulcan", "krypton", "tatooine"}


def syllable(rng):
    return rng.choice(ONSETS) + rng.choice(VOWELS) + rng.choice(CODAS)


def invent_name(rng, used, width):
    for _ in range(1000):
        word = "".join(syllable(rng) for _ in range(rng.choice([2, 2, 2, 3])))
        word = word[:1].upper() + word[1:]
        if len(word) > 10:
            continue
        roll = rng.random()
        if roll < 0.08:
            name = rng.choice(PREFIXES) + word
        elif roll < 0.18:
            name = word + rng.choice(SUFFIXES)
        elif roll < 0.22:
            name = word + " " + rng.choice(["II", "III", "IV", "Beta", "Tertius"])
        else:
            name = word
        if len(name) > width or len(word) < 3:
            continue
        if word.lower() in AVOID or name.lower() in used:
            continue
        used.add(name.lower())
        return name
    raise RuntimeError("no name left")


def weighted(rng, pairs):
    total = sum(w for _, w in pairs)
    pick = rng.uniform(0, total)
    for value, w in pairs:
        pick -= w
        if pick <= 0:
            return value
    return pairs[-1][0]


def d6(rng):
    return rng.randint(1, 6)


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def make_profile(rng):
    """A world profile: starport letter and the seven values."""
    size = clamp(d6(rng) + d6(rng) - 2, 0, 10)
    small_body = rng.random() < 0.05
    if small_body:
        size = 0
    atm = 0 if size == 0 else clamp(d6(rng) + d6(rng) - 7 + size, 0, 15)
    if size == 0 or size == 1:
        hyd = 0
    else:
        hyd = d6(rng) + d6(rng) - 7 + atm
        if atm <= 1 or atm >= 10:
            hyd -= 4
        hyd = clamp(hyd, 0, 10)
    pop = clamp(d6(rng) + d6(rng) - 2, 0, 10)
    if pop == 10 and rng.random() < 0.3:
        pop = 11
    if pop == 0:
        gov = law = 0
    else:
        gov = clamp(d6(rng) + d6(rng) - 7 + pop, 0, 15)
        law = clamp(d6(rng) + d6(rng) - 7 + gov, 0, 18)
    roll = d6(rng) + d6(rng)
    port = "AAABBCCDEEX"[clamp(roll - 2, 0, 10)]
    if pop == 0:
        port = rng.choice("XXEED")
    tech = d6(rng)
    tech += {"A": 6, "B": 4, "C": 2, "X": -4}.get(port, 0)
    tech += 2 if size <= 1 else 1 if size <= 4 else 0
    tech += 1 if atm <= 3 or atm >= 10 else 0
    tech += 1 if hyd == 9 else 2 if hyd == 10 else 0
    tech += 1 if 1 <= pop <= 5 else 2 if pop == 9 else 4 if pop >= 10 else 0
    tech += 1 if gov in (0, 5) else -2 if gov == 13 else 0
    tech = clamp(tech, 0, 17)
    if pop == 0 and rng.random() < 0.7:
        tech = 0
    return {"port": port, "size": size, "small": small_body, "atm": atm, "hyd": hyd,
            "pop": pop, "gov": gov, "law": law, "tech": tech}


def uwp_text(p):
    size = "S" if p["small"] else DIGITS[p["size"]]
    return (p["port"] + size + DIGITS[p["atm"]] + DIGITS[p["hyd"]] + DIGITS[p["pop"]] +
            DIGITS[p["gov"]] + DIGITS[p["law"]] + "-" + DIGITS[p["tech"]])


def trade_codes(p):
    s, a, h, n, g, t = p["size"], p["atm"], p["hyd"], p["pop"], p["gov"], p["tech"]
    codes = []
    if 4 <= a <= 9 and 4 <= h <= 8 and 5 <= n <= 7:
        codes.append("Ag")
    if s == 0 and a == 0 and h == 0:
        codes.append("As")
    if n == 0 and g == 0 and p["law"] == 0:
        codes.append("Ba")
    if a >= 2 and h == 0:
        codes.append("De")
    if a >= 10 and h >= 1:
        codes.append("Fl")
    if 6 <= s <= 8 and a in (5, 6, 8) and 5 <= h <= 7:
        codes.append("Ga")
    if n >= 9:
        codes.append("Hi")
    if t >= 12:
        codes.append("Ht")
    if a <= 1 and h >= 1:
        codes.append("Ic")
    if a in (0, 1, 2, 4, 7, 9) and n >= 9:
        codes.append("In")
    if 1 <= n <= 3:
        codes.append("Lo")
    if 1 <= n and t <= 5:
        codes.append("Lt")
    if a <= 3 and h <= 3 and n >= 6:
        codes.append("Na")
    if 4 <= n <= 6:
        codes.append("Ni")
    if 2 <= a <= 5 and h <= 3:
        codes.append("Po")
    if a in (6, 8) and 6 <= n <= 8 and 4 <= g <= 9:
        codes.append("Ri")
    if a == 0 and s > 0:
        codes.append("Va")
    if h == 10:
        codes.append("Wa")
    return codes


def stellar_text(rng):
    def star(primary):
        letter = weighted(rng, [("O", 1), ("B", 3), ("A", 6), ("F", 14), ("G", 22), ("K", 26),
                                ("M", 28)])
        digit = str(rng.randint(0, 9))
        if primary:
            cls = weighted(rng, [("V", 60), ("IV", 8), ("III", 9), ("II", 3), ("Ia", 2), ("Ib", 2),
                                 ("VI", 3), ("D", 4)])
        else:
            cls = weighted(rng, [("V", 80), ("D", 10), ("IV", 4), ("VI", 4), ("III", 2)])
        return letter + digit + " " + cls

    count = weighted(rng, [(1, 60), (2, 30), (3, 10)])
    return " ".join(star(k == 0) for k in range(count))


def importance_of(p, codes):
    v = 0
    v += 1 if p["port"] in "AB" else -1 if p["port"] in "DEX" else 0
    v += 1 if p["tech"] >= 10 else 0
    v += -1 if p["tech"] <= 8 else 0
    v += sum(1 for c in ("Ag", "Hi", "In", "Ri") if c in codes)
    v -= 1 if p["pop"] <= 6 else 0
    return clamp(v, -4, 5)


def economic_of(rng, p, codes):
    res = d6(rng) + d6(rng)
    if p["tech"] >= 8:
        res += d6(rng) + d6(rng) - 7
    res = clamp(res, 2, 18)
    lab = clamp(p["pop"] - 1, 0, 15)
    if p["pop"] >= 4:
        inf = clamp(d6(rng) + d6(rng) + importance_of(p, codes), 0, 18)
    elif p["pop"] > 0:
        inf = d6(rng)
    else:
        inf = 0
    eff = clamp(d6(rng) - d6(rng), -5, 5)
    return DIGITS[res] + DIGITS[lab] + DIGITS[inf] + ("+" if eff >= 0 else "-") + str(abs(eff))


def cultural_of(rng, p):
    hom = clamp(p["pop"] + d6(rng) + d6(rng) - 7, 1, 18)
    acc = clamp(p["pop"] + 2 + rng.randint(-3, 3), 1, 18)
    stra = clamp(d6(rng) + d6(rng) - 2, 1, 18)
    sym = clamp(d6(rng) + d6(rng) - 7 + p["tech"], 1, 18)
    return DIGITS[hom] + DIGITS[acc] + DIGITS[stra] + DIGITS[sym]


class Line:
    """A record line being laid out in fixed columns (1-based)."""

    def __init__(self):
        self.cells = {}

    def put(self, col, text):
        for k, ch in enumerate(text):
            self.cells[col + k] = ch

    def free(self, col):
        return col not in self.cells

    def text(self):
        if not self.cells:
            return ""
        last = max(self.cells)
        return "".join(self.cells.get(c, " ") for c in range(1, last + 1)).rstrip()


def columns(offsets):
    o1, o2, o3, o4 = offsets
    return {
        "uwp": 27 + o3, "remarks": 37 + o3, "taint": 50, "ix": 80 + o1, "ex": 86 + o1,
        "cx": 94 + o1, "bases": 106 + o1, "zone": 109 + o1 + o2, "pbg": 111 + o1 + o2,
        "worlds": 115 + o1 + o2, "alleg": 118 + o1 + o2, "stellar": 123 + o1 + o2 + o4,
    }


def lay_out(world, offsets):
    """The record text of one world in the columns of a file."""
    col = columns(offsets)
    line = Line()
    line.put(1, world["hex"])
    line.put(6, world["name"])
    line.put(col["uwp"], world["uwp"])
    # Column 50 holds the taint character (blank for most worlds).
    line.put(col["taint"], world["taint"])
    if world["ix"] is not None:
        line.put(col["ix"] - 2, "{ " + world["ix"] + " }")
        line.put(col["ex"] - 1, "(" + world["ex"] + ")")
        line.put(col["cx"] - 1, "[" + world["cx"] + "]")
    line.put(col["zone"], world["zone"])
    line.put(col["pbg"], world["pbg"])
    line.put(col["worlds"], world["worlds"])
    # The allegiance keeps a blank before the stellar data; where the
    # columns leave no room for four characters it is written with two.
    alleg = world["alleg"]
    if col["alleg"] + len(alleg) >= col["stellar"]:
        alleg = alleg[:2]
    line.put(col["alleg"], alleg)
    line.put(col["stellar"], world["stellar"])
    # Bases only where their two columns meet no other field.
    if all(line.free(col["bases"] + k) for k in range(2)):
        line.put(col["bases"], world["bases"].rstrip())
    # Remarks from their column up to a blank before the importance block,
    # stepping over the taint column.
    end = col["ix"] - 4 if world["ix"] is not None else col["zone"] - 2
    pos = col["remarks"]
    for code in world["remarks"]:
        while pos <= end and not all(line.free(pos + k) for k in range(len(code))):
            pos += 1
        if pos + len(code) - 1 > end:
            break
        line.put(pos, code)
        pos += len(code) + 1
    return line.text()


def make_world(rng, hexnum, used, name_width):
    p = make_profile(rng)
    codes = trade_codes(p)
    remarks = list(codes)
    w = {"hex": hexnum, "name": invent_name(rng, used, name_width), "uwp": uwp_text(p)}
    w["taint"] = " "
    if p["atm"] in (2, 4, 7, 9) and rng.random() < 0.3:
        w["taint"] = rng.choice("2345678ABCDEFG")
    has_ext = rng.random() < 0.85
    if has_ext:
        ix = importance_of(p, codes)
        w["ix"] = ("+" if ix > 0 else "-" if ix < 0 else " ") + str(abs(ix))
        w["ex"] = economic_of(rng, p, codes)
        w["cx"] = cultural_of(rng, p) if p["pop"] > 0 else "0000"
    else:
        w["ix"] = None
    w["zone"] = weighted(rng, [(" ", 85), ("A", 11), ("R", 4)])
    w["bases"] = weighted(rng, BASES) if p["pop"] > 0 else "  "
    mult = rng.randint(1, 9) if p["pop"] > 0 else 0
    belts = weighted(rng, [(0, 45), (1, 35), (2, 15), (3, 5)])
    giants = weighted(rng, [(0, 25), (1, 25), (2, 20), (3, 15), (4, 10), (5, 5)])
    w["pbg"] = str(mult) + str(belts) + str(giants)
    count = 1 + belts + giants + rng.randint(0, 12)
    w["worlds"] = "%2d" % count
    w["alleg"] = weighted(rng, ALLEGIANCES)
    w["stellar"] = stellar_text(rng)
    w["remarks"] = remarks
    w["pop"] = p["pop"]
    return w


def pick_hexes(rng, count):
    """Hexes spread over the 32 by 40 grid, thicker around a few centres."""
    centres = [(rng.randint(4, 29), rng.randint(4, 37)) for _ in range(rng.randint(2, 4))]
    taken = set()
    while len(taken) < count:
        if rng.random() < 0.55:
            cx, cy = rng.choice(centres)
            x = int(round(rng.gauss(cx, 4)))
            y = int(round(rng.gauss(cy, 5)))
        else:
            x, y = rng.randint(1, 32), rng.randint(1, 40)
        if 1 <= x <= 32 and 1 <= y <= 40:
            taken.add((x, y))
    return sorted(taken)


def add_capitals(rng, worlds, cx):
    populous = [w for w in worlds if w["pop"] >= 6]
    rng.shuffle(populous)
    for w in populous[:rng.randint(1, 2)]:
        w["remarks"].append("Cp")
    if cx and populous[2:]:
        populous[2]["remarks"].append("Cx")


def sector_file(index, name, used):
    rng = random.Random(7919 * (index + 1))
    offsets = OFFSETS.get(name, (0, 0, 0, 0))
    count = LARGE.get(name, rng.randint(22, 48))
    name_width = 20 + offsets[2]
    worlds = [make_world(rng, "%02d%02d" % xy, used, name_width) for xy in pick_hexes(rng, count)]
    add_capitals(rng, worlds, cx=index % 5 == 2)
    return [lay_out(w, offsets) for w in worlds]


def test_world(hexnum, name, uwp, remarks, ix, ex, cx, bases, zone, pbg, worlds, alleg, stellar,
               taint=" "):
    return {"hex": hexnum, "name": name, "uwp": uwp, "remarks": remarks, "taint": taint, "ix": ix,
            "ex": ex, "cx": cx, "bases": bases, "zone": zone, "pbg": pbg, "worlds": worlds,
            "alleg": alleg, "stellar": stellar}


def test_file():
    """0-TEST.DAT: records for the parser's and the lookup's edge cases."""
    base = (0, 0, 0, 0)
    lay = lambda *a, **k: lay_out(test_world(*a, **k), base)
    recs = [
        # hex 0101, a full record
        lay("0101", "Cornerstone", "B788987-B", ["Ag", "Ri", "Cp"], "+2", "A78+2", "8A7C", "N ",
            "A", "312", "10", "RzCo", "G2 V"),
        # a comma in the name: the rest of the line is read as the next record
        lay("0204", "Vesk, Lower", "C675654-7", ["Ag", "Ni"], " 0", "965-1", "5665", "  ", " ",
            "204", " 7", "NaHu", "F7 V M2 V"),
        # a short record: the profile and nothing after it
        "0305 Shortfall            E310100-5",
        lay("0408", "Hallowmere", "A9C7ADF-D", ["Fl", "Hi"], "+3", "F9E+4", "AB8E", "NS", "R",
            "723", "14", "CsRz", "B1 Ia", taint="E"),
        # no extensions, world count written left
        lay("0512", "Qirrastane", "X200000-0", ["Ba", "Va"], None, "", "", "  ", " ", "002",
            "7 ", "Na", ""),
        # the same name and profile twice
        lay("0810", "Twin Lanterns", "C566776-8", ["Ag"], "-1", "864+0", "6656", "S ", " ", "901",
            " 9", "HlLe", "K5 IV", taint="7"),
        lay("2215", "Twin Lanterns", "C566776-8", ["Ag"], "-1", "864+0", "6656", "S ", " ", "612",
            "11", "HlLe", "M0 III", taint="7"),
        lay("1317", "Oskarrow", "DS00212-9", ["As", "Lo"], "-2", "211-3", "2433", "  ", " ", "113",
            " 3", "cs", "K7 D"),
        lay("1422", "Brenvale", "B87A899-C", ["Hi", "In", "Wa", "Cx"], "+4", "CBF+5", "9C9F",
            "NW", " ", "404", "12", "RzMa", "M2 VI"),
        lay("3140", "Farthest Light", "A443FDJ-G", ["Po", "Hi", "In"], "+3", "DCD+3", "BDAG", "D ",
            "R", "912", "16", "BxCm", "A0 II"),
        # beyond the count once the comma has split a record: never read
        lay("1810", "Anchorage", "B564674-9", ["Ag", "Ni", "Ga"], "+1", "A56+1", "7777", "W ", " ",
            "523", "10", "RzCo", "G0 V K3 V M4 D"),
    ]
    return recs


def write_file(folder, name, records):
    with open(os.path.join(folder, name), "w", newline="\n") as out:
        out.write("%d\n" % len(records))
        for rec in records:
            out.write(rec + "\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data")
    os.makedirs(folder, exist_ok=True)
    used = set()
    for index, name in enumerate(FILES):
        if name == "0-TEST.DAT":
            records = test_file()
        else:
            records = sector_file(index, name, used)
        write_file(folder, name, records)


if __name__ == "__main__":
    main()
