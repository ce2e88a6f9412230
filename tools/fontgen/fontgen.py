#!/usr/bin/python3
"""Writes the barcode fonts of Veldarix from the glyph tables beside this script.

Every family file (*.json) lists its fonts and its glyph sets; the encoders' tests read the same files.
- "polices": one row per prefix and legend letter: "corps" (nominal bodies), "jeu" (glyph set, the
  first one when absent), "metriques" per body where the size table fixes the module instead of the
  default of "points_module_300dpi" dots at 300 dpi ("unites_em", "module", "hauteur_mm" of the symbol),
  "cadre_porteur_modules" (bearer frame thickness).
- "jeux": per glyph set, one glyph per character "car": "elements", module widths alternating bar and
  space, starting with a bar (a leading 0: the glyph starts with a space); "legende" (human-readable
  text of the legend fonts) or "legendes" (per legend letter); "garde" (guard bars reaching down between
  the digits); "legende_position" ("gauche": before the symbol, "extremite": small, outside the
  guards); "elements_sans_legende" (elements in the fonts without a legend); "role" documents the glyph
  (the stop glyph, "arret", closes a bearer frame).

Every black area of a glyph is one contour: the bars, the bearer frame and the bold copies of a legend
are united before they are written, since a renderer that fills pieces one by one (or a printer driver)
shows a light seam where two pieces meet or a darker fringe where they overlap.

Usage: fontgen.py OUTPUT_FOLDER
Writes NAME.ttf for every font, then "polices.txt" (one name per line, in table order) last, so that
the list only exists once every font is complete.
"""

import glob
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor

import booleanOperations

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import ControlBoundsPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.pointPen import PointToSegmentPen, SegmentToPointPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

ICI = os.path.dirname(os.path.abspath(__file__))
OCR_B = "/usr/share/fonts/opentype/ocr-b/OCRB.otf"

# One unit is 1/3600 inch at the nominal body: 50 units per point.
UNITES_PAR_POINT = 50
# With a human-readable line the body is 12 points larger than the bars alone.
HAUTEUR_LEGENDE = 12 * UNITES_PAR_POINT
# Fixed dates keep a rebuild byte-identical.
DATE_FIXE = 0x7C259DC0  # 2026-01-01 in seconds since 1904

# OCR-B ink box (font units): every legend character fits within it.
OCRB_AVANCE = 723
OCRB_ENCRE_LARGEUR = 500
OCRB_ENCRE_HAUT = 776
OCRB_ENCRE_HAUTEUR = 790


def lit_familles(dossier=ICI):
    familles = []
    for chemin in sorted(glob.glob(os.path.join(dossier, "*.json"))):
        with open(chemin, encoding="utf-8") as f:
            familles.append(json.load(f))
    return familles


def liste_polices(familles):
    """Yields (family, row, body) for every font."""
    for famille in familles:
        for ligne in famille["polices"]:
            for corps in ligne["corps"]:
                yield famille, ligne, corps


def nom_police(ligne, corps):
    return "%s%d%s" % (ligne["prefixe"], corps, ligne["legende"])


def nom_glyphe(car):
    return "uni%04X" % ord(car)


class Legendes:
    """Draws OCR-B characters as quadratic outlines."""

    def __init__(self):
        self.police = TTFont(OCR_B)
        self.glyphes = self.police.getGlyphSet()
        self.cmap = self.police.getBestCmap()

    def dessine(self, stylo, texte, echelle, x_encre, y_haut, graisse=0):
        """Draws texte with its ink starting at x_encre and its top at y_haut."""
        base = y_haut - OCRB_ENCRE_HAUT * echelle
        decalages = [(0, 0)]
        if graisse:
            decalages = [(-graisse, 0), (graisse, 0), (0, -graisse), (0, graisse)]
        for rang, car in enumerate(texte):
            nom = self.cmap.get(ord(car))
            if nom is None:
                raise SystemExit("OCR-B has no glyph for %r" % car)
            x = x_encre + (rang * OCRB_AVANCE - 113) * echelle
            for dx, dy in decalages:
                pen = TransformPen(ReverseContourPen(stylo), (echelle, 0, 0, echelle, x + dx, base + dy))
                self.glyphes[nom].draw(pen)


def largeur_encre(texte, echelle):
    return ((len(texte) - 1) * OCRB_AVANCE + OCRB_ENCRE_LARGEUR) * echelle


def rectangle(stylo, x0, y0, x1, y1):
    # Clockwise, as TrueType expects for filled contours.
    stylo.moveTo((x0, y0))
    stylo.lineTo((x0, y1))
    stylo.lineTo((x1, y1))
    stylo.lineTo((x1, y0))
    stylo.closePath()


class _Contour:
    """One recorded contour, in the form the union reads."""

    def __init__(self, operations):
        self.operations = operations

    def __len__(self):
        return len(self.operations)

    def drawPoints(self, stylo_points):
        stylo = SegmentToPointPen(stylo_points)
        for operation, arguments in self.operations:
            getattr(stylo, operation)(*arguments)


def _boite(contour):
    stylo = ControlBoundsPen(None)
    for operation, arguments in contour.operations:
        getattr(stylo, operation)(*arguments)
    return stylo.bounds


def _se_touchent(a, b):
    return a[0] <= b[2] and b[0] <= a[2] and a[1] <= b[3] and b[1] <= a[3]


def unit_contours(enregistrement, stylo):
    """Draws the union of the recorded clockwise contours into stylo, as clockwise quadratic contours."""
    contours, courant = [], []
    for operation, arguments in enregistrement.value:
        courant.append((operation, arguments))
        if operation in ("closePath", "endPath"):
            contours.append(_Contour(courant))
            courant = []
    # Only contours whose boxes meet can share an area: the union, which is slow on curves, is left
    # to them; a bar or a letter on its own goes through as it stands.
    groupes = []
    for contour in contours:
        boite = _boite(contour)
        touches = [g for g in groupes if any(_se_touchent(boite, b) for b in g[1])]
        groupe = ([contour], [boite])
        for g in touches:
            groupe[0].extend(g[0])
            groupe[1].extend(g[1])
            groupes.remove(g)
        groupes.append(groupe)
    # TrueType fills clockwise contours; the union comes out counter-clockwise.
    sortie = Cu2QuPen(stylo, max_err=1.0)
    for membres, _ in groupes:
        if len(membres) == 1:
            for operation, arguments in membres[0].operations:
                getattr(sortie, operation)(*arguments)
        else:
            booleanOperations.union(membres, PointToSegmentPen(Cu2QuPen(stylo, max_err=1.0,
                                                                        reverse_direction=True)))


def geometrie(famille, ligne, corps):
    """Units per em, module, bar bottom and top, legend band, bearer thickness."""
    metriques = ligne.get("metriques", {}).get(str(corps))
    if metriques:
        unites_em, module = metriques["unites_em"], metriques["module"]
    else:
        unites_em = UNITES_PAR_POINT * corps
        module = famille["points_module_300dpi"] * 12
    geo = {"unites_em": unites_em, "module": module, "bas": 0, "haut": unites_em, "legende": None}
    if ligne["legende"] != "N":
        geo["descendante"] = HAUTEUR_LEGENDE
        geo["haut"] = unites_em - HAUTEUR_LEGENDE
        geo["legende"] = ligne["legende"]
    else:
        geo["descendante"] = 0
    if metriques and "hauteur_mm" in metriques:
        # The symbol height (bearers included) of the ITF-14 size table, centred on the em.
        hauteur = round(metriques["hauteur_mm"] / 25.4 * 72 / corps * unites_em)
        geo["bas"] = (unites_em - hauteur) // 2
        geo["haut"] = geo["bas"] + hauteur
    geo["porteur"] = ligne.get("cadre_porteur_modules", 0) * module
    return geo


def texte_legende(glyphe, lettre):
    if "legendes" in glyphe:
        return glyphe["legendes"].get(lettre, "")
    return glyphe.get("legende", "")


def elements(glyphe, geo):
    if geo["legende"] is None and "elements_sans_legende" in glyphe:
        return glyphe["elements_sans_legende"]
    return glyphe["elements"]


def echelle_legende(glyphes, geo):
    """One text size per font: the largest at which every legend fits its glyph and the band."""
    module = geo["module"]
    echelle = (HAUTEUR_LEGENDE - 100) / OCRB_ENCRE_HAUTEUR
    for glyphe in glyphes:
        texte = texte_legende(glyphe, geo["legende"])
        if not texte or glyphe.get("legende_position"):
            continue
        largeur = sum(elements(glyphe, geo)) * module - module
        echelle = min(echelle, largeur / largeur_encre(texte, 1))
    if geo["legende"] == "R":
        echelle *= 0.75
    return echelle


def dessine_glyphe(glyphe, geo, legendes, echelle):
    stylo = RecordingPen()
    module = geo["module"]
    largeurs = elements(glyphe, geo)
    avance = sum(largeurs) * module
    bas, haut = geo["bas"], geo["haut"]
    porteur = geo["porteur"]
    if glyphe.get("garde") and geo["legende"]:
        bas -= 5 * module  # guard bars reach down between the digits
    x = 0
    for rang, largeur in enumerate(largeurs):
        if rang % 2 == 0 and largeur:
            rectangle(stylo, x, bas, x + largeur * module, haut)
        x += largeur * module
    if porteur and avance:
        # The frame runs on into the next glyph: reaching one module past the advance, it overlaps its
        # neighbour, and no renderer leaves a hairline between them. The stop glyph closes it.
        fin = avance if glyphe.get("role") == "arret" else avance + module
        rectangle(stylo, 0, bas, fin, bas + porteur)
        rectangle(stylo, 0, haut - porteur, fin, haut)
    texte = texte_legende(glyphe, geo["legende"]) if geo["legende"] and avance else ""
    if texte:
        taille = echelle
        position = glyphe.get("legende_position")
        if position == "extremite":
            taille = echelle * 0.75
        largeur = largeur_encre(texte, taille)
        if position == "gauche":
            x_encre = avance - 2 * module - largeur
        else:
            x_encre = (avance - largeur) / 2
        graisse = round(0.03 * OCRB_ENCRE_HAUTEUR * taille) if geo["legende"] == "G" else 0
        y_haut = -60 - graisse
        if position == "extremite":
            y_haut = -HAUTEUR_LEGENDE + 60 + OCRB_ENCRE_HAUTEUR * taille
        legendes.dessine(stylo, texte, taille, x_encre, y_haut, graisse)
    contour = TTGlyphPen(None)
    unit_contours(stylo, contour)
    return contour.glyph(), avance


def construit_police(famille, ligne, corps, legendes=None):
    legendes = legendes or Legendes()
    nom = nom_police(ligne, corps)
    glyphes = famille["jeux"][ligne.get("jeu", next(iter(famille["jeux"])))]
    geo = geometrie(famille, ligne, corps)
    echelle = echelle_legende(glyphes, geo) if geo["legende"] else 0

    ordre = [".notdef"] + [nom_glyphe(g["car"]) for g in glyphes]
    contours = {".notdef": TTGlyphPen(None).glyph()}
    avances = {".notdef": geo["module"]}
    for glyphe in glyphes:
        contour, avance = dessine_glyphe(glyphe, geo, legendes, echelle)
        contours[nom_glyphe(glyphe["car"])] = contour
        avances[nom_glyphe(glyphe["car"])] = avance

    fb = FontBuilder(geo["unites_em"], isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(ordre)
    fb.setupCharacterMap({ord(g["car"]): nom_glyphe(g["car"]) for g in glyphes})
    fb.setupGlyf(contours)
    glyf = fb.font["glyf"]
    metriques = {}
    for n in ordre:
        g = glyf[n]
        metriques[n] = (avances[n], getattr(g, "xMin", 0) if g.numberOfContours else 0)
    fb.setupHorizontalMetrics(metriques)
    ascendante = geo["unites_em"] - geo["descendante"]
    fb.setupHorizontalHeader(ascent=ascendante, descent=-geo["descendante"], lineGap=0)
    y_max = max([ascendante] + [glyf[n].yMax for n in ordre if glyf[n].numberOfContours])
    y_min = min([-geo["descendante"]] + [glyf[n].yMin for n in ordre if glyf[n].numberOfContours])
    fb.setupNameTable({
        "familyName": nom,
        "styleName": "Regular",
        "uniqueFontIdentifier": "Veldarix: %s" % nom,
        "fullName": nom,
        "psName": nom,
        "version": "Version 1.000",
        "manufacturer": "Veldarix",
    })
    fb.setupOS2(version=4, sTypoAscender=ascendante, sTypoDescender=-geo["descendante"], sTypoLineGap=0,
                usWinAscent=y_max, usWinDescent=-y_min, fsType=0, achVendID="VLDX",
                usWeightClass=400, fsSelection=0xC0, ulCodePageRange1=(1 << 0) | (1 << 29))
    fb.setupPost(keepGlyphNames=False)
    fb.setupMaxp()
    head = fb.font["head"]
    head.created = head.modified = DATE_FIXE
    ajoute_cmap_mac_roman(fb.font, glyphes)
    return nom, fb.font


def ajoute_cmap_mac_roman(police, glyphes):
    table = CmapSubtable.newSubtable(0)
    table.platformID, table.platEncID, table.language = 1, 0, 0
    table.cmap = {g["car"].encode("mac_roman")[0]: nom_glyphe(g["car"]) for g in glyphes}
    police["cmap"].tables.append(table)
    police["cmap"].tables.sort(key=lambda t: (t.platformID, t.platEncID, t.language))


def ecrit_police(arguments):
    famille, ligne, corps, dossier = arguments
    nom, police = construit_police(famille, ligne, corps, _legendes())
    chemin = os.path.join(dossier, nom + ".ttf")
    provisoire = chemin + ".tmp"
    police.save(provisoire)
    os.replace(provisoire, chemin)
    return nom


_LEGENDES = None


def _legendes():
    global _LEGENDES
    if _LEGENDES is None:
        _LEGENDES = Legendes()
    return _LEGENDES


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: fontgen.py OUTPUT_FOLDER")
    dossier = argv[1]
    os.makedirs(dossier, exist_ok=True)
    travaux = [(f, l, c, dossier) for f, l, c in liste_polices(lit_familles())]
    with ProcessPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as executeur:
        noms = list(executeur.map(ecrit_police, travaux, chunksize=4))
    liste = os.path.join(dossier, "polices.txt")
    with open(liste + ".tmp", "w", encoding="ascii") as f:
        f.write("".join(n + "\n" for n in noms))
    os.replace(liste + ".tmp", liste)


if __name__ == "__main__":
    main(sys.argv)
