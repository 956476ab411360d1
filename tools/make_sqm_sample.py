#!/usr/bin/python3
"""Writes a made-up sky-quality meter data file for trying `skyvane log import`.

Usage: make_sqm_sample.py --out-dir DIR [--lat DEG --lon DEG]

The file, DIR/SQM-sample.dat, is in the IDA's "community standard for skyglow
observations" text format as Unihedron's SQM-LU-DL logger writes it: a '#'
header with the meter's position, then one reading every 5 minutes from
2026-08-12 19:00 to 2026-08-13 03:00 UT. The default position lies 0.2 km from
session 1 of tools/make_vmdb_sample.py (Hochheide, 52.3812 N 13.0645 E), so
that the readings attach to that session's night. The readings are made up
(a sky darkening after dusk to about 21.3 mag/arcsec^2 and brightening
towards dawn), not measured; the file prints its own path.
"""

import argparse
import datetime
import math
import os

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out-dir", required=True)
parser.add_argument("--lat", type=float, default=52.3830)
parser.add_argument("--lon", type=float, default=13.0660)
args = parser.parse_args()

HEADER = """# Definition of the community standard for skyglow observations 1.0
# URL: http://www.darksky.org/NSBM/sdf1.0.pdf
# Number of header lines: 12
# This data is released under the following license: ODbL 1.0
# Device type: SQM-LU-DL
# Instrument ID: SKYVANE-SAMPLE
# Location name: Hochheide (made up)
# Position (lat, lon, elev(m)): {lat:.4f}, {lon:.4f}, 44
# Local timezone: Europe/Berlin
# UTC Date & Time, Local Date & Time, Temperature, Counts, Frequency, MSAS
# YYYY-MM-DDTHH:mm:ss.fff;YYYY-MM-DDTHH:mm:ss.fff;Celsius;number;Hz;mag/arcsec^2
# END OF HEADER
"""

os.makedirs(args.out_dir, exist_ok=True)
path = os.path.join(args.out_dir, "SQM-sample.dat")
start = datetime.datetime(2026, 8, 12, 19, 0, 0)
with open(path, "w", encoding="utf-8", newline="\n") as out:
    out.write(HEADER.format(lat=args.lat, lon=args.lon))
    for i in range(8 * 12 + 1):
        ut = start + datetime.timedelta(minutes=5 * i)
        local = ut + datetime.timedelta(hours=2)
        hours = 5 * i / 60.0  # since 19:00 UT
        # Dark from about 21 UT to 1 UT, twilight on both sides.
        dark = min(1.0, max(0.0, (hours - 0.5) / 2.0), max(0.0, (8.0 - hours) / 2.0))
        msas = 17.5 + 3.8 * math.sin(dark * math.pi / 2.0) + 0.07 * math.sin(1.7 * i)
        temperature = 18.0 - 0.05 * i
        frequency = 10.0 ** ((19.0 - msas) / 2.5) * 10.0
        out.write(
            f"{ut:%Y-%m-%dT%H:%M:%S}.000;{local:%Y-%m-%dT%H:%M:%S}.000;"
            f"{temperature:.1f};0;{frequency:.2f};{msas:.2f}\n"
        )
print(path)
