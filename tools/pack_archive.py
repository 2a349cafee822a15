#!/usr/bin/python3
"""Writes one game archive: a zip file without extension that the game mounts with PhysicsFS.

  pack_archive.py --output FILE --name NAME --root DIR ENTRY...

Every ENTRY is a path relative to DIR and is stored under that path. The archive also holds
manifest.json, the sorted list of its entries, so that it is never empty (PhysicsFS refuses to
mount a zip without entries) and the game can list what an archive offers.

The output is byte-for-byte the same for the same inputs: sorted entries, a fixed date, fixed
permissions. Entries that deflate does not shrink (PNG pages) are stored as they are.
"""
import argparse
import json
import os
import pathlib
import sys
import tempfile
import zipfile
import zlib

FIXED_DATE = (2020, 1, 1, 0, 0, 0)
MANIFEST = "manifest.json"


def zip_entry(name, data):
    info = zipfile.ZipInfo(name, date_time=FIXED_DATE)
    info.create_system = 3  # Unix, so the permissions below are read as such
    info.external_attr = 0o644 << 16
    deflated = zlib.compress(data, 9)
    info.compress_type = zipfile.ZIP_DEFLATED if len(deflated) < len(data) * 0.97 else zipfile.ZIP_STORED
    return info


def write_archive(output, name, root, entries):
    names = sorted(set(entries))
    if MANIFEST in names:
        raise ValueError(f"{MANIFEST} is written by this tool and cannot be an entry")
    manifest = (json.dumps({"archive": name, "entries": names}, indent=1) + "\n").encode("utf-8")
    contents = {MANIFEST: manifest}
    for entry in names:
        contents[entry] = (root / entry).read_bytes()

    output.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=output.parent, prefix=output.name + ".")
    try:
        with os.fdopen(handle, "wb") as stream, zipfile.ZipFile(stream, "w") as archive:
            for entry in sorted(contents):
                archive.writestr(zip_entry(entry, contents[entry]), contents[entry], compresslevel=9)
        os.chmod(temporary, 0o644)
        os.replace(temporary, output)
    except BaseException:
        os.unlink(temporary)
        raise


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", required=True, type=pathlib.Path)
    parser.add_argument("--name", required=True, help="the archive's name, recorded in its manifest")
    parser.add_argument("--root", required=True, type=pathlib.Path)
    parser.add_argument("entries", nargs="*")
    args = parser.parse_args()
    try:
        write_archive(args.output, args.name, args.root, args.entries)
    except (OSError, ValueError) as error:
        sys.exit(f"pack_archive: archive {args.name}: {error}")


if __name__ == "__main__":
    main()
