#!/usr/bin/python3
"""Writes the independent table of solar longitudes that tests/showers checks against.

The Sun's geometric longitude on the mean ecliptic and equinox of J2000.0 from PyEphem (Debian's
python3-ephem: libastro with the VSOP87 theory and its own Delta T), a library independent of the
ERFA routines the program uses. The Sun's astrometric place (no aberration, no nutation) converted to
J2000 ecliptic coordinates is its geometric longitude to better than 0.0001 degrees: over the 8.3
minutes of light time the Sun hardly moves about the barycentre.

Usage: tools/solar_longitude_table.py > tests/showers/solar_longitude_ephem.csv
"""
import math
import sys

import ephem


def main():
    out = sys.stdout
    out.write("# Solar longitude (geometric, mean ecliptic and equinox J2000.0), degrees, from PyEphem "
              + ephem.__version__ + " (tools/solar_longitude_table.py)\n")
    out.write("jd_ut,utc,solar_longitude_deg\n")
    sun = ephem.Sun()
    # 1900 to 2100 in steps of 487.3 days (an odd step, so the rows visit every season), then each
    # tenth of the year 2026 at an odd hour.
    start = ephem.Date("1900/01/01 00:00:00")
    instants = [ephem.Date(start + i * 487.3) for i in range(150)]
    instants += [ephem.Date(ephem.Date("2026/01/01 03:17:00") + i * 36.5) for i in range(10)]
    for when in instants:
        sun.compute(when, epoch="2000")
        lon = math.degrees(ephem.Ecliptic(sun, epoch="2000").lon)
        utc = ephem.Date(when).datetime().strftime("%Y-%m-%dT%H:%M:%S")
        out.write("%.6f,%s,%.6f\n" % (ephem.julian_date(when), utc, lon))


if __name__ == "__main__":
    main()
