#!/usr/bin/env python3
"""The tables files' TOML reader against Python's tomllib: every file of the
folders given (and the whole built-in catalogue, exported) is read by both,
and what they read must be the same.

    compare_with_tomllib.py TOML_DUMP FOLDER...
"""
import json
import pathlib
import subprocess
import sys
import tempfile
import tomllib


def ours(dump, path):
    run = subprocess.run([dump, str(path)], capture_output=True, check=False)
    if run.returncode != 0:
        raise SystemExit(f"{path}: our reader refused it:\n{run.stderr.decode()}")
    return json.loads(run.stdout)


def main():
    dump = sys.argv[1]
    files = []
    for folder in sys.argv[2:]:
        files += sorted(pathlib.Path(folder).glob("*.toml"))
    exported = subprocess.run([dump, "--export"], capture_output=True, check=True).stdout
    with tempfile.TemporaryDirectory() as scratch:
        whole = pathlib.Path(scratch) / "exported.toml"
        whole.write_bytes(exported)
        files.append(whole)
        if len(files) < 3:
            raise SystemExit("too few files to compare")
        for path in files:
            # tomllib takes no byte-order mark; ours skips one.
            theirs = tomllib.loads(path.read_bytes().decode("utf-8-sig"))
            if ours(dump, path) != theirs:
                raise SystemExit(f"{path}: the readers differ")
            print(f"{path.name}: the same")


main()
