# Functions that start and stop what the GUI tests need: an X server (Xvfb)
# and a private print service (cupsd) whose default queue is a PDF printer.
# Source this file; call start_display and start_print_service, and
# stop_gui_services when done (e.g. from an EXIT trap). Both services are the
# caller's own: any system X server or print service is left alone.
#
# Exports DISPLAY, CUPS_SERVER (the private service's socket) and
# SKYVANE_PRINT_OUTPUT_DIR (where the PDF printer writes its jobs). Queues:
# SkyvanePDF (the default) and SkyvaneRefusing (rejects every job).

gui_services_dir=""
gui_services_pids=()

gui_services_workdir() {
  if [ -z "$gui_services_dir" ]; then
    gui_services_dir=$(mktemp -d /tmp/skyvane-gui.XXXXXX)
    # The print service's filters run as user lp and must reach the spool.
    chmod 755 "$gui_services_dir"
  fi
}

start_display() {
  gui_services_workdir
  local file="$gui_services_dir/display"
  # -displayfd picks a free display number and writes it once the server is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$file" >/dev/null 2>&1 &
  gui_services_pids+=($!)
  local i
  for i in $(seq 1 100); do
    [ -s "$file" ] && break
    sleep 0.1
  done
  if [ ! -s "$file" ]; then
    echo "start_display: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$file")"
}

# Where cups-pdf writes the jobs of the current user: its Out setting, with
# ${HOME} standing for the user's home folder.
cups_pdf_output_dir() {
  local out="" conf
  for conf in /etc/cups/cups-pdf-SkyvanePDF.conf /etc/cups/cups-pdf.conf; do
    if [ -r "$conf" ]; then
      out=$(awk '$1 == "Out" { print $2; exit }' "$conf")
      break
    fi
  done
  [ -n "$out" ] || out='${HOME}/PDF'
  local home
  home=$(getent passwd "$(id -un)" | cut -d: -f6)
  echo "${out//\$\{HOME\}/$home}"
}

start_print_service() {
  gui_services_workdir
  local d="$gui_services_dir/cups"
  mkdir -p "$d/etc" "$d/spool" "$d/cache" "$d/state" "$d/log"
  cat >"$d/etc/cupsd.conf" <<CONF
Listen $d/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
  cat >"$d/etc/cups-files.conf" <<CONF
ServerRoot $d/etc
RequestRoot $d/spool
CacheDir $d/cache
StateDir $d/state
ErrorLog $d/log/error_log
AccessLog $d/log/access_log
PageLog $d/log/page_log
SystemGroup root
CONF
  cupsd -f -c "$d/etc/cupsd.conf" -s "$d/etc/cups-files.conf" >"$d/log/cupsd.out" 2>&1 &
  gui_services_pids+=($!)
  export CUPS_SERVER="$d/cups.sock"
  local i
  for i in $(seq 1 100); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! lpstat -r >/dev/null 2>&1; then
    echo "start_print_service: cupsd did not start:" >&2
    cat "$d/log/error_log" "$d/log/cupsd.out" >&2 2>/dev/null
    return 1
  fi
  local model
  model=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF/ && /_opt/ { print $1; exit }')
  [ -n "$model" ] || model=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF/ { print $1; exit }')
  if [ -z "$model" ]; then
    echo "start_print_service: no CUPS-PDF driver (printer-driver-cups-pdf)" >&2
    return 1
  fi
  lpadmin -p SkyvanePDF -E -v cups-pdf:/ -m "$model" 2>/dev/null
  lpadmin -d SkyvanePDF
  lpadmin -p SkyvaneRefusing -E -v cups-pdf:/ -m "$model" 2>/dev/null
  cupsreject -r "refuses every job, for the tests" SkyvaneRefusing
  export SKYVANE_PRINT_OUTPUT_DIR
  SKYVANE_PRINT_OUTPUT_DIR=$(cups_pdf_output_dir)
}

stop_gui_services() {
  local pid
  for pid in "${gui_services_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  gui_services_pids=()
  if [ -n "$gui_services_dir" ]; then
    rm -rf "$gui_services_dir"
    gui_services_dir=""
  fi
}
