#!/usr/bin/env python3
"""Runs every "$ veldarix ..." example of the README and compares what it prints with what the README
shows, so that the guide keeps telling what the program really does.

    scripts/check-guide-examples.py [--write] [EXECUTABLE]      (default: build/app/veldarix)

Each example runs in a throw-away home folder (HOME, XDG folders and server folder of its own), without
a display unless its line says "# needs a display" (then under a private Xvfb). An example whose shown
output holds a line "..." is a long-running one (a server) and is not run. The shell client of "The
instruction file" runs too, against a server of its own: it prints the answer the README shows; it ends
with a failure, without moving its request, when a folder (another account's, when the check runs as
root) bears its request's name, with a pipe of that account's at the name the client once used for
its request while writing it; and it ends with a failure when no server answers. Every time it leaves
no file of its own being written in Instructions and ends within the time limit it announces. Prints
each difference and ends with status 1 when there is one; with --write, puts what the program prints
into the README instead (look at the change before you commit it). Needs xvfb."""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

racine = pathlib.Path(__file__).resolve().parent.parent
arguments = [a for a in sys.argv[1:] if a != "--write"]
reecrire = "--write" in sys.argv[1:]
executable = pathlib.Path(arguments[0] if arguments else racine / "build/app/veldarix").resolve()


def exemples(texte):
    """(margin, command line, command, expected output) for every "$ veldarix" line of the README's
    indented blocks."""
    lignes = texte.splitlines()
    trouves = []
    i = 0
    while i < len(lignes):
        m = re.match(r"^(\s+)\$ (veldarix\b.*)$", lignes[i])
        if not m:
            i += 1
            continue
        marge, ligne_commande, commande = m.group(1), lignes[i], m.group(2)
        attendu = []
        i += 1
        while i < len(lignes) and lignes[i].startswith(marge) and not lignes[i][len(marge):].startswith("$ "):
            if not lignes[i].strip():
                break
            attendu.append(lignes[i][len(marge):])
            i += 1
        trouves.append((marge, ligne_commande, commande, "\n".join(attendu)))
    return trouves


def bloc_apres(texte, debut):
    """The indented block that follows the first line beginning with `debut` (blank lines before it
    skipped), without its margin."""
    lignes = texte.splitlines()
    i = next(n for n, ligne in enumerate(lignes) if ligne.startswith(debut)) + 1
    while not lignes[i].strip():
        i += 1
    marge = re.match(r"^\s*", lignes[i]).group(0)
    bloc = []
    while i < len(lignes) and (lignes[i].startswith(marge) or not lignes[i].strip()):
        bloc.append(lignes[i][len(marge):])
        i += 1
    return "\n".join(bloc).strip("\n")


def environnement(travail, affichage):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "VELDARIX_SHARED_DIR")}
    maison = travail / "home"
    env.update(HOME=str(maison), XDG_CONFIG_HOME=str(maison / ".config"),
               XDG_DATA_HOME=str(maison / ".local/share"), XDG_CACHE_HOME=str(maison / ".cache"),
               XDG_RUNTIME_DIR=str(travail / "run"), PATH=f"{travail / 'bin'}:{env.get('PATH', '/usr/bin:/bin')}",
               QT_QPA_PLATFORM="xcb", LANG="C.UTF-8")
    if affichage:
        env["DISPLAY"] = affichage
    return env


def prepare(travail):
    maison = travail / "home"
    (maison / "Documents").mkdir(parents=True)
    (travail / "run").mkdir(mode=0o700)
    (travail / "bin").mkdir()
    (travail / "bin/veldarix").symlink_to(executable)
    (maison / "demande.txt").write_bytes("§Veldarix\n13\nP0100\n400638133393".encode())
    (maison / "lettre.txt").write_bytes(b"Bonjour\n")


def prepare_ouvert_a_tous(travail):
    """A home that every account may cross, as a machine's shared server folder is."""
    prepare(travail)
    for dossier in (travail, travail / "home", travail / "home/Documents"):
        dossier.chmod(0o755)


def comme_un_autre_compte(commande):
    """The command, run by another account when the check runs as root (so that the objects it makes
    are not the client's), else by this one."""
    if os.geteuid() == 0 and shutil.which("setpriv"):
        commande = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] + commande
    subprocess.run(commande, check=True)


def lance_client(client, travail):
    """(status, output, error output, seconds taken) of the client, or None when it has not ended within
    30 s."""
    debut = time.monotonic()
    try:
        r = subprocess.run(["bash", "-c", client], capture_output=True, env=environnement(travail, None),
                           cwd=travail / "home", timeout=30)
    except subprocess.TimeoutExpired:
        return None
    return (r.returncode, r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace"),
            time.monotonic() - debut)


def ecarts_client_shell(texte):
    """The differences between what the README says of its shell client and what the client does."""
    client = bloc_apres(texte, "A client in shell")
    reponse = bloc_apres(texte, "    $ cat ~/Documents/Veldarix_Server/Results/Result_21.txt")
    # The limit the client announces, and what starting its processes may add to it on a loaded machine.
    limite = int(re.search(r"n'a pas répondu en (\d+) secondes", client).group(1))
    marge = 3
    ecarts = []

    def verifie(cas, issue, instructions, obstacles, attendu, contexte=lambda: ""):
        """attendu(status, output, error output) tells whether the client did what it should; contexte()
        what else to tell when it did not."""
        if issue is None or issue[3] > limite + marge:
            ecarts.append(f"the shell client, {cas}, did not end within its {limite} s: {issue!r}")
        elif not attendu(*issue[:3]):
            ecarts.append(f"the shell client, {cas}, gives {issue[:3]!r}{contexte()}")
        restes = sorted(p.name for p in instructions.iterdir() if p.name not in obstacles
                        and (p.name.startswith("_") or p.name.startswith(".")))
        if restes:
            ecarts.append(f"the shell client, {cas}, leaves {restes} in Instructions")

    with tempfile.TemporaryDirectory() as d1, tempfile.TemporaryDirectory() as d2:
        servi, sans_serveur = pathlib.Path(d1), pathlib.Path(d2)
        prepare_ouvert_a_tous(servi)
        prepare(sans_serveur)
        for sous_dossier in ("Instructions", "Results"):
            (sans_serveur / "home/Documents/Veldarix_Server" / sous_dossier).mkdir(parents=True)
        # Waits out its whole time limit: run beside the others.
        sans_reponse = {}
        attente = threading.Thread(target=lambda: sans_reponse.update(issue=lance_client(client, sans_serveur)))
        attente.start()
        instructions = servi / "home/Documents/Veldarix_Server/Instructions"
        with open(servi / "serveur.err", "wb") as erreurs:
            serveur = subprocess.Popen([str(servi / "bin/veldarix"), "-o"], stdin=subprocess.DEVNULL,
                                       stdout=erreurs, stderr=erreurs, env=environnement(servi, None),
                                       cwd=servi / "home")
            try:
                for _ in range(200):
                    if instructions.is_dir():
                        break
                    time.sleep(0.05)
                verifie("with a server", lance_client(client, servi), instructions, (),
                        lambda *issue: issue == (0, reponse, ""),
                        lambda: f", not the answer shown; the server says"
                                f" {(servi / 'serveur.err').read_text(errors='replace')!r}")
                obstacle = instructions / "demande-21.txt"
                tube = instructions / "_demande-21.txt"
                comme_un_autre_compte(["mkdir", str(obstacle)])
                comme_un_autre_compte(["mkfifo", "-m", "0666", str(tube)])
                verifie("with a folder at its request's name", lance_client(client, servi), instructions,
                        (obstacle.name, tube.name), lambda statut, *_: statut != 0)
                if any(obstacle.iterdir()):
                    ecarts.append(f"the shell client moved {sorted(p.name for p in obstacle.iterdir())} into"
                                  " another account's folder")
            finally:
                serveur.terminate()
                serveur.wait(timeout=20)
        attente.join()
        verifie("with no server", sans_reponse["issue"], sans_serveur / "home/Documents/Veldarix_Server/Instructions",
                (), lambda statut, sortie, erreur: statut != 0 and "n'a pas répondu" in erreur)
    for ecart in ecarts:
        print(ecart + "\n")
    return len(ecarts)


def main():
    if not executable.is_file():
        sys.exit(f"no program at {executable}: run scripts/build.sh veldarix first")
    readme = racine / "README.md"
    texte = readme.read_text(encoding="utf-8")
    liste = exemples(texte)
    ecarts = 0
    with tempfile.TemporaryDirectory() as dossier:
        travail = pathlib.Path(dossier)
        prepare(travail)
        lu, ecrit = os.pipe()
        # -noreset: a server left without a client resets, and refuses whoever connects meanwhile.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(ecrit), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                                 "-noreset"],
                                pass_fds=(ecrit,), stderr=subprocess.DEVNULL)
        os.close(ecrit)
        affichage = ":" + os.read(lu, 64).decode().strip()
        try:
            for marge, ligne_commande, commande, attendu in liste:
                if any(ligne.strip() == "..." for ligne in attendu.splitlines()):
                    continue
                avec_affichage = "# needs a display" in commande
                commande = commande.split("  #")[0].strip()
                resultat = subprocess.run(["bash", "-c", commande + " 2>&1"], capture_output=True,
                                          env=environnement(travail, affichage if avec_affichage else None),
                                          cwd=travail / "home", timeout=60)
                obtenu = resultat.stdout.decode("utf-8", "replace").rstrip("\n")
                if obtenu != attendu.rstrip("\n"):
                    ecarts += 1
                    print(f"$ {commande}\n--- the README shows:\n{attendu}\n--- the program prints:\n{obtenu}\n")
                    if reecrire:
                        ancien = "\n".join([ligne_commande] + [marge + l for l in attendu.splitlines()])
                        nouveau = "\n".join([ligne_commande] + [marge + l for l in obtenu.splitlines()])
                        texte = texte.replace(ancien, nouveau, 1)
        finally:
            xvfb.terminate()
            xvfb.wait()
            # the clipboard keeper of "-c" ends with the display it served
    ecarts_client = ecarts_client_shell(texte)
    print(f"{len(liste)} examples, {ecarts} differing; the shell client, {ecarts_client} differences")
    if reecrire and ecarts:
        readme.write_text(texte, encoding="utf-8")
        print("README.md rewritten with what the program prints")
    sys.exit(1 if (ecarts and not reecrire) or ecarts_client else 0)


if __name__ == "__main__":
    main()
