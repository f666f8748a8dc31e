#!/usr/bin/env python3
"""The README's Layout table names exactly the public headers that each
layer's kelvaro_headers(... PUBLIC ...) call names. Usage: ReadmeHeaders.py SOURCE_DIR"""
import pathlib
import re
import sys

top = pathlib.Path(sys.argv[1])
readme = (top / "README.md").read_text(encoding="utf-8")
faults = []
for cmake in sorted(top.glob("**/CMakeLists.txt")):
    if any(part.startswith("build") for part in cmake.relative_to(top).parts):
        continue
    for target, body in re.findall(r"kelvaro_headers\((\w+)(.*?)\)", cmake.read_text(encoding="utf-8"), re.S):
        public = re.search(r"PUBLIC(.*?)(?:INTERNAL|$)", body, re.S)
        if not public:
            continue
        # A layer's users include its headers by the folder the target is named after.
        folder = cmake.parent.name
        named = sorted(f"{folder}/{header}" for header in public.group(1).split())
        rows = [line for line in readme.splitlines() if line.startswith("|") and f"`{target}`" in line]
        if len(rows) != 1:
            faults.append(f"{target}: {len(rows)} rows in the README's Layout table")
            continue
        listed = sorted(re.findall(r"`([\w/]+\.h)`", rows[0].split("|")[4]))
        if listed != named:
            faults.append(f"{target}: the README names {listed}, the CMake file {named}")
print("\n".join(faults) or "the README names every public header")
sys.exit(1 if faults else 0)
