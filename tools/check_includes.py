#!/usr/bin/env python3
"""Fails when a source file under src/ includes a file of a higher layer.

The layers are read from the `layers` block of docs/ARCHITECTURE.md, so the rule is written
once. Each line names a layer, then its folders (ending in /) and single files, all relative to
src/; a file belongs to the layer of its longest match. Listed from the top down: a file may
include files of its own layer and of any layer below it. Flags after the paths:
  +sdl       may include SDL (and the archive library) headers directly
  +std-only  may include only its own layer and the C++ standard library
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL_HEADER = re.compile(r'^(SDL2?/|SDL[_.]|physfs\.h|zip\.h)')


def read_layers(doc):
    text = doc.read_text(encoding="utf-8")
    block = re.search(r"```layers\n(.*?)```", text, re.S)
    if not block:
        sys.exit(f"{doc}: no ```layers block")
    layers = []  # (name, paths, flags), top first
    for line in block.group(1).splitlines():
        line = line.split("#", 1)[0].split()
        if not line:
            continue
        name, rest = line[0], line[1:]
        layers.append((name, [p for p in rest if not p.startswith("+")], {p for p in rest if p.startswith("+")}))
    return layers


def layer_of(path, layers):
    """Index (0 = top) of the layer whose longest path matches `path` (relative to src/)."""
    best, best_len = None, -1
    for index, (_, paths, _) in enumerate(layers):
        for p in paths:
            hit = path.startswith(p) if p.endswith("/") else path == p
            if hit and len(p) > best_len:
                best, best_len = index, len(p)
    return best


def main():
    src = ROOT / "src"
    layers = read_layers(ROOT / "docs" / "ARCHITECTURE.md")
    faults = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in {".h", ".hpp", ".cpp", ".cc"}:
            continue
        rel = file.relative_to(src).as_posix()
        own = layer_of(rel, layers)
        if own is None:
            faults.append(f"src/{rel}: in no layer of docs/ARCHITECTURE.md")
            continue
        name, _, flags = layers[own]
        for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quote, target = m.groups()
            shown = f"<{target}>" if quote == "<" else f'"{target}"'
            where = f"src/{rel}:{number}: {name} includes {shown}"
            if quote == "<":
                if "+std-only" in flags and ("." in target or "/" in target):
                    faults.append(f"{where}, not the standard library")
                elif SDL_HEADER.match(target) and "+sdl" not in flags:
                    faults.append(f"{where}; only the platform's SDL part may")
                continue
            if not (src / target).exists():
                continue  # a file beside the includer, or generated: not a layer question
            other = layer_of(target, layers)
            if other is None:
                continue
            if other < own or ("+std-only" in flags and other != own):
                faults.append(f"{where} of the higher layer {layers[other][0]}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layers of docs/ARCHITECTURE.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
