#!/usr/bin/python3
"""Checks the Flatpak manifest as flatpak-builder reads it against the installed desktop entry.

Usage: check-flatpak-manifest.py MANIFEST.json DESKTOP_FILE
MANIFEST.json is the output of `flatpak-builder --show-manifest` (offline). Checks that the
application id is the desktop entry's name, that the command is what the entry runs, that the
sandbox holds the permissions the program needs and none it does not (no network, no whole home
or host), and that the last module builds this repository with cmake-ninja. Exit status 0 when
every check holds; otherwise the failures on stderr and status 1.
"""
import json
import os
import sys

NEEDED = {"--socket=wayland", "--socket=fallback-x11", "--share=ipc", "--device=dri", "--socket=cups",
          "--filesystem=xdg-documents", "--filesystem=xdg-pictures"}
REFUSED_PREFIXES = ("--share=network", "--filesystem=home", "--filesystem=host", "--socket=x11",
                    "--device=all", "--talk-name=org.freedesktop.Flatpak", "--socket=session-bus",
                    "--socket=system-bus")


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        manifest = json.load(f)
    desktop_path = sys.argv[2]
    exec_line = ""
    with open(desktop_path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("Exec="):
                exec_line = line[len("Exec="):].strip()
    failures = []
    app_id = manifest.get("id") or manifest.get("app-id")
    if app_id + ".desktop" != os.path.basename(desktop_path):
        failures.append("id %r is not the desktop entry's name %r" % (app_id, os.path.basename(desktop_path)))
    if manifest.get("command") != exec_line.split()[0]:
        failures.append("command %r is not the entry's Exec %r" % (manifest.get("command"), exec_line))
    if manifest.get("runtime") != "org.kde.Platform" or manifest.get("sdk") != "org.kde.Sdk":
        failures.append("not the KDE runtime and SDK")
    if not str(manifest.get("runtime-version", "")).startswith("6."):
        failures.append("runtime version %r is not Qt 6" % manifest.get("runtime-version"))
    args = set(manifest.get("finish-args", []))
    for needed in sorted(NEEDED - args):
        failures.append("permission missing: " + needed)
    for arg in sorted(args):
        if arg.startswith(REFUSED_PREFIXES):
            failures.append("permission not needed: " + arg)
        elif arg not in NEEDED:
            failures.append("permission not in the list the program needs: " + arg)
    modules = manifest.get("modules", [])
    if not modules or modules[-1].get("buildsystem") != "cmake-ninja":
        failures.append("the last module is not built with cmake-ninja")
    for module in modules:
        for source in module.get("sources", []):
            if source.get("type") in ("archive", "file") and len(source.get("sha256", "")) != 64:
                failures.append("%s: a download without a sha256" % module.get("name"))
    for failure in failures:
        print("check-flatpak-manifest: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
