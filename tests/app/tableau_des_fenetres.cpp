#include "tableau_des_fenetres.hpp"

namespace veldarix::tableau {

namespace {

// The main window's menus, from Alt+F (Fichier open, its first item chosen).
const geste transcrire_un_fichier = menu("Return");
const geste creer_un_fichier = menu("Down Return");
const geste enregistrer_l_etat = menu("Down Down Return");
const geste restaurer_un_etat = menu("Down Down Down Return");
const geste choisir_le_codage = menu("Right Right Return");
const geste creer_un_code = menu("Right Right Down Down Return");
const geste parametrer_le_serveur = menu("Right Right Right Return");
const geste historique_des_erreurs = menu("Right Right Right Down Down Down Return");
const geste executer_des_instructions = menu("Right Right Right Up Return");
const geste programmer_un_client = menu("Right Right Right Down Return");
const geste polices_manuellement = menu("Right Right Right Right Return");
const geste verifier_la_version = menu("Right Right Right Right Down Down Return");

// The controls, where the screen shows them. The panes of the main window fill its lowest 400 pixels.
const QPoint champ_a_coder(300, 149);     // "Information à coder", create-one pane
const QPoint case_details(557, 263);      // "Détails", create-one pane
const QPoint popup_resolution(540, 202);  // "Résolution d'impression", create-one pane
const QPoint lien_caracteres(600, 100);   // "Caractères acceptables", create-one pane
const QPoint bouton_principal(548, 370);  // "Transcrire un fichier", "Créer un fichier"
const QPoint lien_serveur(60, 59);        // "Un serveur ? À quoi ça sert ?", server settings pane
const QPoint actions_manuelles(548, 371); // "Actions manuelles", manual font pane
const QPoint case_police(14, 89);         // "affichage par police code-barres", from the output window's foot
const QPoint case_flottante(14, 66);      // "fenêtre flottant au-dessus de tous les logiciels", the same
const QPoint fermer_liste(589, 404);      // the error history's "Fermer"
const QPoint champ_erreurs_gardees(137, 405); // the error history's "Garder au plus [..] erreurs"
const QPoint fermer_erreur(428, 254);         // the single error window's "Fermer"
const QPoint lien_historique(60, 345);        // the server-only window's "Historique des erreurs"
const QPoint transcrire_apercu(578, 430);     // the table preview's "Transcrire"
const QPoint champ_resolution(224, 50);       // the field of the list of printer resolutions
const QPoint annuler_resolutions(224, 184);   // its "Annuler"
const QPoint fond_temporise(300, 50);         // the title of a window that counts down: a click stops it

const QPoint fleche_codage_suivant(343, 71); // the arrows beside the symbology's name: the next one
const QPoint donnees_exemple(408, 170);      // "Information(s) à coder", client programming pane
const QPoint obtenir_un_exemple(539, 249);   // "Obtenir un exemple", the same
const QPoint autres_informations(502, 293);  // "Obtenir d'autres informations", the same

// The Ctrl+C of the output window: the keys reached it.
const std::vector<geste> copier = {touches("ctrl+c")};

std::vector<ligne_fenetre> construit() {
    using enum role;
    using enum place;
    const depart serveur = depart::choix_du_lancement;
    return {
        // "veldarix -w": the launch-mode preview, stopped by a click on its title and answered from the
        // keyboard ("OK": the server alone); then the server-only window that the next start brings forward,
        // minimising puts away and a new start brings back; and its error history.
        {.nom = "previsu_lancement",
         .d = serveur,
         .appartient = aucune,
         .ou = centre_ecran,
         .place_par = aucune,
         .une_fois_la = {clic(ligne, fond_temporise)},
         .fermeture = {touches("Return")},
         .clavier_apres = aucune,
         .suite = {},
         .attendu = preuve::aucune},
        {.nom = "serveur_seul",
         .d = serveur,
         .chemin = {lance("")},
         .appartient = aucune,
         .ou = centre_ecran,
         .place_par = aucune,
         .fermeture = {touches("Return")},
         .clavier_apres = aucune,
         .suite = {},
         .attendu = preuve::aucune,
         .emporte = false,
         .retour = {lance("")}},
        {.nom = "historique_seul",
         .d = serveur,
         .chemin = {lance(""), attend(serveur_seul), clic(serveur_seul, lien_historique)},
         .appartient = serveur_seul,
         .ou = dessus,
         .place_par = serveur_seul,
         .fermeture = {clic(ligne, fermer_liste)},
         .clavier_apres = serveur_seul,
         .suite = {touches("Return")},
         .attendu = preuve::part,
         .de = serveur_seul,
         .emporte = false},

        // The full interface, started on the symbology chooser. The output window, beside the main window,
        // and its floating twin, which takes the keyboard from it and gives it back.
        {.nom = "sortie",
         .chemin = {creer_un_code},
         .ou = a_cote,
         .prend_le_clavier = false,
         .fermeture = {choisir_le_codage}},
        {.nom = "flottante",
         .chemin = {creer_un_code, attend(sortie), clic(sortie, case_flottante, depuis::bas)},
         .ou = a_cote,
         .fermeture = {clic(ligne, case_flottante, depuis::bas)},
         .clavier_apres = sortie,
         .suite = copier,
         .attendu = preuve::copie,
         .apres_suite = {}},
        // The companions, which leave the keyboard where the user types.
        {.nom = "details",
         .chemin = {creer_un_code, attend(sortie), clic(principale, case_details, depuis::volet)},
         .prend_le_clavier = false,
         .fermeture = {ferme()},
         .fermeture_sans_gestionnaire = {clic(principale, case_details, depuis::volet)}},
        {.nom = "autoformation",
         .chemin = {creer_un_code, attend(sortie), touches("ctrl+question")},
         .ou = a_cote,
         .prend_le_clavier = false,
         .fermeture = {ferme()},
         .fermeture_sans_gestionnaire = formation},
        // The note, under the pointer while the button is held on the link.
        {.nom = "note",
         .chemin = {creer_un_code, attend(sortie), appui(principale, lien_caracteres, depuis::volet)},
         .ou = dans_l_ecran,
         .fermeture = {relache},
         .minimisable = false},
        // A datum whose check digit is wrong, then the right one: the output window shows its barcode.
        {.nom = "alerte",
         .chemin = {creer_un_code, attend(sortie), clic(principale, champ_a_coder, depuis::volet),
                    touches("ctrl+a"), texte("4006381333932"), touches("Return")},
         .fermeture = {touches("Return")},
         .suite = {touches("ctrl+a"), texte("4006381333931"), touches("Return")},
         .attendu = preuve::change,
         .de = sortie,
         .apres_suite = {}},
        // The font box, its font not installed: the question whether to install it, centred on the output
        // window; its "Installer" menu saves the font as a file, in a folder.
        {.nom = "question_police",
         .chemin = {creer_un_code, attend(sortie), clic(sortie, case_police, depuis::bas)},
         .appartient = sortie,
         .place_par = sortie,
         .fermeture = {touches("Escape")},
         .clavier_apres = sortie,
         .suite = copier,
         .attendu = preuve::copie,
         .apres_suite = {}},
        {.nom = "dossier_polices",
         .chemin = {creer_un_code, attend(sortie), clic(sortie, case_police, depuis::bas),
                    clic(sortie, case_police, depuis::bas), attend(question), touches("Tab space"), popup,
                    touches("Up Return")},
         .appartient = sortie,
         .fermeture = {touches("Escape")},
         .clavier_apres = sortie,
         .suite = copier,
         .attendu = preuve::copie,
         .apres_suite = {}},
        // "Autre...", the last row of the resolution pop-up; a letter in its field is refused in a message
        // centred on it.
        {.nom = "resolutions",
         .chemin = {creer_un_code, attend(sortie), clic(principale, popup_resolution, depuis::volet), popup,
                    touches("End Return")},
         .fermeture = {ferme()},
         .fermeture_sans_gestionnaire = {clic(ligne, annuler_resolutions)}},
        {.nom = "question_resolutions",
         .chemin = {creer_un_code, attend(sortie), clic(principale, popup_resolution, depuis::volet), popup,
                    touches("End Return"), attend(resolutions), clic(resolutions, champ_resolution),
                    touches("a")},
         .appartient = resolutions,
         .place_par = resolutions,
         .fermeture = {touches("Return")},
         .clavier_apres = resolutions,
         .suite = {touches("a")},
         .apres_suite = {touches("Return")}},

        // The server's windows: the error history, whose field refuses a letter in a message centred on it,
        // and the single error window, which comes by itself and leaves the keyboard where the user types.
        {.nom = "historique",
         .chemin = {historique_des_erreurs},
         .ou = dessus,
         .fermeture = {clic(ligne, fermer_liste)},
         .emporte = false},
        {.nom = "question_historique",
         .chemin = {historique_des_erreurs, attend(historique), clic(historique, champ_erreurs_gardees),
                    touches("a")},
         .appartient = historique,
         .place_par = historique,
         .fermeture = {touches("Return")},
         .clavier_apres = historique,
         .suite = {touches("a")},
         .apres_suite = {touches("Return")}},
        {.nom = "erreur",
         .chemin = {depot},
         .prend_le_clavier = false,
         .fermeture = {clic(ligne, fermer_erreur)},
         .emporte = false},
        {.nom = "documentation",
         .chemin = {parametrer_le_serveur, clic(principale, lien_serveur, depuis::volet)},
         .ou = dans_l_ecran,
         .fermeture = {touches("Escape")}},

        // The file dialogs, the table preview and its alert on a file of 70 columns (it shows the first 64),
        // centred on the preview, which has the keyboard back once it is answered; and the save dialogs'
        // question on a file that exists.
        {.nom = "dialogue_donnees",
         .chemin = {transcrire_un_fichier, touches("Return")},
         .fermeture = {touches("Escape")},
         .suite = {touches("Return")},
         .apres_suite = {touches("Escape")}},
        {.nom = "apercu",
         .chemin = {transcrire_un_fichier, clic(principale, bouton_principal, depuis::volet),
                    attend(dialogue), chemin("{dossier}/donnees.txt")},
         .ou = dessus,
         .fermeture = {touches("Escape")}},
        {.nom = "alerte_apercu",
         .chemin = {transcrire_un_fichier, clic(principale, bouton_principal, depuis::volet),
                    attend(dialogue), chemin("{dossier}/large.txt"), attend(apercu)},
         .appartient = apercu,
         .place_par = apercu,
         .fermeture = {touches("Return")},
         .clavier_apres = apercu,
         .suite = {touches("Escape")},
         .attendu = preuve::part,
         .de = apercu,
         .apres_suite = {}},
        {.nom = "dialogue_resultat",
         .chemin = {transcrire_un_fichier, clic(principale, bouton_principal, depuis::volet),
                    attend(dialogue), chemin("{dossier}/donnees.txt"), attend(apercu),
                    clic(apercu, transcrire_apercu)},
         .appartient = apercu,
         .fermeture = {touches("Escape")}},
        {.nom = "dialogue_creer",
         .chemin = {creer_un_fichier, clic(principale, bouton_principal, depuis::volet)},
         .fermeture = {touches("Escape")}},
        {.nom = "etat_enregistre", .chemin = {enregistrer_l_etat}, .fermeture = {touches("Escape")}},
        {.nom = "remplacer",
         .chemin = {enregistrer_l_etat, attend(dialogue), chemin("{dossier}/existant.veldarix")},
         .appartient = dialogue,
         .place_par = dialogue,
         .fermeture = {touches("Escape")},
         .clavier_apres = dialogue,
         .suite = {touches("Escape")},
         .attendu = preuve::part,
         .de = dialogue,
         .apres_suite = {}},
        {.nom = "etat_restaure", .chemin = {restaurer_un_etat}, .fermeture = {touches("Escape")}},
        {.nom = "instructions", .chemin = {executer_des_instructions}, .fermeture = {touches("Escape")}},

        // The client programming pane: an example instruction file saved for the data typed, and a folder
        // pointed at for its path ("Désigner un dossier pour obtenir son chemin", the last item).
        {.nom = "exemple_instructions",
         .chemin = {programmer_un_client, clic(principale, donnees_exemple, depuis::volet),
                    texte("400638133393"), clic(principale, obtenir_un_exemple, depuis::volet), popup,
                    touches("Down Return")},
         .fermeture = {touches("Escape")}},
        {.nom = "dossier_designe",
         .chemin = {programmer_un_client, clic(principale, autres_informations, depuis::volet), popup,
                    touches("Up Return")},
         .fermeture = {touches("Escape")}},

        // "Actions manuelles" > "Pourquoi les lignes de menu ci-dessus sont-elles désactivées ?", the first
        // item that nothing selected leaves enabled.
        {.nom = "alerte_polices",
         .chemin = {polices_manuellement, clic(principale, actions_manuelles, depuis::volet), popup,
                    touches("Down Return")},
         .fermeture = {touches("Return")}},
        // A second start hands a state file over.
        {.nom = "question_etat",
         .chemin = {lance("{dossier}/etat.veldarix")},
         .fermeture = {touches("Escape")}},
        // The version pane's request while the site does not answer: its window, which goes at the time-out.
        {.nom = "requete_web",
         .chemin = {verifier_la_version},
         .fermeture = {part(ligne)},
         .minimisable = false},
        // The next symbology chosen by the arrows beside its name: leaving the chooser asks whether to check
        // its options.
        {.nom = "question",
         .chemin = {choisir_le_codage, clic(principale, fleche_codage_suivant, depuis::volet), creer_un_code},
         .fermeture = {touches("Escape")}},
        // A command line, with the server settings that show each launch's command line: a window of that
        // launch, stopped by a click on its title and carried on from the keyboard.
        {.nom = "ligne_commande",
         .chemin = {montre_la_ligne_de_commande, lance_sans_attendre("-s U8 10 P0100 400638133393")},
         .appartient = aucune,
         .ou = centre_ecran,
         .place_par = aucune,
         .une_fois_la = {clic(ligne, fond_temporise)},
         .fermeture = {touches("Return")}},
    };
}

} // namespace

const std::vector<ligne_fenetre>& lignes_des_fenetres() {
    static const std::vector<ligne_fenetre> lignes = construit();
    return lignes;
}

} // namespace veldarix::tableau
