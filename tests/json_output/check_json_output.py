#!/usr/bin/python3
"""Every command's JSON, byte for byte, and read back by Python's parser.

Usage: check_json_output.py SKYVANE FIXTURES [--write]

Each case below runs SKYVANE with its arguments in a scratch folder and
compares standard output with FIXTURES/NAME.json, the bytes the commands
wrote when each still built its JSON by its own routine (the files were made
by that build with --write). The output must also be one JSON document that
Python's json module reads with no NaN or Infinity in it. The log's cases
read databases imported here from the project's sample generators and from
FIXTURES/Session-escapes.csv, a site whose name holds a quote, a backslash,
a tab, U+007F and a character beyond the BMP; the cloud cases read
FIXTURES/clouds.grib2 (a 6 x 5 grid of 1 degree from 54 N 11 E, steps 12 to
36 h of the run of 2026-08-12 00 UT). Exits 1 with one line per fault.
"""

import json
import os
import subprocess
import sys
import tempfile

SKYVANE, FIXTURES = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
WRITE = "--write" in sys.argv[3:]
TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")

BERLIN_PER = ["--shower", "PER", "--date", "2026-08-12", "--lat", "52.5", "--lon", "13.4",
              "--tz", "Europe/Berlin"]

CASES = [
    ("night", ["night", *BERLIN_PER, "--json"]),
    ("night-radiant", ["night", "--ra", "3.2", "--dec", "58", "--date", "2026-08-12", "--lat",
                       "52.5", "--lon", "13.4", "--zone", "2", "--json"]),
    ("night-clouds", ["night", *BERLIN_PER, "--clouds", "{clouds}", "--json"]),
    ("night-clouds-elsewhere", ["night", "--shower", "PER", "--date", "2026-08-20", "--lat",
                                "52.5", "--lon", "13.4", "--clouds", "{clouds}", "--json"]),
    ("season", ["season", "--shower", "GEM", "--lat", "45", "--lon", "10", "--year", "2026",
                "--json"]),
    ("rates", ["rates", "--shower", "PER", "--date", "2026-08-12", "--time", "23:00", "--lat",
               "45", "--lon", "10", "--json"]),
    ("rates-radiant", ["rates", "--ra", "3.2", "--dec", "58", "--r", "2.2", "--date",
                       "2014-08-13", "--time", "01:00", "--lat", "45", "--lon", "10", "--bortle",
                       "4", "--json"]),
    ("showers", ["showers", "--date", "2026-08-12", "--time", "22:00", "--json"]),
    ("showers-all", ["showers", "--all", "--year", "2027", "--date", "2026-08-12", "--json"]),
    ("showers-one", ["showers", "--date", "2026-11-22", "--shower", "AMO", "--json"]),
    ("ephemeris", ["ephemeris", "--date", "2000-01-01", "--time", "12:00", "--lat", "52.5",
                   "--lon", "13.4", "--json"]),
    ("where", ["where", "--shower", "PER", "--date", "2026-08-12", "--place", "Berlin",
               "--radius", "150", "--json"]),
    ("where-clouds", ["where", "--shower", "PER", "--date", "2026-08-12", "--place", "Berlin",
                      "--radius", "60", "--clouds", "{clouds}", "--json"]),
    ("where-none", ["where", "--shower", "PER", "--date", "2026-08-12", "--lat", "0", "--lon",
                    "-30", "--radius", "1", "--json"]),
    ("log-list", ["log", "list", "--db", "{obs}", "--json"]),
    ("log-list-escapes", ["log", "list", "--db", "{escapes}", "--json"]),
    ("log-zhr-periods", ["log", "zhr", "--db", "{obs}", "--shower", "PER", "--periods",
                         "--json"]),
    ("log-zhr-periods-no-meter", ["log", "zhr", "--db", "{plain}", "--shower", "PER",
                                  "--periods", "--json"]),
    ("log-zhr-bins", ["log", "zhr", "--db", "{obs}", "--shower", "PER", "--bin", "0.25",
                      "--json"]),
    ("log-r", ["log", "r", "--db", "{obs}", "--shower", "PER", "--json"]),
    ("log-profile", ["log", "profile", "--db", "{obs}", "--shower", "PER", "--bin", "0.25",
                     "--json"]),
    ("log-profile-fit", ["log", "profile", "--db", "{obs}", "--shower", "PER", "--year", "2026",
                         "--meteors", "20", "--r", "fit", "--max-sun-alt", "-15", "--json"]),
]


def run(args, cwd, env):
    return subprocess.run([SKYVANE, *args], cwd=cwd, env=env, capture_output=True, timeout=600)


def no_constant(name):
    raise ValueError(f"{name} is not JSON")


def databases(scratch, env, faults):
    """Imports the sample files: obs (with the meter's readings), plain, escapes."""
    for tool in ("make_vmdb_sample.py", "make_sqm_sample.py"):
        subprocess.run([sys.executable, os.path.join(TOOLS, tool), "--out-dir", "sample"],
                       cwd=scratch, check=True, capture_output=True)
    vmdb = [f"sample/{kind}-sample.csv" for kind in ("Session", "Rate", "Magnitude")]
    imports = {
        "obs": [vmdb, ["sample/SQM-sample.dat"]],
        "plain": [vmdb],
        "escapes": [[os.path.join(FIXTURES, "Session-escapes.csv")]],
    }
    paths = {}
    for name, batches in imports.items():
        paths[name] = os.path.join(scratch, name + ".sqlite")
        for files in batches:
            done = run(["log", "import", "--db", paths[name], *files], scratch, env)
            if done.returncode != 0:
                faults.append(f"import into {name}: {done.stderr.decode(errors='replace')}")
    return paths


def main():
    faults = []
    scratch = tempfile.mkdtemp(prefix="skyvane-json-")
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE="en",
               XDG_DATA_HOME=os.path.join(scratch, "data"), QT_QPA_PLATFORM="offscreen")
    values = databases(scratch, env, faults)
    values["clouds"] = os.path.join(FIXTURES, "clouds.grib2")
    for name, args in CASES:
        done = run([a.format(**values) for a in args], scratch, env)
        if done.returncode != 0:
            faults.append(f"{name}: exit {done.returncode}: {done.stderr.decode(errors='replace')}")
            continue
        golden = os.path.join(FIXTURES, name + ".json")
        if WRITE:
            with open(golden, "wb") as f:
                f.write(done.stdout)
            continue
        try:
            json.loads(done.stdout.decode("utf-8"), parse_constant=no_constant)
        except ValueError as e:
            faults.append(f"{name}: not JSON: {e}")
        with open(golden, "rb") as f:
            expected = f.read()
        if done.stdout != expected:
            got, want = done.stdout.splitlines(), expected.splitlines()
            line = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b),
                        min(len(got), len(want)))
            faults.append(f"{name}: differs from {golden} at line {line + 1}")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
