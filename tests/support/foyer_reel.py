#!/usr/bin/python3
"""The check that a test run leaves the home folder of whoever runs it as it found it.

Usage: foyer_reel.py releve FILE     (before the tests: what the home holds, written to FILE)
       foyer_reel.py compare FILE    (after them: fails, listing them, on the entries that differ)

Only the places that the program, its tests and the tools they start write are looked at, not the
whole home: other work on the machine (a compiler cache, another engineer's shell) changes the rest
while the tests run. An entry is its kind and its contents, not its dates: a file written again with
the same bytes by something else on the machine is not a change. The files that every program of the
user rewrites (Qt's dialog state, dconf's flags, the desktop's lists) are compared by kind only: one
that appears or goes is a change, new contents are not, since another program running meanwhile may
have written them. Fontconfig's cache is left out: any program that draws text may add to it. Both the HOME variable's folder and the user's own folder of
the password database are looked at, for a program that asks the system where the home is.
"""

import hashlib
import json
import os
import pwd
import sys
from pathlib import Path

# Relative to the home folder, looked at whole.
LIEUX = [
    ".config/Veldarix", ".local/share/Veldarix", ".cache/Veldarix", ".Veldarix",
    ".local/share/fonts", ".fonts", ".fonts.conf", ".config/fontconfig",
    ".config/libreoffice", ".local/share/applications", ".local/share/icons",
    ".local/share/desktop-directories", ".config/menus", ".config/user-dirs.dirs", ".Xauthority",
]
# Written by every program of the user that uses them: their entries are compared by kind only.
COMMUNS = [
    ".config/QtProject.conf", ".config/QtProject", ".cache/qtshadercache", ".config/dconf", ".cache/dconf",
    ".config/mimeapps.list", ".local/share/mime", ".local/share/recently-used.xbel", ".local/share/Trash",
    ".local/state",
]
# The user's own folders, where the program writes its documents and the server its folders: their
# entries, and whole only those whose name says Veldarix.
LIEUX_PARTAGES = ["Documents", "Desktop"]


def foyers():
    vus = []
    for foyer in (os.environ.get("HOME"), pwd.getpwuid(os.getuid()).pw_dir):
        if foyer and Path(foyer).resolve() not in [Path(v).resolve() for v in vus]:
            vus.append(foyer)
    return vus


def entree(chemin, contenu=True):
    if chemin.is_symlink():
        return "lien " + os.readlink(chemin)
    if chemin.is_dir():
        return "dossier"
    if chemin.is_file() and not contenu:
        return "fichier"
    if chemin.is_file():
        try:
            return "fichier " + hashlib.sha256(chemin.read_bytes()).hexdigest()
        except OSError as erreur:
            return f"fichier illisible ({erreur.strerror})"
    return "autre"


def parcourt(racine, contenu, avec_contenus=True):
    """The entry and, for a folder, everything under it."""
    if not racine.is_symlink() and not racine.exists():
        return
    contenu[str(racine)] = entree(racine, avec_contenus)
    if racine.is_dir() and not racine.is_symlink():
        for dossier, sous_dossiers, fichiers in os.walk(racine):
            for nom in sous_dossiers + fichiers:
                chemin = Path(dossier, nom)
                contenu[str(chemin)] = entree(chemin, avec_contenus)


def releve():
    contenu = {}
    for foyer in foyers():
        for lieu in LIEUX:
            parcourt(Path(foyer, lieu), contenu)
        for lieu in COMMUNS:
            parcourt(Path(foyer, lieu), contenu, avec_contenus=False)
        for lieu in LIEUX_PARTAGES:
            racine = Path(foyer, lieu)
            if not racine.is_dir() or racine.is_symlink():
                continue
            contenu[str(racine)] = entree(racine)
            for chemin in racine.iterdir():
                if "veldarix" in chemin.name.lower():
                    parcourt(chemin, contenu)
                else:
                    contenu[str(chemin)] = "dossier" if chemin.is_dir() else "fichier"
    return contenu


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("releve", "compare"):
        sys.exit(__doc__)
    fichier = Path(sys.argv[2])
    if sys.argv[1] == "releve":
        fichier.parent.mkdir(parents=True, exist_ok=True)
        fichier.write_text(json.dumps(releve(), indent=0, sort_keys=True))
        print(f"home folder noted: {', '.join(foyers())}")
        return 0
    avant = json.loads(fichier.read_text())
    apres = releve()
    changes = [f"  added    {c}" for c in sorted(apres.keys() - avant.keys())]
    changes += [f"  removed  {c}" for c in sorted(avant.keys() - apres.keys())]
    changes += [f"  changed  {c}" for c in sorted(avant.keys() & apres.keys()) if avant[c] != apres[c]]
    if changes:
        print("the tests changed the home folder of whoever runs them:\n" + "\n".join(changes))
        return 1
    print(f"home folder unchanged: {', '.join(foyers())}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
