// The client programming pane: its controls, the compatibility of its encoding and line end, the
// objective summary, the links, the command-line display setting and the self-training steps.

#include "ui/server_setup/cp_serveur_programmer.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/globales_generiques.hpp"
#include "foundation/site_web.hpp"
#include "foundation/widgets/controles_ecran.hpp"
#include "server/serveur_etat.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/popup_menu_propre.hpp"
#include "ui/common/texte_a_sa_place.hpp"
#include "ui/common/w_post_it.hpp"
#include "ui/server/dossiers_operateur.hpp"
#include "ui/server_setup/exemples/choix_exemple.hpp"
#include "ui/server_setup/reglages_serveur_volets.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/shell/w_main.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <exception>

namespace veldarix::serveur_programmer {
namespace {

// Plain text format keeps Qt from reading a caption as rich text when it holds something that
// looks like a tag. The alignment is a default for one-line captions; callers with several lines
// set the top alignment afterwards.
QLabel* etiquette(const QString& nom, const QString& texte, const QRect& place, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setFont(police_interface(13, true));
    return l;
}

QPushButton* bouton(const QString& nom, const QString& texte, const QRect& place, QWidget* parent) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(police_interface(13, true));
    b->setAutoDefault(false);
    return b;
}

// Does nothing when there is no current main window, so the links that use it can be clicked
// without a check of their own.
void montre_contenu(std::int64_t contenu) {
    if (shell::w_main* fenetre = shell::w_main::courante()) {
        fenetre->montrer(contenu, 1);
    }
}

} // namespace

// The controls must exist before they are connected. The order also means that the first
// selections and the first state of the check box, set while creating, don't run the handlers.
cp_serveur_programmer::cp_serveur_programmer(QWidget* parent) : classe_page(parent) {
    setObjectName(QStringLiteral("cp_serveur_programmer"));
    resize(640, 430);
    cree_controles();
    relie_controles();
}

// Places are fixed pixel boxes relative to the parent. Inside the group, which starts at 8, 40,
// the client number caption at 10, 100 is thus at 18, 140 in the pane. Moving the group moves its
// contents, but not the buttons and links below it.
void cp_serveur_programmer::cree_controles() {
    label_titre_ = cree_label_titre(QStringLiteral("Programmer un client du serveur"), this);
    label_titre_->setGeometry(12, 4, 616, 34);

    gb_obtention_ = new QGroupBox(
        QStringLiteral("Obtenir un exemple de fichier d'instructions ou de paramètres de ligne de commande"),
        this);
    gb_obtention_->setObjectName(QStringLiteral("gb_obtention"));
    // The caption is longer than the group is wide in the pane font: one pixel smaller.
    gb_obtention_->setFont(police_interface(12, true));
    // The group ends at y = 40 + 262 = 302, and the row of buttons below starts at 310. A taller
    // group needs that row and the ones after it moved down too.
    gb_obtention_->setGeometry(8, 40, 624, 262);

    // Four lines of the summary, left of the links.
    label_objectif_ = etiquette(QStringLiteral("label_objectif"), QStringLiteral("Objectif"),
                                {10, 22, 420, 70}, gb_obtention_);
    label_objectif_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_objectif_->setWordWrap(true);
    // Starts from a copy of the label's own palette and changes just the text colour, so the other
    // colours stay as they were.
    QPalette cramoisi = label_objectif_->palette();
    cramoisi.setColor(QPalette::WindowText, couleur_titre);
    label_objectif_->setPalette(cramoisi);
    lien_objectif_codage_ =
        habille_lien(new label_lien(gb_obtention_), QStringLiteral("lien_objectif_codage"),
                     QStringLiteral("Choisir le codage"), {440, 22, 174, 20});
    lien_objectif_options_ =
        habille_lien(new label_lien(gb_obtention_), QStringLiteral("lien_objectif_options"),
                     QStringLiteral("Choisir les options"), {440, 46, 174, 20});
    lien_caracteres_acceptables_ = habille_lien(new label_post_it(note_a_la_souris(), gb_obtention_),
                                                QStringLiteral("lien_caracteres_acceptables"),
                                                QStringLiteral("Caractères acceptables"), {440, 70, 174, 20});

    label_numero_client_ =
        etiquette(QStringLiteral("label_numero_client"), QStringLiteral("Numéro du process-client"),
                  {10, 100, 214, 24}, gb_obtention_);
    tf_numero_client_ = new textfield_entier_positif(gb_obtention_);
    tf_numero_client_->setObjectName(QStringLiteral("tf_numero_client"));
    tf_numero_client_->setFont(police_interface(13, false));
    tf_numero_client_->setGeometry(228, 100, 110, 24);
    // Nine digits stop at 999999999, which still fits a signed 32-bit integer.
    tf_numero_client_->nb_maxi_chiffres = 9;
    tf_numero_client_->alerte_mini = false;
    tf_numero_client_->setText(QStringLiteral("1"));
    // Taken from the field after setText(), so the remembered text and the shown text start out
    // equal.
    tf_numero_client_->ancien_texte = tf_numero_client_->text();
    tf_numero_client_->valeur_mini = 1;
    tf_numero_client_->setAccessibleName(label_numero_client_->text());

    label_info_a_coder_ = etiquette(QStringLiteral("label_info_a_coder"),
                                    QStringLiteral("Information(s) à coder\n1 ligne = 1 code-barre"),
                                    {10, 130, 172, 40}, gb_obtention_);
    label_info_a_coder_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ta_info_a_coder_ = new QPlainTextEdit(gb_obtention_);
    ta_info_a_coder_->setObjectName(QStringLiteral("ta_info_a_coder"));
    ta_info_a_coder_->setFont(police_interface(13, false));
    ta_info_a_coder_->setGeometry(186, 130, 428, 60);
    ta_info_a_coder_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab types a tab character into the information to encode, instead of moving the focus to the
    // next control.
    ta_info_a_coder_->setTabChangesFocus(false);
    ta_info_a_coder_->setAccessibleName(QStringLiteral("Information(s) à coder"));

    label_codage_ = etiquette(QStringLiteral("label_codage"), QStringLiteral("Encodage"), {10, 198, 172, 24},
                              gb_obtention_);
    popup_encodage_ = new popup_enregistrable(gb_obtention_);
    popup_encodage_->setObjectName(QStringLiteral("popup_encodage"));
    popup_encodage_->setFont(police_interface(12, false));
    popup_encodage_->setGeometry(186, 198, 428, 24);
    // Rows are added in table order. The compatibility rules receive the text of the chosen row,
    // not its rank, so the text shown here must stay the one that fin_ligne_permise() and
    // fin_ligne_apres_encodage() know.
    for (const ligne_encodage& ligne : encodages()) {
        popup_encodage_->ajoute_ligne(ligne.texte.toString());
    }
    popup_encodage_->setCurrentIndex(0);
    popup_encodage_->setAccessibleName(label_codage_->text());

    label_fin_ligne_ = etiquette(QStringLiteral("label_fin_ligne"), QStringLiteral("Fin de ligne"),
                                 {10, 228, 172, 24}, gb_obtention_);
    popup_fin_ligne_ = new popup_menu_propre(gb_obtention_);
    // This hook opens a menu built at each press, because which line ends can be chosen depends on
    // the encoding selected at that moment.
    popup_fin_ligne_->MouseDown = [this] { return popup_fin_ligne_MouseDown(); };
    popup_fin_ligne_->setObjectName(QStringLiteral("popup_fin_ligne"));
    popup_fin_ligne_->setFont(police_interface(12, false));
    popup_fin_ligne_->setGeometry(186, 228, 254, 24);
    // The rank of a row here is the rank that fin_ligne_permise() and fin_ligne_apres_encodage()
    // work with, so the rows must be added in the order of fins_de_ligne(), with none skipped.
    for (const ligne_fin_ligne& ligne : fins_de_ligne()) {
        popup_fin_ligne_->ajoute_ligne(ligne.texte.toString(), ligne.tag.toString());
    }
    popup_fin_ligne_->setCurrentIndex(0);
    popup_fin_ligne_->setAccessibleName(label_fin_ligne_->text());
    bt_obtenir_exemples_ = bouton(QStringLiteral("bt_obtenir_exemples"), QStringLiteral("Obtenir un exemple"),
                                  {448, 226, 166, 28}, gb_obtention_);

    bt_programmer_ = bouton(QStringLiteral("bt_programmer"), QStringLiteral("Programmer un client"),
                            {8, 310, 200, 28}, this);
    bt_obtenir_autres_ = bouton(QStringLiteral("bt_obtenir_autres"),
                                QStringLiteral("Obtenir d'autres informations"), {372, 310, 260, 28}, this);

    cb_afficher_ligne_commande_ =
        new QCheckBox(QStringLiteral("Afficher la ligne de commande au lancement"), this);
    cb_afficher_ligne_commande_->setObjectName(QStringLiteral("cb_afficher_ligne_commande"));
    cb_afficher_ligne_commande_->setFont(police_interface(13, true));
    cb_afficher_ligne_commande_->setGeometry(8, 346, 330, 22);
    ajuste_a_son_texte(*cb_afficher_ligne_commande_);
    {
        const globales_generiques::changement_interne_en_cours interne;
        cb_afficher_ligne_commande_->setChecked(serveur::serveur_afficher_ligne_commande != 0);
    }
    lien_exemples_evaluation_ =
        habille_lien(new label_lien(this), QStringLiteral("lien_exemples_evaluation"),
                     QStringLiteral("Logiciels pour évaluation rapide"), {372, 346, 260, 22});

    lien_dossiers_ = habille_lien(new label_lien(this), QStringLiteral("lien_dossiers"),
                                  QStringLiteral("Dossiers du serveur"), {8, 372, 200, 22}, Qt::AlignLeft);
    lien_serveur_documentation_ =
        habille_lien(new label_lien(this), QStringLiteral("lien_serveur_documentation"),
                     QStringLiteral("Documentation en ligne de la fonction serveur"), {292, 372, 340, 22});

    bt_aide_ = bouton(QStringLiteral("bt_aide"), QStringLiteral("Aide"), {8, 400, 77, 24}, this);
    lien_revenir_ = habille_lien(new label_lien(this), QStringLiteral("lien_revenir"),
                                 QStringLiteral("Revenir vers l'onglet précédent"), {352, 402, 280, 22});
}

// The push buttons react to the press, not to the click, as menu buttons do. Each handler first
// calls setDown(false): the menu it opens takes the mouse, the button may not see the release, and
// it would otherwise stay drawn as pressed.
void cp_serveur_programmer::relie_controles() {
    // Keeps the line end compatible when the encoding changes. The menu of line ends greys the
    // forbidden rows, but a row chosen earlier can become forbidden here, so the rank is worked
    // out again from the new encoding.
    connect(popup_encodage_, &QComboBox::currentIndexChanged, this, [this] {
        if (globales_generiques::Changement_interne != 0)
            return;
        const int rang =
            fin_ligne_apres_encodage(popup_encodage_->currentText(), popup_fin_ligne_->currentIndex());
        // The line end is touched only if the rule gives another rank; a choice that is still
        // allowed stays as the operator left it.
        if (rang != popup_fin_ligne_->currentIndex())
            popup_fin_ligne_->setCurrentIndex(rang);
    });
    connect(lien_objectif_codage_, &label_lien::Action, this,
            [] { montre_contenu(shell::contenu::objectif_codage); });
    connect(lien_objectif_options_, &label_lien::Action, this,
            [] { montre_contenu(shell::contenu::objectif_options); });
    connect(lien_caracteres_acceptables_, &label_lien::MouseDown, this,
            [] { shell::csp_partage_un::montre_caracteres_acceptables(); });
    connect(bt_obtenir_exemples_, &QPushButton::pressed, this, [this] {
        bt_obtenir_exemples_->setDown(false);
        bt_obtenir_exemples_MouseDown();
    });
    connect(bt_obtenir_autres_, &QPushButton::pressed, this, [this] {
        bt_obtenir_autres_->setDown(false);
        bt_obtenir_autres_MouseDown();
    });
    connect(bt_programmer_, &QPushButton::pressed, this, [this] {
        bt_programmer_->setDown(false);
        bt_programmer_MouseDown();
    });
    // Saves at once, without a confirm button. Changes made by the program, marked by
    // Changement_interne, are left out, so showing the stored value doesn't write the settings
    // again.
    connect(cb_afficher_ligne_commande_, &QCheckBox::toggled, this, [](bool coche) {
        if (globales_generiques::Changement_interne != 0)
            return;
        // The global must be set before the save, which takes no argument and so can't be told the
        // new value.
        serveur::serveur_afficher_ligne_commande = coche ? 1 : 0;
        enregistre_reglages_serveur();
    });
    connect(lien_exemples_evaluation_, &label_lien::Action, this, [] {
        bibliotheque::lance_html_racine_site(QStringLiteral("telecharger/exemples_clients_Veldarix.html"));
    });
    connect(lien_dossiers_, &label_lien::Action, this, [] { serveur::serveur_ouvre_dossiers(); });
    connect(lien_serveur_documentation_, &label_lien::Action, this,
            [] { lance_doc_serveur(QStringLiteral("sommaire")); });
    connect(bt_aide_, &QPushButton::pressed, this, [this] {
        bt_aide_->setDown(false);
        shell::gere_bouton_aide(*bt_aide_, *this);
    });
    // The previous tab is read from the main window at the time of the click, not when the pane is
    // built, so it follows the operator's moves between tabs.
    connect(lien_revenir_, &label_lien::Action, this, [] {
        if (shell::w_main* fenetre = shell::w_main::courante()) {
            fenetre->montrer(fenetre->contenu_onglet_precedent, 1);
        }
    });
}

// Refreshes the objective summary. Only the five update words tested here lead to it; the others
// return at once. No other control of the pane is changed.
void cp_serveur_programmer::maj_depuis(mot_maj mot) {
    if (mot != mot_maj::init && mot != mot_maj::pref && mot != mot_maj::etat && mot != mot_maj::codage &&
        mot != mot_maj::options) {
        return;
    }
    const shell::w_main* fenetre = shell::w_main::courante();
    // The summary text belongs to the options pane, which is looked up through the main window at
    // each update. Either of them may be absent; the label then keeps its text, which is
    // "Objectif" until a first update succeeds.
    const auto* options =
        fenetre != nullptr ? fenetre->page_de<shell::volet_objectif_options>(shell::contenu::objectif_options)
                           : nullptr;
    if (options != nullptr) {
        ecrit_a_sa_place(*label_objectif_, options->mention_objectif_eol_syntaxe(), 13);
    }
}

// Builds the menu of line ends afresh from the rows of the popup, with the current one ticked and
// those the encoding forbids greyed. It returns true in every case: after a choice, after a
// dismissed menu, and after an exception caught here.
bool cp_serveur_programmer::popup_fin_ligne_MouseDown() {
    try {
        QMenu menu(popup_fin_ligne_);
        const QString encodage = popup_encodage_->currentText();
        for (int rang = 0; rang < popup_fin_ligne_->count(); ++rang) {
            QAction* action = menu.addAction(popup_fin_ligne_->itemText(rang));
            action->setEnabled(fin_ligne_permise(encodage, rang));
            action->setCheckable(true);
            action->setChecked(rang == popup_fin_ligne_->currentIndex());
            // The action carries its rank, so the choice is found by number and not by comparing
            // texts.
            action->setData(rang);
        }
        // Opens one pixel below the top of the popup, over it. exec() waits for the choice and
        // returns null if the menu is dismissed, in which case the selection stays. The action
        // belongs to the local menu, so its data must be read before this block ends.
        const QAction* choisie = menu.exec(QPoint(bibliotheque::left_absolu(*popup_fin_ligne_),
                                                  bibliotheque::top_absolu(*popup_fin_ligne_) + 1));
        if (choisie != nullptr)
            popup_fin_ligne_->setCurrentIndex(choisie->data().toInt());
    } catch (const std::exception&) {
        bibliotheque::msgdebug(QStringLiteral("Exception dans popup_fin_ligne"), false);
    }
    return true;
}

// Each text serves twice, as the caption of a menu row and as the key that recognises the choice
// below. Sharing one constant keeps the two in step when a caption is reworded; two rows with the
// same text couldn't be told apart.
void cp_serveur_programmer::bt_obtenir_exemples_MouseDown() {
    static const QString fichier = QStringLiteral("Obtenir un exemple de fichier d'instructions");
    static const QString presse_papier = QStringLiteral("pour obtention des résultats dans le presse-papier");
    static const QString sortie =
        QStringLiteral("pour obtention des résultats dans la sortie standard StdOut");
    static const QString direct = QStringLiteral("par transfert direct des instructions");
    static const QString chemin = QStringLiteral("par transfert du chemin d'un fichier d'instructions");
    static const QString resultat = QStringLiteral("Obtenir le chemin du fichier des résultats");
    static const QString parametre = QStringLiteral(
        "Obtenir le paramètre de transcription correspondant au codage et aux options courantes");
    // Rows with a second list are submenus, up to two deep: the direct transfer is reached through
    // the command line example, then the results in a file. Their own captions aren't tested
    // below, since they only lead to other rows.
    const QString choix = choix_menu(
        *bt_obtenir_exemples_,
        {{fichier},
         {QStringLiteral("Obtenir un exemple de ligne de commande"),
          {{presse_papier},
           {sortie},
           {QStringLiteral("pour obtention des résultats dans un fichier"), {{direct}, {chemin}}}}},
         {resultat},
         {parametre}});
    // A text that matches no row does nothing. The letters passed on follow the destination of the
    // results: 'c' for the clipboard, 's' for standard output, 'f' for a file. The other way to
    // get results in a file, by the path of an instruction file, has its own method.
    if (choix == fichier) {
        obtenir_fichier_instructions();
    } else if (choix == presse_papier) {
        obtenir_clipboard_instructions('c');
    } else if (choix == sortie) {
        obtenir_clipboard_instructions('s');
    } else if (choix == direct) {
        obtenir_clipboard_instructions('f');
    } else if (choix == chemin) {
        obtenir_clipboard_path();
    } else if (choix == resultat) {
        transmet_chemin_par_dossier_serveur(sorte_chemin::resultat);
    } else if (choix == parametre) {
        obtenir_parametre_transcription();
    }
}

// Works like the examples menu, in one flat list. The main folder and its two subfolders go
// through transmet_chemin_par_dossier_serveur(), while a file or folder that the operator
// designates goes through transmet_chemin().
void cp_serveur_programmer::bt_obtenir_autres_MouseDown() {
    static const QString principal =
        QStringLiteral(u"Obtenir le chemin du dossier «\u00A0Veldarix_Server\u00A0»");
    static const QString instructions =
        QStringLiteral("Obtenir le chemin du sous-dossier des fichiers d'instructions");
    static const QString resultats =
        QStringLiteral("Obtenir le chemin du sous-dossier des fichiers de résultats");
    static const QString exe = QStringLiteral("Obtenir le chemin de l'exécutable Veldarix");
    static const QString tester = QStringLiteral("Tester un fichier d'instructions");
    static const QString fichier = QStringLiteral("Désigner un fichier pour obtenir son chemin");
    static const QString dossier = QStringLiteral("Désigner un dossier pour obtenir son chemin");
    const QString choix =
        choix_menu(*bt_obtenir_autres_,
                   {{principal}, {instructions}, {resultats}, {exe}, {tester}, {fichier}, {dossier}});
    if (choix == principal) {
        transmet_chemin_par_dossier_serveur(sorte_chemin::principal);
    } else if (choix == instructions) {
        transmet_chemin_par_dossier_serveur(sorte_chemin::instructions);
    } else if (choix == resultats) {
        transmet_chemin_par_dossier_serveur(sorte_chemin::resultats);
    } else if (choix == exe) {
        transmet_chemin_exe();
    } else if (choix == tester) {
        executer_fichier_instructions();
    } else if (choix == fichier) {
        transmet_chemin(sorte_chemin::fichier);
    } else if (choix == dossier) {
        transmet_chemin(sorte_chemin::dossier);
    }
}

// Ties each help topic to its anchor in the online server documentation. The one table feeds both
// the menu and the search after it, so adding a line is enough to add a topic, and the order of
// the lines is the order of the menu.
void cp_serveur_programmer::bt_programmer_MouseDown() {
    struct sujet {
        const char16_t* texte;
        const char* ancre;
    };
    // The captions are UTF-16 literals because they hold accents and no-break spaces; the anchors
    // are plain ASCII, which fromLatin1() converts exactly.
    static constexpr sujet sujets[] = {
        {u"Scrutation ou ligne de commande\u00A0?", "scrutation_ou_lc"},
        {u"Transcription par scrutation", "transcription_scrutation"},
        {u"Transcription par ligne de commande", "transcription_ligne_commande"},
        {u"Dossier «\u00A0Veldarix_Server\u00A0» et sous-dossiers", "dossier_server"},
        {u"Fichiers «\u00A0Veldarix.version\u00A0» et «\u00A0Veldarix.path\u00A0»", "fichiers_version_path"},
        {u"Fichiers d'instructions", "fichiers_instructions"},
        {u"Lignes de commande pour transcription", "lc_pour_transcription"},
        {u"En cas d'erreur dans une ligne de commande", "erreur_lc"},
        {u"Numéro de process-client", "numero_process"},
        {u"Paramètre de transcription", "parametre_transcription"},
        {u"Résultats", "resultats"},
        {u"Erreurs indépassables", "erreurs"},
        {u"Lancement permanent par ligne de commande", "lancement_par_lc"},
        {u"Lancement permanent au démarrage de l'ordinateur", "lancement_start"},
        {u"Partage du dossier «\u00A0Veldarix_Server\u00A0» pour accès réseau", "partage_dossier_server"},
        {u"Exécution d'un fichier d'instructions par double-clic", "double_clic"},
        {u"Exemples de logiciels-clients", "exemples"},
    };
    std::vector<ligne_menu> lignes;
    for (const sujet& s : sujets) {
        lignes.push_back({QString::fromUtf16(s.texte)});
    }
    const QString choix = choix_menu(*bt_programmer_, lignes);
    // Finds the chosen caption again and opens its anchor: "Résultats" leads to "resultats". The
    // search stops at the first match, so captions must differ from one another. With no match,
    // the loop runs out and no page is opened.
    for (const sujet& s : sujets) {
        if (choix == QString::fromUtf16(s.texte)) {
            lance_doc_serveur(QString::fromLatin1(s.ancre));
            return;
        }
    }
}

} // namespace veldarix::serveur_programmer
