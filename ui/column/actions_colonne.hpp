#pragma once
// The vocabulary of the column pane: how far the data of the pane have come (the stage), the seven
// actions that name its jobs with the steps each one runs, the export formats, the handling of the
// line ends inside a cell, and what the clipboard holds. Shared by the job, the menus and the pane.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace veldarix::colonne {

// Each step has three stages: running (set by the worker before the step), done (set by the worker
// when the step has finished its work) and shown (set on the main thread once every result is in
// the table). Stages compare in this order.
enum class enum_stade_colonne : int {
    vide = 0,
    import_en_cours = 1,
    import_fait = 2,
    import_montre = 3,
    transcription_en_cours = 4,
    transcription_faite = 5,
    transcription_montree = 6,
    export_en_cours = 7,
    export_fait = 8,
    export_montre = 9,
};

// What the clipboard holds, for the import actions: no text, text, or the pane's own export (its
// marker flavour, whatever else is there).
enum class enum_contenu_presse_papier : int { sans_texte = 0, texte = 1, export_veldarix = 2 };

// The rows of the format pop-up, in order.
enum class enum_formats : int { texte = 0, rtf_paragraphes, rtf_tableau, html_paragraphes, html_tableau };
// "format texte", "RTF paragraphes", "RTF tableau", "HTML paragraphes", "HTML tableau".
QString nom_format(enum_formats format);
QStringList noms_formats();
// The format of a row text; none for a text outside the five.
std::optional<enum_formats> format_nomme(const QString& texte);

// How the transcription treats a line end inside a cell. Only Code 128 optimised (8) and subset A (9)
// can encode one; for them the options pane's line-end row decides.
enum class enum_fins_de_ligne : int { inchangees = 0, interdites = 1, supprimees = 2, codees = 3 };
// From the symbology and the tag of the options pane's line-end row: empty for "interdits", the one
// character 0 for "à supprimer", the line-end characters otherwise.
enum_fins_de_ligne mode_fins_de_ligne(std::int64_t numero_codage, const QString& etiquette_fins_ligne);

// The action strings: the action menu's items, the head of every report (in lower case).
namespace action {
inline const QString importer = QStringLiteral("Importer le presse-papier");
inline const QString transcrire = QStringLiteral("Transcrire la colonne à coder");
inline const QString exporter = QStringLiteral("Exporter dans le presse-papier");
inline const QString importer_transcrire = QStringLiteral("Importer le presse-papier, puis transcrire");
inline const QString transcrire_exporter = QStringLiteral("Transcrire, puis exporter dans le presse-papier");
inline const QString importer_transcrire_exporter =
    QStringLiteral("Importer le presse-papier, puis transcrire, puis exporter dans le presse-papier");
inline const QString vider = QStringLiteral("Vider le tableau");
} // namespace action

// The steps of an action, in the order they run: the clear and the transcription set-up on the main
// thread, import, transcription and export on the worker. Nothing for a text outside the seven.
struct etapes_action {
    bool vider = false;
    bool importer = false;
    bool transcrire = false;
    bool exporter = false;
};
etapes_action etapes(const QString& action);

} // namespace veldarix::colonne
