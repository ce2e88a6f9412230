#include "foundation/widgets/dialogues_fichiers.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/widgets/fenetre_rattachee.hpp"

#include <QApplication>
#include <QChildEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>

#include <exception>

namespace veldarix::bibliotheque {
namespace {

const QString titre = QStringLiteral("Veldarix");
const QString message_lecture_interdite =
    QStringLiteral(u"Fichier interdit en lecture !\n\nOuverture annulée !");
const QString message_dossier_protege =
    QStringLiteral(u"Erreur !\n\nLe répertoire choisi est protégé en écriture, il ne sera pas possible d'y "
                   u"enregistrer un fichier\u00A0!\n\nL'opération est annulée !");
const QString message_fichier_protege = QStringLiteral(
    u"Erreur !\n\nLe fichier pré-existant est protégé en écriture, il ne sera pas possible de le "
    u"remplacer\u00A0!\n\nL'opération est annulée !");

// While it lives, the dialog, as long as it is the top modal window, takes back the keyboard that another
// window of the program gets. Opened from a secondary window (the table preview), whose window it blocks
// too, the dialog has the keyboard until that window's loss of it reaches Qt: without a window manager,
// Qt then hands it to the window the dialog is modal to, which takes no key, and typing went nowhere
// until the user clicked the dialog.
class garde_clavier {
  public:
    explicit garde_clavier(QDialog& dialogue)
        : connexion_(QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &dialogue,
                                      [&dialogue](QWindow* recue) {
                                          QWindow* propre = dialogue.windowHandle();
                                          if (recue != nullptr && recue != propre && propre != nullptr &&
                                              QApplication::activeModalWidget() == &dialogue &&
                                              recue->type() != Qt::Popup && recue->type() != Qt::ToolTip)
                                              propre->requestActivate();
                                      })) {}
    ~garde_clavier() { QObject::disconnect(connexion_); }
    garde_clavier(const garde_clavier&) = delete;
    garde_clavier& operator=(const garde_clavier&) = delete;

  private:
    QMetaObject::Connection connexion_;
};

// A question of the dialog's own (Qt's message box: replace the file?) is none of the program's windows:
// as it closes, it gives the keyboard back to the dialog, as they do. Without a window manager nobody else
// does, and typing went nowhere until the user clicked the dialog.
class retour_des_questions final : public QObject {
  public:
    explicit retour_des_questions(QDialog& dialogue) : dialogue_(dialogue) {
        dialogue.installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::ChildPolished) {
            // Polished as it first shows, the child is whole: a window of the dialog's own.
            if (auto* enfant = qobject_cast<QWidget*>(static_cast<QChildEvent*>(evenement)->child());
                enfant != nullptr && enfant->isWindow())
                enfant->installEventFilter(this);
        } else if (evenement->type() == QEvent::Hide && objet != &dialogue_ && !evenement->spontaneous()) {
            const auto& question = static_cast<const QWidget&>(*objet);
            if (est_modale(question) && dialogue_.isVisible())
                rend_clavier(question, &dialogue_);
        }
        return false;
    }

  private:
    QDialog& dialogue_;
};

// The platform's dialog, modal to its window or to the application, with the prompt shown above
// its buttons.
QString montre_dialogue(const demande_dialogue& demande, QFileDialog::AcceptMode mode,
                        QFileDialog::FileMode fichiers) {
    fenetre_rattachee<QFileDialog> dialogue(demande.fenetre, demande.titre, demande.dossier_initial);
    // Without a window, the dialog is modal to the whole program and belongs to the window the user works in,
    // which fenetre_de_rattachement names for a window not modal yet.
    QWidget* const rattachement =
        demande.fenetre != nullptr ? demande.fenetre : fenetre_de_rattachement(dialogue);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(mode);
    dialogue.setFileMode(fichiers);
    if (fichiers == QFileDialog::Directory) {
        dialogue.setOption(QFileDialog::ShowDirsOnly);
    }
    if (!demande.filtre.isEmpty()) {
        dialogue.setNameFilter(demande.filtre);
    }
    if (!demande.nom_propose.isEmpty()) {
        dialogue.selectFile(demande.nom_propose);
    }
    if (!demande.bouton.isEmpty()) {
        dialogue.setLabelText(QFileDialog::Accept, demande.bouton);
    }
    if (auto* grille = qobject_cast<QGridLayout*>(dialogue.layout()); grille && !demande.invite.isEmpty()) {
        auto* invite = new QLabel(demande.invite, &dialogue);
        invite->setTextFormat(Qt::PlainText);
        grille->addWidget(invite, grille->rowCount(), 0, 1, -1);
    }
    dialogue.setWindowModality(demande.fenetre != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    au_niveau_des_fenetres_du_dessus(dialogue);
    // Qt centres a dialog on its parent, else on the window it is transient for; a window manager keeps it
    // in front of that one. Once its flags are set: a change of them re-creates its native window.
    if (demande.fenetre == nullptr)
        flotte_devant(dialogue, rattachement);
    // Answered or not, the keyboard goes back to the window that had it.
    const QPointer<QWidget> avant = fenetre_au_clavier();
    dialogue.rendra_le_clavier_a(avant);
    const garde_clavier garde(dialogue);
    const retour_des_questions questions(dialogue);
    const int reponse = dialogue.exec();
    rend_clavier(dialogue, avant);
    if (reponse != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return {};
    }
    return dialogue.selectedFiles().constFirst();
}

interface_dialogues& interface_courante() {
    static interface_dialogues interface;
    return interface;
}

QString choisit(const std::function<QString(const demande_dialogue&)>& choix, const demande_dialogue& demande,
                QFileDialog::AcceptMode mode, QFileDialog::FileMode fichiers) {
    return choix ? choix(demande) : montre_dialogue(demande, mode, fichiers);
}

QString dossier_documents() {
    const auto& documents = interface_courante().dossier_documents;
    return documents ? documents() : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString dossier_parent(const QString& chemin) {
    return QFileInfo(chemin).absolutePath();
}

bool dossier_inscriptible(const QString& dossier) {
    const QFileInfo info(dossier);
    return !dossier.isEmpty() && info.isDir() && info.isWritable();
}

QString filtre_de(const type_fichier& type) {
    QStringList motifs;
    for (const QString& extension : type.extensions.split(u';', Qt::SkipEmptyParts)) {
        motifs << u'*' + extension.trimmed();
    }
    return motifs.isEmpty() ? QString() : type.nom + QStringLiteral(" (") + motifs.join(u' ') + u')';
}

} // namespace

void definit_interface_dialogues(interface_dialogues interface) {
    interface_courante() = std::move(interface);
}

dossiers_memorises& dossiers() {
    static dossiers_memorises memorises;
    return memorises;
}

QString get_dossier(const QString& sorte) {
    try {
        // Folder kinds are words, compared without regard to letter case like every such word.
        const auto est = [&sorte](QLatin1String mot) { return sorte.compare(mot, Qt::CaseInsensitive) == 0; };
        QString dossier;
        bool convient = false;
        if (est(QLatin1String("lecture"))) {
            dossier = dossiers().lecture;
            const QFileInfo info(dossier);
            convient = !dossier.isEmpty() && info.isDir() && info.isReadable();
        } else if (est(QLatin1String("ecriture"))) {
            dossier = dossiers().ecriture;
            convient = dossier_inscriptible(dossier);
        } else if (est(QLatin1String("courant"))) {
            dossier = dossiers().courant;
            convient = dossier_inscriptible(dossier);
        }
        if (convient) {
            return dossier;
        }
        if (est(QLatin1String("lecture")) || est(QLatin1String("ecriture"))) {
            return get_dossier(QStringLiteral("courant"));
        }
        return dossier_documents();
    } catch (const std::exception&) {
        debug_erreur_fichier(QStringLiteral("bibliotheque : get_dossier"));
        return {};
    }
}

QString get_read_fichier(QWidget* fenetre, const std::optional<type_fichier>& type, const QString& sorte,
                         const QString& invite) {
    try {
        demande_dialogue demande;
        demande.fenetre = fenetre;
        demande.titre = titre;
        demande.invite = invite.isEmpty() ? QStringLiteral(u"Sélectionnez le fichier à ouvrir !") : invite;
        demande.dossier_initial = get_dossier(sorte);
        if (type) {
            demande.filtre = filtre_de(*type);
        }
        const QString fichier = choisit(interface_courante().choisit_fichier_a_lire, demande,
                                        QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
        if (fichier.isEmpty()) {
            return {};
        }
        dossiers().courant = dossier_parent(fichier);
        dossiers().lecture = dossiers().courant;
        const QFileInfo info(fichier);
        if (info.isFile() && info.isReadable()) {
            return fichier;
        }
        messages().message(message_lecture_interdite, {}, 0);
        return {};
    } catch (const std::exception&) {
        debug_erreur_fichier(QStringLiteral("bibliotheque : get_read_fichier"));
        return {};
    }
}

QString get_save_fichier(QWidget* fenetre, const std::optional<type_fichier>& type, const QString& sorte,
                         const QString& nom_defaut) {
    try {
        if (!type) {
            debug_erreur_fichier(QStringLiteral("bibliotheque : get_save_fichier"));
            return {};
        }
        demande_dialogue demande;
        demande.fenetre = fenetre;
        demande.titre = titre;
        demande.invite =
            QStringLiteral(u"Choisissez un répertoire et un nom pour le fichier à enregistrer !");
        demande.dossier_initial = get_dossier(sorte);
        demande.nom_propose = nom_defaut.isEmpty() ? QStringLiteral("sans titre") : nom_defaut;
        const QStringList extensions = type->extensions.split(u';');
        const QString& premiere = extensions.constFirst();
        if (!premiere.isEmpty() && !demande.nom_propose.endsWith(premiere, Qt::CaseInsensitive)) {
            demande.nom_propose += premiere;
        }
        demande.filtre = filtre_de(*type);
        const QString fichier = choisit(interface_courante().choisit_fichier_a_enregistrer, demande,
                                        QFileDialog::AcceptSave, QFileDialog::AnyFile);
        if (fichier.isEmpty()) {
            return {};
        }
        dossiers().courant = dossier_parent(fichier);
        if (!dossier_inscriptible(dossiers().courant)) {
            messages().message(message_dossier_protege, {}, 0);
            return {};
        }
        const QFileInfo info(fichier);
        if (info.exists() && !info.isWritable()) {
            messages().message(message_fichier_protege, {}, 0);
            return {};
        }
        dossiers().ecriture = dossiers().courant;
        return fichier;
    } catch (const std::exception&) {
        debug_erreur_fichier(QStringLiteral("bibliotheque : get_save_fichier"));
        return {};
    }
}

QString get_save_folder(QWidget* fenetre, const QString& sorte, const QString& bouton, const QString& invite,
                        const QString& message_refus) {
    try {
        demande_dialogue demande;
        demande.fenetre = fenetre;
        demande.titre = titre;
        demande.invite =
            invite.isEmpty()
                ? QStringLiteral(u"Choisissez un dossier pour le ou les fichiers à enregistrer !")
                : invite;
        demande.dossier_initial = get_dossier(sorte);
        demande.bouton = bouton;
        const QString dossier = choisit(interface_courante().choisit_dossier, demande,
                                        QFileDialog::AcceptOpen, QFileDialog::Directory);
        if (dossier.isEmpty()) {
            return {};
        }
        if (!dossier_inscriptible(dossier)) {
            messages().message(message_refus.isEmpty() ? message_dossier_protege : message_refus, {}, 0);
            return {};
        }
        dossiers().courant = dossier;
        dossiers().ecriture = dossier;
        return dossier;
    } catch (const std::exception&) {
        debug_erreur_fichier(QStringLiteral("bibliotheque : get_save_folder"));
        return {};
    }
}

QString get_read_folder(QWidget* fenetre, const QString& sorte) {
    demande_dialogue demande;
    demande.fenetre = fenetre;
    demande.titre = titre;
    demande.dossier_initial = get_dossier(sorte);
    return choisit(interface_courante().choisit_dossier, demande, QFileDialog::AcceptOpen,
                   QFileDialog::Directory);
}

} // namespace veldarix::bibliotheque
