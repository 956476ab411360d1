#!/usr/bin/env python3
"""Writes a made-up IMO Visual Meteor Database (VMDB) file set: a Session, a
Rate and a Magnitude CSV file in the layout of the IMO's exports, for the
tests and the benchmarks of `skyvane log`. Every name, place and count is
invented (a seeded random generator: the same arguments give the same bytes).

  python3 tools/make_vmdb_sample.py --out-dir DIR            # small set
  python3 tools/make_vmdb_sample.py --out-dir DIR --year 2025  # a whole year:
      100 000 rate rows and 30 000 magnitude rows
  --no-lm      the Magnitude file without its Lm column

Numbers are written in the shortest decimal form that reads back to the same
value, without exponent and without a trailing ".0"; times in UT
"YYYY-MM-DD HH:MM:SS"; rows ordered by id; LF line ends. Shower codes and
activity periods come from resources/showers.csv.
"""
import argparse
import csv
import datetime
import math
import os
import random
import sys

SESSION_COLUMNS = ["Session ID", "Observer ID", "Actual Observer Name", "Submitter ID",
                   "Submitted by", "Latitude", "Longitude", "Elevation", "City", "Country"]
RATE_COLUMNS = ["Rate ID", "User ID", "Obs Session ID", "Start Date", "End Date", "Ra", "Decl",
                "Teff", "F", "Lm", "Shower", "Method", "Number"]
MAGNITUDE_COLUMNS = ["Magnitude ID", "User ID", "Obs Session ID", "Shower", "Start Date",
                     "End Date", "Mag N6", "Mag N5", "Mag N4", "Mag N3", "Mag N2", "Mag N1",
                     "Mag 0", "Mag 1", "Mag 2", "Mag 3", "Mag 4", "Mag 5", "Mag 6", "Mag 7"]

# Invented sites: (city, country, latitude, longitude, elevation in metres).
SITES = [
    ("Hochheide", "DE", 52.3812, 13.0645, 44),
    ("Val d'Étoiles; Col", "FR", 44.6971, 6.8502, 2936),
    ("Puerto Oscuro", "ES", 37.2183, -2.5461, 2168),
    ("Kivijärvi", "FI", 63.1207, 25.0832, 118),
    ("Stará Hora", "CZ", 49.9117, 14.7804, 521),
    ("Dry Creek", "US", 31.6711, -110.9517, 1268),
    ("Karoo Flats", "ZA", -32.3756, 20.8107, 1798),
    ("Mount Dew", "AU", -31.2733, 149.0611, 1165),
]
OBSERVERS = [("MULJU", "Jürgen Müller"), ("ROSMA", "Marta Rossi"), ("OBRSE", "Seán O'Brien"),
             ("NAKYU", "Yuki Nakamura"), ("SMIAN", "Anna \"Kit\" Smith"), ("DUBPI", "Pierre Dubois")]


def num(x):
    """The shortest decimal that reads back to x, without exponent or '.0'."""
    text = repr(float(x))
    if "e" in text or "E" in text:
        text = format(float(x), ".17f").rstrip("0").rstrip(".")
    if text.endswith(".0"):
        text = text[:-2]
    if text == "-0":
        text = "0"
    return text


def perception(dm):
    if dm <= -0.5:
        return 0.0
    x = dm + 0.5
    return 1.0 - math.exp(-(0.0037 * x + 0.0019 * x ** 2 + 0.00271 * x ** 3 + 0.0009 * x ** 4))


def half(count_halves):
    return str(count_halves // 2) + (".5" if count_halves % 2 else "")


def field(text):
    if any(c in text for c in ';"\r\n'):
        return '"' + text.replace('"', '""') + '"'
    return text


def ut(t):
    return t.strftime("%Y-%m-%d %H:%M:%S")


def read_showers(path):
    showers = []
    with open(path, encoding="utf-8") as f:
        for row in csv.reader(line for line in f if not line.startswith("#")):
            if not row or row[0] != "shower":
                continue
            code, start, end, zhr = row[1], row[4], row[5], row[13] if len(row) > 13 else ""
            if code == "ANT":
                continue
            try:
                zhr_value = float(zhr)
            except ValueError:
                zhr_value = 2.0
            showers.append((code, tuple(map(int, start.split("-"))), tuple(map(int, end.split("-"))),
                            zhr_value))
    return showers


def active(shower, day):
    _, start, end, _ = shower
    md = (day.month, day.day)
    return start <= md <= end if start <= end else (md >= start or md <= end)


class Writer:
    def __init__(self, rng, showers, with_lm):
        self.rng = rng
        self.showers = showers
        self.with_lm = with_lm
        self.sessions, self.rates, self.magnitudes = [], [], []
        self.next_rate = 1001
        self.next_magnitude = 501

    def session(self, sid, site, observer):
        city, country, lat, lon, elev = site
        code, name = observer
        self.sessions.append([str(sid), code, name, code, name, num(lat), num(lon), num(elev), city,
                              country])

    def night(self, sid, site, evening, periods, period_minutes, max_rates=None,
              max_magnitudes=None):
        """Rate rows of the night that begins on the date `evening` at the site,
        and magnitude distributions of pairs of periods; returns the rows added."""
        rng = self.rng
        lon = site[3]
        start = datetime.datetime(evening.year, evening.month, evening.day, 21, 0) - \
            datetime.timedelta(hours=lon / 15.0)
        start = start.replace(minute=0, second=0)
        codes = [s for s in self.showers if active(s, evening)]
        codes.sort(key=lambda s: -s[3])
        codes = [("SPO", None, None, 10.0)] + codes[:4]
        spans = []
        lm_of = []
        for k in range(periods):
            begin = start + datetime.timedelta(minutes=k * period_minutes)
            end = begin + datetime.timedelta(minutes=period_minutes)
            teff = round(period_minutes / 60.0 * rng.choice([1.0, 1.0, 0.95, 0.9]), 3)
            f = rng.choice([1, 1, 1, 1.05, 1.11, 1.25])
            lm = round(rng.uniform(5.6, 6.8), 2)
            field_centre = rng.random() < 0.5
            ra = round(rng.uniform(0, 359.9), 1) if field_centre else None
            dec = round(rng.uniform(-20, 80), 1) if field_centre else None
            spans.append((begin, end))
            lm_of.append(lm)
            for code, _, _, zhr in codes:
                if max_rates is not None and len(self.rates) >= max_rates:
                    break
                mean = zhr * teff * 0.35 * (0.6 + 0.4 * k / max(1, periods - 1))
                n = max(0, int(round(rng.gauss(mean, math.sqrt(mean + 0.25)))))
                self.rates.append([str(self.next_rate), str(sid * 10), str(sid), ut(begin), ut(end),
                                   "" if ra is None else num(ra), "" if dec is None else num(dec),
                                   num(teff), num(f), num(lm), code, rng.choice("CCCP"), str(n)])
                self.next_rate += 1
        for k in range(0, periods - 1, 2):
            for code, _, _, _ in codes[:3]:
                if max_magnitudes is not None and len(self.magnitudes) >= max_magnitudes:
                    return
                total = rng.randint(15, 35)
                lm = round((lm_of[k] + lm_of[k + 1]) / 2, 2)
                # classes drawn from r^m times the perception probability
                # (Koschack & Rendtel 1990), r = 2.4
                weights = [perception(lm - m) * 2.4 ** m for m in range(-6, 8)]
                halves = [0] * 14
                for m in rng.choices(range(-6, 8), weights=weights, k=total):
                    halves[m + 6] += 2
                for _ in range(rng.randint(0, 3)):
                    i = rng.randrange(0, 13)
                    if halves[i] >= 2:
                        halves[i] -= 1
                        halves[i + 1] += 1
                row = [str(self.next_magnitude), str(sid * 10), str(sid), code, ut(spans[k][0]),
                       ut(spans[k + 1][1])] + [half(h) for h in halves]
                if self.with_lm:
                    row.append(num(lm) if rng.random() < 0.8 else "")
                self.magnitudes.append(row)
                self.next_magnitude += 1

    def write(self, out_dir, stem):
        def write_file(kind, header, rows):
            path = os.path.join(out_dir, "%s-%s.csv" % (kind, stem))
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(";".join(header) + "\n")
                for row in rows:
                    f.write(";".join(field(x) for x in row) + "\n")
            print(path)
        write_file("Session", SESSION_COLUMNS, self.sessions)
        write_file("Rate", RATE_COLUMNS, self.rates)
        write_file("Magnitude", MAGNITUDE_COLUMNS + (["Lm"] if self.with_lm else []),
                   self.magnitudes)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out-dir", required=True)
    parser.add_argument("--year", type=int, help="a whole year: 100000 rate and 30000 magnitude rows")
    parser.add_argument("--no-lm", action="store_true", help="no Lm column in the Magnitude file")
    args = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    showers = read_showers(os.path.join(here, "..", "resources", "showers.csv"))
    os.makedirs(args.out_dir, exist_ok=True)
    rng = random.Random(20260812 if args.year is None else args.year)
    w = Writer(rng, showers, not args.no_lm)
    if args.year is None:
        nights = [(1, 0, 0, datetime.date(2026, 8, 12)), (2, 1, 1, datetime.date(2026, 8, 12)),
                  (3, 4, 2, datetime.date(2026, 12, 13)), (4, 6, 5, datetime.date(2026, 5, 5))]
        for sid, site, observer, evening in nights:
            w.session(sid, SITES[site], OBSERVERS[observer])
            w.night(sid, SITES[site], evening, 6, 60)
        w.write(args.out_dir, "sample")
    else:
        sid = 1
        day = datetime.date(args.year, 1, 1)
        while len(w.rates) < 100000 or len(w.magnitudes) < 30000:
            site = SITES[sid % len(SITES)]
            observer = OBSERVERS[sid % len(OBSERVERS)]
            w.session(sid, site, observer)
            w.night(sid, site, day, 8, 45, 100000, 30000)
            sid += 1
            if sid % 7 == 0:
                day += datetime.timedelta(days=1)
                if day.year != args.year:
                    day = datetime.date(args.year, 1, 1)
        w.write(args.out_dir, "IMO-VMDB-Year-%d" % args.year)
    return 0


if __name__ == "__main__":
    sys.exit(main())
