#!/usr/bin/python3
"""Fails when a test's CTest name is longer than LIMIT characters: CTest pads every line of its report to
the longest name, so one long name makes the whole report unreadable.

Usage: noms_courts.py CTEST BUILD_DIR LIMIT
"""

import sys

from liste_des_essais import essais


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    ctest, dossier, limite = sys.argv[1], sys.argv[2], int(sys.argv[3])
    trop_longs = [e["name"] for e in essais(ctest, dossier) if len(e["name"]) > limite]
    if trop_longs:
        print(f"test names longer than {limite} characters:\n" + "\n".join("  " + n for n in trop_longs))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
