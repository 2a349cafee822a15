#!/usr/bin/env python3
"""Takes fuzz seeds from the game's real package folder.

Writes <output>/<target>/<file> for the fuzz targets that read package files: frame tables and
page images of the atlases, clips, the game font, and small archives packed from real entries
(the shipped archives are too large to mutate quickly; the font archive is used as it is).
Files over the size limit are left out so the fuzzer's inputs stay small.
"""
import argparse
import io
import pathlib
import shutil
import zipfile

LIMIT = 256 * 1024


def write(out: pathlib.Path, target: str, name: str, data: bytes) -> None:
    if len(data) > LIMIT:
        return
    folder = out / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def small_zip(entries: dict) -> bytes:
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in entries.items():
            z.writestr(zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0)), data, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--package", required=True, type=pathlib.Path)
    parser.add_argument("--output", required=True, type=pathlib.Path)
    args = parser.parse_args()
    out: pathlib.Path = args.output
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)

    files = {}  # (origin, path inside) -> bytes
    for archive in sorted(p for p in args.package.iterdir() if p.is_file()):
        with zipfile.ZipFile(archive) as z:
            for name in z.namelist():
                if not name.endswith("/"):
                    files[(archive.name, name)] = z.read(name)
        if archive.stat().st_size <= LIMIT:
            write(out, "archive", archive.name, archive.read_bytes())
    loose = args.package / "Resources"
    for path in sorted(loose.rglob("*")) if loose.is_dir() else []:
        if path.is_file():
            files[("Resources", path.relative_to(loose).as_posix())] = path.read_bytes()

    for (origin, name), data in sorted(files.items()):
        stem = origin + "-" + pathlib.PurePosixPath(name).name
        if name.startswith("atlases/") and name.endswith(".json"):
            write(out, "frame_table", stem, data)
            page = files.get((origin, name[:-5] + ".png"))
            if page is not None and len(page) <= LIMIT:
                write(out, "archive", stem[:-5] + ".zip", small_zip({name: data, name[:-5] + ".png": page}))
        elif name.startswith("atlases/") and name.endswith(".png"):
            write(out, "page", stem, data)
        elif name.startswith("audio/") and name.endswith(".wav"):
            write(out, "clip", stem, data)
            write(out, "archive", stem[:-4] + ".zip", small_zip({name: data}))
        elif name.startswith("fonts/"):
            write(out, "font", stem, data)


if __name__ == "__main__":
    main()
