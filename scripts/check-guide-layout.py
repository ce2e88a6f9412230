#!/usr/bin/env python3
"""Compares the README's "Layout" table with the source tree, so that the table keeps naming every folder
and every namespace of the program:

    scripts/check-guide-layout.py [SOURCE_FOLDER]      (default: the tree this script is in)

- every folder at the top of the tree that git knows (the hidden ones too, such as .ci/) and every folder
  of a family of windows under ui/ has its row, or a row of a folder inside it;
- every namespace veldarix::NAME that the program's sources (not the tests') open, by that name or inside
  namespace veldarix, is named in the row of the deepest listed folder that holds the file.

Prints each difference and ends with status 1 when there is one."""

import pathlib
import re
import subprocess
import sys

racine = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)


def rangees(readme):
    """{folder: set of namespaces} of the Layout table, its folders as the table writes them ("ui/common/")."""
    texte = readme.split("\n## Layout\n", 1)[1].split("\n## ", 1)[0]
    table = {}
    for ligne in texte.splitlines():
        cellules = ligne.split("|")
        if len(cellules) < 4 or not cellules[1].strip().startswith("`"):
            continue
        dossier = re.match(r"\s*`([^`]+)`", cellules[1]).group(1)
        table[dossier] = set(re.findall(r"`(veldarix(?:::\w+)*)`", cellules[3]))
    return table


def fichiers_suivis():
    sortie = subprocess.run(["git", "-C", str(racine), "ls-files"], capture_output=True, text=True, check=True)
    return [pathlib.PurePosixPath(f) for f in sortie.stdout.splitlines()]


def declarations_seules(lignes, debut):
    """Whether the namespace block opened on that line holds nothing but declarations of classes to come
    ("class X;"), as a header that only names what it uses writes."""
    profondeur = 0
    for ligne in lignes[debut:]:
        profondeur += ligne.count("{") - ligne.count("}")
        corps = ligne.strip()
        if ligne is not lignes[debut] and profondeur > 0 and corps and not corps.startswith("//") and \
                not re.fullmatch(r"(class|struct) \w+;", corps):
            return False
        if profondeur <= 0:
            return True
    return True


def espaces_ouverts(source):
    """The namespaces veldarix::NAME (NAME one level below veldarix) that a file opens, by that name or
    inside namespace veldarix, other than to declare classes to come."""
    noms = set()
    lignes = source.splitlines()
    dans_veldarix = False
    for i, ligne in enumerate(lignes):
        if m := re.match(r"namespace (veldarix(?:::\w+)*) \{", ligne):
            parties = m.group(1).split("::")
            dans_veldarix = len(parties) == 1
            if len(parties) >= 2 and not declarations_seules(lignes, i):
                noms.add("::".join(parties[:2]))
        elif dans_veldarix and (m := re.match(r"namespace (\w+) \{", ligne)):
            if not declarations_seules(lignes, i):
                noms.add("veldarix::" + m.group(1))
        elif ligne == "} // namespace veldarix":
            dans_veldarix = False
    return noms


def main():
    table = rangees((racine / "README.md").read_text(encoding="utf-8"))
    fichiers = fichiers_suivis()
    ecarts = []

    dossiers_du_haut = sorted({f.parts[0] for f in fichiers if len(f.parts) > 1})
    familles = sorted({"ui/" + f.parts[1] for f in fichiers if len(f.parts) > 2 and f.parts[0] == "ui"})
    for dossier in dossiers_du_haut + familles:
        if not any(d == dossier + "/" or d.startswith(dossier + "/") for d in table):
            ecarts.append(f"the folder {dossier}/ has no row")

    listes = sorted((d for d in table if not d.startswith("tests/")), key=len, reverse=True)
    ouverts = {}
    for f in fichiers:
        if f.suffix not in (".cpp", ".hpp") or f.parts[0] in ("tests", "bench"):
            continue
        dossier = next((d for d in listes if str(f).startswith(d)), None)
        if dossier is None:
            continue
        for nom in espaces_ouverts((racine / f).read_text(encoding="utf-8")):
            ouverts.setdefault((dossier, nom), str(f))
    for (dossier, nom), exemple in sorted(ouverts.items()):
        if nom not in table[dossier]:
            ecarts.append(f"the row of {dossier} does not name {nom} (opened in {exemple})")

    for ecart in ecarts:
        print(ecart)
    return 1 if ecarts else 0


if __name__ == "__main__":
    sys.exit(main())
