#pragma once
// What the shell asks of particular panes beyond the page protocol. A pane that offers one of these
// derives from the interface as well as from classe_page; the shell finds it with dynamic_cast on the
// pane of that content and, when the pane does not offer it (a stand-in), goes on as if the answer
// were the plain one given below.

#include "fonts/rapport_polices.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace veldarix::shell {

// Content 0, the symbology choice.
class volet_objectif_codage {
  public:
    virtual ~volet_objectif_codage() = default;
    // Commits the symbology name typed in the pane; false when refused (with its alert unless
    // silencieux). Without the pane: true.
    virtual bool teste_valide_saisie(bool silencieux) = 0;
    // The content text of the symbology on display (what data it takes; CR or LF line ends) and its
    // catalogue name ("Code 128 jeu C seulement").
    virtual QString ta_contenu() const = 0;
    virtual QString tf_codage() const = 0;
};

// Content 1, the options.
class volet_objectif_options {
  public:
    virtual ~volet_objectif_options() = default;
    // The label "the chosen symbology has no transcription option" is shown. Without the pane: false.
    virtual bool label_sans_detail_visible() const = 0;
    // The objective summary (symbology and options, one per line): with the line ends as the user
    // chose them (create one, column), as characters or escapes (file transcription), as escapes only
    // (file creation, client programming). Without the pane: empty.
    virtual QString mention_objectif_eol_saisi() const = 0;
    virtual QString mention_objectif_eol_ascii() const = 0;
    virtual QString mention_objectif_eol_syntaxe() const = 0;
    // The tag of the line-end row: empty when line ends are refused, one character 0 when they are
    // removed, otherwise the characters that stand for them. Without the pane: empty.
    virtual QString popup_fins_ligne_etiquette() const = 0;
    // The ISBN row: 0 and 1 supply the heading 978 or 979, 2 has it typed. Without the pane: 0.
    virtual std::int64_t popup_isbn_index() const = 0;
};

// Content 2, the create-one pane: the pieces of the current barcode font's name.
class volet_creer_un {
  public:
    virtual ~volet_creer_un() = default;
    // The font name shown ("C128T24C"), its family head ("C128"), its nominal body in points.
    virtual QString tf_police() const = 0;
    virtual QString entete_nom_polices() const = 0;
    virtual std::int64_t corps_nominal() const = 0;
    // The style suffix of each row of the legend pop-up, the selected row (-1 none) and its text.
    virtual QStringList legendes_possibles() const = 0;
    virtual std::int64_t popup_legende_index() const = 0;
    virtual QString popup_legende_texte() const = 0;
};

// Content 4, the file transcription.
class volet_trans_fichier {
  public:
    virtual ~volet_trans_fichier() = default;
    // A text or CSV file dropped on the main window while the pane is shown.
    virtual void drop_fichier(const QString& chemin) = 0;
};

// Contents 0 and 1, the chooser and the options: their controls are locked while a file pane runs a job.
class volet_verrouillable {
  public:
    virtual ~volet_verrouillable() = default;
    // Enables or disables the controls that change the symbology or its options. Without the pane:
    // nothing.
    virtual void activer_interface(bool actif) = 0;
};

// Contents 4 and 5, the two file panes: while either runs a job, both are locked (see
// verrou_volets_fichiers.hpp); interface_active of the page protocol reads the state back.
class volet_fichier {
  public:
    virtual ~volet_fichier() = default;
    // Switches the pane's controls; false enables its "Annuler" and hides its save/restore button.
    virtual void definir_interface_active(bool actif) = 0;
    // The pane's "Annuler", which only the pane that runs the job keeps enabled.
    virtual void desactiver_annuler() = 0;
};

// Content 7, the manual font pane.
class volet_polices_manu {
  public:
    virtual ~volet_polices_manu() = default;
    // Lists the fonts by name and selects this one when it is in the list.
    virtual void affiche_polices_avec_une_selectionnee(const QString& nom_police) = 0;
    // The pane's progress bar during a font operation, and n > 0: its bar shows with maximum n and
    // its controls are disabled; 0 gives them back. (The shell disables the menus and tabs itself.)
    virtual polices_fonctions::interface_progression* pb_polices_manu() = 0;
    virtual void activer_interface(int n) = 0;
};

// Content 11, the version pane: the check for a newer version made during the start-up.
class volet_version {
  public:
    virtual ~volet_version() = default;
    // Asks the site for the latest version (without window: at most 2 seconds).
    virtual void acquiert_version_web() = 0;
    // A newer version is to be announced.
    virtual bool prevenir_version_web() const = 0;
};

// Content 12, the client programming pane.
class volet_serveur_programmer {
  public:
    virtual ~volet_serveur_programmer() = default;
    // Asks for an instruction file, runs it as the server would and reports the answer.
    virtual void executer_fichier_instructions() = 0;
};

// Content 13, the welcome pane.
class volet_accueil {
  public:
    virtual ~volet_accueil() = default;
    // The stage to show when the pane is opened.
    virtual std::int64_t stade_initial() const = 0;
    // 0 welcome, 1 notes on the new version, 2 self-training mode, 3 expert mode.
    virtual void affiche_stade_accueil(std::int64_t stade) = 0;
    // The self-training window is being hidden: stage 3 when the pane is shown.
    virtual void transfert_en_cacher_w_formation() = 0;
    // The preferences came from an earlier version's file: the pane opens on its notes (stage 1).
    virtual void reprend_version_anterieure() = 0;
    // The self-training window's box "ne pas afficher au démarrage" changed: the pane's follows.
    virtual void definit_ne_pas_afficher_au_demarrage(bool coche) = 0;
};

// Content 14, the about pane, which is also the start-up splash: a click on it during the splash
// ends the wait (the pane calls termine_splash_par_clic, see demarrage_fenetre.hpp).

} // namespace veldarix::shell
