#!/usr/bin/python3
"""Generates tests/sky/night_events_cases.inc and
tests/sky/polar_night_events_cases.inc: the instants of the night's events at
several places, computed with PyEphem (Debian's python3-ephem, a maintained
library built on Elwood Downey's libastro), as the independent reference for
the night-events tests.

Run from the repository root:  /usr/bin/python3 tools/night_events_table.py

Conventions, the same as the code under test:
- the night that begins on a civil date runs from the place's local mean solar
  noon (12:00 UT minus the east longitude / 15 hours) to the next such noon,
  or (polar table) from 12:00 of a time zone's clock to the next;
- sunset and sunrise (and each twilight pair) bound the LONGEST stretch of the
  window with the Sun at or below the pair's altitude: sunset absent when the
  Sun is down at the window's start, sunrise absent when it is still down at
  the end; both absent when no stretch exists or the whole window is one;
  these are found here by sampling PyEphem's altitude every minute and
  bisecting each change of sign, and each crossing is checked against
  PyEphem's own next_rising / next_setting where those find it;
- moonrise, moonset and the radiant's transit are the first of their kind in
  the window, or absent;
- sunset/sunrise: Sun's centre at -0.833 deg (upper limb 16' plus standard
  refraction 34'), no atmosphere model; twilights: centre at -6, -12, -18 deg;
- moonrise/moonset: the topocentric upper limb at -34' (standard refraction);
- radiant transit: the J2000 radiant on the local meridian (upper transit).
"""
import math
import ephem

# name, latitude deg, east longitude deg, date, radiant RA h, radiant Dec deg (J2000)
CASES = [
    ("Berlin, Perseids maximum", 52.5, 13.4, (2026, 8, 12), 3.21, 58.1),
    ("Berlin, midsummer: no astronomical night", 52.5, 13.4, (2026, 6, 21), 3.21, 58.1),
    ("Tromso, midnight sun", 69.65, 18.96, (2026, 6, 21), 18.07, 33.3),
    ("Tromso, polar night", 69.65, 18.96, (2026, 12, 21), 7.47, 32.2),
    ("Longyearbyen, October", 78.22, 15.65, (2026, 10, 21), 6.35, 15.8),
    ("Sydney, Geminids", -33.87, 151.21, (2026, 12, 13), 7.47, 32.2),
    ("McMurdo, midnight sun", -77.85, 166.67, (2026, 12, 14), 7.47, 32.2),
    ("Mauna Kea, Quadrantids", 19.82, -155.47, (2027, 1, 3), 15.33, 49.5),
    ("Quito, equinox", -0.18, -78.47, (2026, 3, 20), 14.5, -2.0),
    ("La Palma, Orionids", 28.76, -17.88, (2026, 10, 21), 6.35, 15.8),
]

EVENTS = ["sunset", "sunrise", "civilDusk", "civilDawn", "nauticalDusk", "nauticalDawn",
          "astronomicalDusk", "astronomicalDawn", "moonrise", "moonset", "radiantTransit"]

DJD = 2415020.0  # ephem's dates count days from 1899-12-31 12:00 UT


def first(fn, body, start, end):
    try:
        t = fn(body, start=start)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    t = float(t)
    return t if t < end else None


SUN_PAIRS = [("sunset", "sunrise", -0.833), ("civilDusk", "civilDawn", -6.0),
             ("nauticalDusk", "nauticalDawn", -12.0),
             ("astronomicalDusk", "astronomicalDawn", -18.0)]


def observer(lat, lon):
    obs = ephem.Observer()
    obs.lat = str(lat)
    obs.lon = str(lon)
    obs.elevation = 0
    obs.pressure = 0  # refraction is in the horizon altitudes
    return obs


def sun_altitude(obs, t):
    obs.date = t
    sun = ephem.Sun()
    sun.compute(obs)
    return math.degrees(sun.alt)


def crossings(obs, start, end, h0):
    """Every instant in [start, end) where the Sun's centre passes altitude h0
    (degrees), as (instant, downward), in time order."""
    n = int(round((end - start) * 1440))
    ts = [start + i / 1440.0 for i in range(n + 1)]
    vs = [sun_altitude(obs, t) - h0 for t in ts]
    out = []
    for i in range(1, len(ts)):
        down = vs[i - 1] > 0 >= vs[i]
        up = vs[i - 1] <= 0 < vs[i]
        if not (down or up):
            continue
        lo, hi = ts[i - 1], ts[i]
        while hi - lo > 0.01 / 86400.0:
            mid = 0.5 * (lo + hi)
            if (sun_altitude(obs, mid) - h0 > 0) == down:
                lo = mid
            else:
                hi = mid
        at = 0.5 * (lo + hi)
        if at < end:
            out.append((at, down))
    return out, vs[0] <= 0


def check_with_pyephem(obs, h0, at, down):
    """PyEphem's own rising or setting search near a crossing, where it finds one."""
    obs.horizon = str(h0)
    fn = obs.next_setting if down else obs.next_rising
    try:
        t = float(fn(ephem.Sun(), start=at - 10.0 / 1440.0, use_center=True))
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return
    if abs(t - at) < 10.0 / 1440.0 and abs(t - at) * 86400.0 > 1.0:
        raise SystemExit("PyEphem's search and the scan differ by %.1f s at %s"
                         % ((t - at) * 86400.0, ephem.Date(at)))


def dark_stretch(obs, start, end, h0):
    """(setting, rising) of the longest stretch with the Sun at or below h0."""
    found, dark = crossings(obs, start, end, h0)
    for at, down in found:
        check_with_pyephem(obs, h0, at, down)
    best, best_len, since = (None, None), -1.0, None
    for at, down in found:
        if down and not dark:
            dark, since = True, at
        elif not down and dark:
            length = at - (start if since is None else since)
            if length > best_len:
                best, best_len = (since, at), length
            dark = False
    if dark:
        length = end - (start if since is None else since)
        if length > best_len:
            best = (since, None)
    return best


def sun_events(lat, lon, start, end):
    obs = observer(lat, lon)
    out = {}
    for dusk, dawn, h0 in SUN_PAIRS:
        out[dusk], out[dawn] = dark_stretch(obs, start, end, h0)
    return out


def events(lat, lon, ymd, ra_h, dec_deg):
    obs = observer(lat, lon)
    noon = float(ephem.Date("%d/%d/%d 12:00:00" % ymd)) - lon / 360.0
    start, end = noon, noon + 1.0
    moon = ephem.Moon()
    out = sun_events(lat, lon, start, end)
    obs.horizon = "-0:34"
    out["moonrise"] = first(lambda b, start: obs.next_rising(b, start=start), moon, start, end)
    out["moonset"] = first(lambda b, start: obs.next_setting(b, start=start), moon, start, end)
    star = ephem.FixedBody()
    star._ra = ephem.hours(ra_h * math.pi / 12.0)
    star._dec = ephem.degrees(dec_deg * math.pi / 180.0)
    star._epoch = ephem.J2000
    out["radiantTransit"] = first(lambda b, start: obs.next_transit(b, start=start), star, start, end)
    return out


# Polar table: name, latitude deg, east longitude deg, civil date, the zone's
# offset from UT in hours whose 12:00 starts the window (None: local mean solar
# noon). Chosen in the weeks around the ends of polar night and of midnight sun,
# where the window (a zone's noon is often an hour or more from apparent noon)
# holds a brief day or a second stretch of darkness.
POLAR_CASES = [
    ("Utqiagvik AKST, polar night ends", 71.29, -156.79, (2026, 1, 23), -9),
    ("Norilsk, polar night ends", 69.35, 88.2, (2026, 1, 15), 7),
    ("Qaanaaq, polar night ends: sunset", 77.47, -69.23, (2026, 2, 16), -2),
    ("Qaanaaq, polar night ends: civil", 77.47, -69.23, (2026, 1, 31), -2),
    ("Qaanaaq, polar night ends: nautical", 77.47, -69.23, (2026, 1, 6), -2),
    ("Longyearbyen, mean noon, first day", 78.22, 15.65, (2026, 2, 15), None),
    ("Utqiagvik AKST, polar night begins", 71.29, -156.79, (2026, 11, 17), -9),
    ("Norilsk, polar night begins", 69.35, 88.2, (2026, 11, 28), 7),
    ("Qaanaaq, polar night begins: sunset", 77.47, -69.23, (2026, 10, 25), -2),
    ("Qaanaaq, polar night begins: civil", 77.47, -69.23, (2026, 11, 10), -2),
    ("Alert, polar night begins: nautical", 82.5, -62.35, (2026, 11, 17), -5),
    ("Tromso CEST, midnight sun begins", 69.65, 18.96, (2026, 5, 16), 2),
    ("Utqiagvik AKDT, midnight sun ends", 71.29, -156.79, (2026, 8, 2), -8),
    ("89 N, mean noon, sunrise at the pole", 89.0, 0.0, (2026, 3, 17), None),
    ("McMurdo NZST, polar night ends", -77.85, 166.67, (2026, 8, 19), 12),
    ("McMurdo NZST, polar night begins", -77.85, 166.67, (2026, 4, 24), 12),
    ("McMurdo NZST, polar night: civil", -77.85, 166.67, (2026, 5, 12), 12),
    ("McMurdo NZDT, midnight sun begins", -77.85, 166.67, (2026, 10, 20), 13),
    ("Mawson, midwinter", -67.6, 62.87, (2026, 6, 10), 5),
    ("Mawson, midnight sun begins", -67.6, 62.87, (2026, 11, 28), 5),
    ("89 S NZDT, sunset at the pole", -89.0, 0.0, (2026, 3, 21), 13),
    ("89 S NZST, astronomical twilight", -89.0, 0.0, (2026, 5, 10), 12),
    ("Dakar, mean noon 16 min after apparent noon", 14.69, -17.45, (2026, 11, 3), None),
]

POLAR_EVENTS = EVENTS[:8]


def polar_window(lon, ymd, zone):
    noon = float(ephem.Date("%d/%d/%d 12:00:00" % ymd))
    noon -= lon / 360.0 if zone is None else zone / 24.0
    return noon, noon + 1.0


def jd_text(t):
    return "kNone" if t is None else "%.6f" % (t + DJD)


def main():
    lines = [
        "// Generated by tools/night_events_table.py with PyEphem %s; do not edit." % ephem.__version__,
        "// Each row: place, latitude deg, east longitude deg, civil date of the night, radiant",
        "// RA h and Dec deg (J2000), then the Julian Days (UT) of: " + ", ".join(EVENTS) + ";",
        "// kNone where absent between the local mean solar noons (for the Sun's pairs: the",
        "// longest dark stretch reaches the window's start or end, or there is none).",
    ]
    for name, lat, lon, ymd, ra, dec in CASES:
        ev = events(lat, lon, ymd, ra, dec)
        vals = ", ".join(jd_text(ev[k]) for k in EVENTS)
        lines.append('{"%s", %s, %s, %d, %d, %d, %s, %s, {%s}},' % (name, lat, lon, ymd[0], ymd[1], ymd[2], ra, dec, vals))
    with open("tests/sky/night_events_cases.inc", "w") as f:
        f.write("\n".join(lines) + "\n")

    # The radiant's azimuth and altitude at three instants of each night.
    rows = [
        "// Generated by tools/night_events_table.py with PyEphem %s; do not edit." % ephem.__version__,
        "// Each row: latitude deg, east longitude deg, JD (UT), radiant RA h and Dec deg",
        "// (J2000), then its azimuth (deg from north through east) and altitude (deg), no refraction.",
    ]
    for name, lat, lon, ymd, ra, dec in CASES:
        obs = ephem.Observer()
        obs.lat, obs.lon, obs.elevation, obs.pressure = str(lat), str(lon), 0, 0
        star = ephem.FixedBody()
        star._ra = ephem.hours(ra * math.pi / 12.0)
        star._dec = ephem.degrees(dec * math.pi / 180.0)
        star._epoch = ephem.J2000
        noon = float(ephem.Date("%d/%d/%d 12:00:00" % ymd)) - lon / 360.0
        for frac in (0.3, 0.5, 0.7):
            obs.date = noon + frac
            star.compute(obs)
            rows.append("{%s, %s, %.6f, %s, %s, %.4f, %.4f}," % (
                lat, lon, noon + frac + DJD, ra, dec, math.degrees(star.az), math.degrees(star.alt)))
    with open("tests/sky/radiant_azimuth_cases.inc", "w") as f:
        f.write("\n".join(rows) + "\n")

    polar = [
        "// Generated by tools/night_events_table.py with PyEphem %s; do not edit." % ephem.__version__,
        "// Each row: case, latitude deg, east longitude deg, Julian Day (UT) of the window's",
        "// start (12:00 of the zone's clock, or local mean noon), then the Julian Days (UT) of:",
        "// " + ", ".join(POLAR_EVENTS) + ";",
        "// kNone where absent (the longest dark stretch reaches the window's start or end).",
    ]
    for name, lat, lon, ymd, zone in POLAR_CASES:
        start, end = polar_window(lon, ymd, zone)
        ev = sun_events(lat, lon, start, end)
        vals = ", ".join(jd_text(ev[k]) for k in POLAR_EVENTS)
        polar.append('{"%s", %s, %s, %.6f, {%s}},' % (name, lat, lon, start + DJD, vals))
    with open("tests/sky/polar_night_events_cases.inc", "w") as f:
        f.write("\n".join(polar) + "\n")


if __name__ == "__main__":
    main()
