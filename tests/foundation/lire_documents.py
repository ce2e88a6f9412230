#!/usr/bin/python3
"""Reads back, for the tests of the RTF, HTML and CSV writers, what other programs made of their
documents, and prints it as JSON:
  odt FILE...  {file: [{"texte": paragraph text, "polices": [[font family, size], ...]}, ...]}
               every paragraph of the body in order (table cells included), with the distinct font
               and size of its visible text, styles resolved through their parents;
  csv FILE...  {file: {",": rows, ";": rows}}, the rows that Python's csv module reads with either
               delimiter.
"""
import csv
import json
import sys
import zipfile
import xml.etree.ElementTree as ET

STYLE = "urn:oasis:names:tc:opendocument:xmlns:style:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
FO = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
SVG = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"


def q(espace, nom):
    return "{%s}%s" % (espace, nom)


def proprietes_texte(element):
    props = element.find(q(STYLE, "text-properties"))
    return {} if props is None else dict(props.attrib)


def paragraphes_odt(chemin):
    with zipfile.ZipFile(chemin) as odt:
        racines = [ET.fromstring(odt.read("styles.xml")), ET.fromstring(odt.read("content.xml"))]
    familles_police = {}
    styles = {}
    defauts = {}
    for racine in racines:
        for face in racine.iter(q(STYLE, "font-face")):
            nom = face.get(q(STYLE, "name"))
            # The family is a CSS-like list ("Arial, sans-serif"): the first one is the font used.
            familles_police[nom] = face.get(q(SVG, "font-family"), nom).split(",")[0].strip().strip("'\"")
        for style in racine.iter(q(STYLE, "style")):
            cle = (style.get(q(STYLE, "family")), style.get(q(STYLE, "name")))
            styles[cle] = (style.get(q(STYLE, "parent-style-name")), proprietes_texte(style))
        for style in racine.iter(q(STYLE, "default-style")):
            defauts[style.get(q(STYLE, "family"))] = proprietes_texte(style)

    def propriete(famille, nom, cle):
        while nom:
            parent, props = styles.get((famille, nom), (None, {}))
            if cle in props:
                return props[cle]
            nom = parent
        return None

    def police_et_taille(style_paragraphe, style_texte):
        valeurs = []
        for cle in (q(STYLE, "font-name"), q(FO, "font-size")):
            valeur = propriete("text", style_texte, cle) or propriete("paragraph", style_paragraphe, cle)
            if valeur is None:
                valeur = defauts.get("paragraph", {}).get(cle)
            valeurs.append(valeur)
        nom, taille = valeurs
        return [familles_police.get(nom, nom), taille]

    def morceaux(element, style_texte):
        if element.text:
            yield element.text, style_texte
        for enfant in element:
            if enfant.tag == q(TEXT, "line-break"):
                yield "\n", None
            elif enfant.tag == q(TEXT, "tab"):
                yield "\t", style_texte
            elif enfant.tag == q(TEXT, "s"):
                yield " " * int(enfant.get(q(TEXT, "c"), "1")), style_texte
            elif enfant.tag == q(TEXT, "span"):
                yield from morceaux(enfant, enfant.get(q(TEXT, "style-name")))
            else:
                yield from morceaux(enfant, style_texte)
            if enfant.tail:
                yield enfant.tail, style_texte

    corps = racines[1].find(q(OFFICE, "body"))
    paragraphes = []
    for paragraphe in corps.iter():
        if paragraphe.tag not in (q(TEXT, "p"), q(TEXT, "h")):
            continue
        style_paragraphe = paragraphe.get(q(TEXT, "style-name"))
        texte = ""
        polices = []
        for morceau, style_texte in morceaux(paragraphe, None):
            texte += morceau
            police = police_et_taille(style_paragraphe, style_texte)
            if morceau.strip() and police not in polices:
                polices.append(police)
        paragraphes.append({"texte": texte, "polices": polices})
    return paragraphes


def lignes_csv(chemin):
    lues = {}
    for delimiteur in (",", ";"):
        with open(chemin, newline="", encoding="utf-8") as fichier:
            lues[delimiteur] = list(csv.reader(fichier, delimiter=delimiteur, strict=True))
    return lues


def main():
    lecteur = {"odt": paragraphes_odt, "csv": lignes_csv}[sys.argv[1]]
    print(json.dumps({chemin: lecteur(chemin) for chemin in sys.argv[2:]}))


main()
