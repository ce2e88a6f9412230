#!/usr/bin/python3
"""Fails when a test of the build does not run in a home of its own between the notes of the real
home: its command does not start with the launcher, or it does not require the fixture "foyer_reel".
The notes themselves are the exception, and the checks that every test waits for (those that set the fixture
up, as the notes do) need only the launcher. Registering a test with veldarix_decouvre_tests or
veldarix_ajoute_test (tests/CMakeLists.txt) gives it both.

Usage: essais_isoles.py CTEST BUILD_DIR LAUNCHER
"""

import sys

from liste_des_essais import essais

NOTES = {"FoyerReel.Releve", "FoyerReel.Inchange"}


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    ctest, dossier, lanceur = sys.argv[1:]
    fautes = []
    for essai in essais(ctest, dossier):
        if essai["name"] in NOTES:
            continue
        proprietes = {p["name"]: p["value"] for p in essai.get("properties", [])}
        if not essai.get("command") or essai["command"][0] != lanceur:
            fautes.append(f"  {essai['name']}: not started through {lanceur}")
        if "foyer_reel" not in proprietes.get("FIXTURES_REQUIRED", []) + proprietes.get("FIXTURES_SETUP", []):
            fautes.append(f"  {essai['name']}: does not require the fixture foyer_reel")
    if fautes:
        print("tests that may write in the real home or run outside its check "
              "(register them with veldarix_decouvre_tests or veldarix_ajoute_test):\n" + "\n".join(fautes))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
