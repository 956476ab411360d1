#!/usr/bin/env bash
# Makes every picture of the user guide (docs/guide.md) from the real program:
#   bash tools/make-guide-pictures.sh
# The windows run on a private X server (tools/gui-services.sh), driven with
# xdotool and grabbed with screen_grab, as tools/screenshot.sh does; the maps,
# the night chart and the report page come from the command line
# (skyvane map, skyvane night, skyvane report and pdftoppm, skyvane season),
# the log's table from skyvane log zhr on a made-up sample. Every input is
# fixed here (the Perseids on 2026-08-12, Berlin), so a second run draws the
# same pictures unless the program changed. PNGs are reduced to a palette
# (pngquant) and optimised (optipng) to keep the guide small.
# SKYVANE_BUILD_DIR picks the build folder (default: build, configured as
# tools/run.sh does it).
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/guide
build=${SKYVANE_BUILD_DIR:-build}

bash tools/install-deps.sh
if [ "$build" = build ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target skyvane screen_grab
skyvane=$PWD/$build/app/skyvane
grab=$PWD/$build/tests/gui/screen_grab

mkdir -p "$out"
work=$(mktemp -d /tmp/skyvane-guide.XXXXXX)
export XDG_DATA_HOME=$work/data  # no user shower file: the built-in catalogue
export LC_ALL=C.UTF-8 TZ=UTC
# The pictures in English, whatever language the person running this reads.
unset LANGUAGE

source tools/gui-services.sh
skyvane_pid=""
cleanup() {
  if [ -n "$skyvane_pid" ]; then kill "$skyvane_pid" 2>/dev/null || true; wait "$skyvane_pid" 2>/dev/null || true; fi
  stop_gui_services
  rm -rf "$work"
}
trap cleanup EXIT

# --- From the command line -------------------------------------------------
echo "== maps, night chart, report"
env -u DISPLAY "$skyvane" map --date 2026-08-12 --hour 0 --shower PER --moon --rates \
  --out "$work/map-rates.png" >/dev/null
env -u DISPLAY "$skyvane" map --date 2026-08-12 --hour 0 --shower PER --night-total --lm 6.0 \
  --out "$work/map-night-total.png" >/dev/null
env -u DISPLAY "$skyvane" map --date 2026-08-28 --hour 22 --ra 3.2 --dec 58 --moon --sky-brightness \
  --out "$work/map-sky-brightness.png" >/dev/null
env -u DISPLAY "$skyvane" night --shower PER --date 2026-08-12 --lat 52.5 --lon 13.4 \
  --tz Europe/Berlin --out "$work/night-chart.png" >/dev/null
env -u DISPLAY "$skyvane" report --shower PER --date 2026-08-12 --lat 52.5 --lon 13.4 \
  --tz Europe/Berlin --rates --paper a4 --out "$work/report.pdf"
pdftoppm -png -r 60 -singlefile "$work/report.pdf" "$work/report-page"
env -u DISPLAY "$skyvane" season --shower PER --year 2026 --lat 52.5 --lon 13.4 \
  --tz Europe/Berlin --out "$work/season-chart.png" >/dev/null

# Clouds and where to go: a made-up cloud forecast (GRIB2 from ecCodes'
# sample, grib_filter): a run of 2026-08-12 12 UT, clear west of 12 degrees
# east, overcast east of it until 21 UT and clearing from there to 03 UT.
echo "== clouds and where to go"
/usr/bin/python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
ni, nj, west, north, d = 41, 21, 5.0, 60.0, 0.5
for step in range(0, 37, 3):
    hour = 12 + step  # UT, from noon of the run's day
    east = 100.0 if hour <= 21 else max(0.0, 100.0 * (27 - hour) / 6.0)
    values = ",".join(str(0.0 if west + d * i < 12.0 else east)
                      for j in range(nj) for i in range(ni))
    with open(f"{work}/clouds-{step:02d}.rules", "w") as f:
        f.write(f"""set discipline=0; set parameterCategory=6; set parameterNumber=1;
set Ni={ni}; set Nj={nj}; set iScansNegatively=0; set jScansPositively=0;
set latitudeOfFirstGridPointInDegrees={north}; set longitudeOfFirstGridPointInDegrees={west};
set latitudeOfLastGridPointInDegrees={north - d * (nj - 1)};
set longitudeOfLastGridPointInDegrees={west + d * (ni - 1)};
set iDirectionIncrementInDegrees={d}; set jDirectionIncrementInDegrees={d};
set dataDate=20260812; set dataTime=1200; set stepUnits=1; set forecastTime={step};
set values={{{values}}};
write "{work}/clouds-{step:02d}.grib2";
""")
PY
for rules in "$work"/clouds-*.rules; do
  grib_filter "$rules" "$(codes_info -s)/regular_ll_sfc_grib2.tmpl"
done
cat "$work"/clouds-*.grib2 > "$work/clouds.grib2"
env -u DISPLAY "$skyvane" night --shower PER --date 2026-08-12 --place Berlin \
  --clouds "$work/clouds.grib2" --out "$work/night-clouds.png" >/dev/null
env -u DISPLAY "$skyvane" where --shower PER --date 2026-08-12 --place Berlin --radius 150 \
  --clouds "$work/clouds.grib2" --out "$work/where-map.png" >/dev/null
env -u DISPLAY "$skyvane" map --shower PER --date 2026-08-12 --hour 20 \
  --clouds "$work/clouds.grib2" --out "$work/map-clouds.png" >/dev/null

# The log: a made-up set of IMO VMDB files (tools/make_vmdb_sample.py)
# imported, and the Perseids' ZHR of each period as a terminal shows it
# (Liberation Mono, drawn with Debian's python3-pil).
echo "== log"
python3 tools/make_vmdb_sample.py --out-dir "$work/vmdb" >/dev/null
"$skyvane" log import --db "$work/log.sqlite" "$work"/vmdb/*.csv >/dev/null
{
  echo "$ skyvane log zhr --shower PER --periods"
  "$skyvane" log zhr --db "$work/log.sqlite" --shower PER --periods
} >"$work/log-zhr.txt"
/usr/bin/python3 - "$work/log-zhr.txt" "$work/log-zhr.png" <<'PY'
import sys
from PIL import Image, ImageDraw, ImageFont
lines = open(sys.argv[1], encoding="utf-8").read().rstrip("\n").split("\n")
font = ImageFont.truetype("/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf", 13)
left, top, step = 12, 10, 17
width = left * 2 + int(max(font.getlength(line) for line in lines))
image = Image.new("RGB", (width, top * 2 + step * len(lines)), (250, 250, 247))
draw = ImageDraw.Draw(image)
for i, line in enumerate(lines):
    draw.text((left, top + i * step), line, font=font, fill=(70, 70, 70) if i == 0 else (20, 20, 20))
image.save(sys.argv[2])
PY

# The activity profile of a made-up set of 60 observers whose true profile is
# known (tools/make_profile_sample.py), as `skyvane log profile --out` draws it.
/usr/bin/python3 tools/make_profile_sample.py --out-dir "$work/profile" >/dev/null
"$skyvane" log import --db "$work/profile.sqlite" "$work/profile/Session-profile.csv" \
  "$work/profile/Rate-profile.csv" >/dev/null
"$skyvane" log profile --db "$work/profile.sqlite" --shower PER --year 2026 --bin 0.25 --shift 0.125 \
  --out "$work/log-profile.png"

# --- The windows -----------------------------------------------------------
echo "== windows"
start_display
(cd resources && exec "$skyvane") &
skyvane_pid=$!
main=$(xdotool search --sync --onlyvisible --name '^Skyvane' | head -1)
sleep 1
# The main window's place on the screen (no window manager: no frame).
eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y mw=$WIDTH mh=$HEIGHT

# Steps one section of the date field (window x, y) from `from` to `to`
# with the arrow keys; the field opens on today's date.
step_section() {
  local x=$1 y=$2 from=$3 to=$4 key=Down n
  n=$((from - to))
  if [ "$n" -lt 0 ]; then key=Up; n=$((-n)); fi
  xdotool mousemove $((mx + x)) $((my + y)) click 1
  sleep 0.2
  local i
  for ((i = 0; i < n; i++)); do xdotool key "$key"; done
  sleep 0.2
}
read -r year month day < <(date +'%Y %-m %-d')
step_section 60 18 "$year" 2026
step_section 88 18 "$month" 8
step_section 100 18 "$day" 12

# "Shower": the Perseids, from the showers active on the date.
xdotool mousemove $((mx + 668)) $((my + 74)) click 1
sleep 0.5
xdotool type --delay 60 "Perseids"
xdotool key Return
sleep 0.3
# "Rate now" and "Moon", then "Calculate".
xdotool mousemove $((mx + 194)) $((my + 454)) click 1
xdotool mousemove $((mx + 56)) $((my + 456)) click 1
xdotool mousemove $((mx + 341)) $((my + 20)) click 1
sleep 1.5
"$grab" "$work/main-window.png" "$mx" "$my" "$mw" "$mh"

# A click on the map at Berlin (52.5 N, 13.4 E) opens that place's night.
xdotool mousemove $((mx + 331)) $((my + 198)) click 1
night=$(xdotool search --sync --onlyvisible --name '^Night' | head -1)
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$night")"
"$grab" "$work/night-window.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
nx=$X ny=$Y nw=$WIDTH nh=$HEIGHT

# "Where to go": the place field set to Berlin (Enter fills the place and its
# zone), then the tab and "Find" with the radius of 150 km; the sites are
# ranked on a thread of their own, a few seconds.
xdotool mousemove $((nx + 150)) $((ny + 21)) click 1
xdotool key ctrl+a
xdotool type --delay 40 "Berlin"
sleep 0.5
xdotool key Escape Return
sleep 1.5
xdotool mousemove $((nx + 185)) $((ny + 80)) click 1
sleep 0.5
xdotool mousemove $((nx + 225)) $((ny + 113)) click 1
sleep 8
"$grab" "$work/where-to-go.png" "$nx" "$ny" "$nw" "$nh"

# --- Small files -----------------------------------------------------------
echo "== optimising"
for name in main-window night-window where-to-go map-rates map-night-total map-sky-brightness night-chart report-page season-chart log-zhr log-profile night-clouds where-map map-clouds; do
  pngquant --force --skip-if-larger --quality 65-95 --speed 1 --strip \
    --output "$work/$name.q.png" "$work/$name.png" || cp "$work/$name.png" "$work/$name.q.png"
  optipng -quiet -o2 -strip all "$work/$name.q.png"
  cp "$work/$name.q.png" "$out/$name.png"
done
ls -l "$out"
du -ch "$out"/*.png | tail -1
