"""The build's tests as CTest lists them (ctest --show-only=json-v1), listed from a copy of the build's test
files: ctest run in the build folder rewrites its log there (Testing/Temporary/LastTest.log), the log of the
suite running meanwhile, which the test command reads once it ends to say why tests failed."""

import json
import os
import shutil
import subprocess
import tempfile

FICHIER = "CTestTestfile.cmake"


def essais(ctest, dossier):
    with tempfile.TemporaryDirectory() as copie:
        for racine, sous_dossiers, fichiers in os.walk(dossier):
            sous_dossiers[:] = [d for d in sous_dossiers if d != "Testing" and not d.startswith(".")]
            if FICHIER in fichiers:
                cible = os.path.join(copie, os.path.relpath(racine, dossier))
                os.makedirs(cible, exist_ok=True)
                shutil.copy(os.path.join(racine, FICHIER), cible)
        liste = subprocess.run([ctest, "--show-only=json-v1"], cwd=copie, check=True, capture_output=True,
                               text=True).stdout
    return json.loads(liste)["tests"]
