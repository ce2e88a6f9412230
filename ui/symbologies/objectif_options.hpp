#pragma once
// The transcription options of the linear symbologies as the options pane holds them, and what the pane
// decides from them without widgets: the rows and tags of its pop-up menus, which option controls the
// current symbology uses, the objective summary in its three variants (the text other panes copy), and
// the detail switches that allow the extra result columns of the file panes.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace veldarix::objectif {

// A row of a pop-up menu whose readers take the tag of the selected row.
struct ligne_popup {
    QString texte;
    QString etiquette;
};

QStringList lignes_start_stop();         // "légendés", "non légendés"
QStringList lignes_start_stop_codabar(); // "AA" to "DD"
const std::vector<ligne_popup>& lignes_isbn();
const std::vector<ligne_popup>& lignes_fins_ligne();
const std::vector<ligne_popup>& lignes_pzn();

// What the option controls hold: the ticks, and the selected row of each pop-up menu. The defaults
// are the options of a first start.
struct saisies_options {
    bool reserves = true;
    bool controle = false;
    std::int64_t start_stop = 0;
    std::int64_t start_stop_codabar = 0;
    std::int64_t isbn = 0;
    std::int64_t pzn = 0;
    std::int64_t fins_ligne = 0;
};

// The option controls that a symbology uses; each flag also covers the label (and for the line ends the
// note link) that goes with its control. sans_detail: the label saying there is no option.
struct visibilite_options {
    bool reserves = false;
    bool controle = false;
    bool start_stop = false;
    bool start_stop_codabar = false;
    bool isbn = false;
    bool fins_ligne = false;
    bool pzn = false;
    bool sans_detail = false;
    bool operator==(const visibilite_options&) const = default;
};
visibilite_options visibilite(std::int64_t numero_codage);

// The objective summary, lines joined by the native line end: as the line-end option says (shown in
// the options pane, copied by the create-one and column panes); with line ends as characters or escape
// syntax (file transcription); with line ends in escape syntax only (file creation, client
// programming). The three are equal but for Code 128 optimised and subset A.
struct mentions_objectif {
    QString eol_saisi;
    QString eol_ascii;
    QString eol_syntaxe;
};
// nom_codage: the catalogue name that the chooser shows for the current symbology.
mentions_objectif mentions(std::int64_t numero_codage, const QString& nom_codage,
                           const saisies_options& saisies);

// Whether the extra result columns "caractère de contrôle", "information réellement codée" and
// "légende" make sense for a symbology, with the optional check character asked or not.
struct details_objectif {
    bool checksum = false;
    bool reel = false;
    bool legende = false;
    bool operator==(const details_objectif&) const = default;
};
details_objectif details(std::int64_t numero_codage, bool controle);

} // namespace veldarix::objectif
